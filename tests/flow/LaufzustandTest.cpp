/*
 * Checks that a program name is the path's file name without its last extension, and that
 * beginning a run sets that name, empties the phase, information and panel texts, and leaves the
 * language unchosen.
 */
#include <gtest/gtest.h>

#include "flow/Laufzustand.h"

namespace lk {
namespace {

TEST(Programmname, IsTheFileNameBeforeItsLastFullStop)
{
    const struct {
        const char* pfad;
        const char* name;
    } faelle[] = {
        {"/usr/bin/lorentzkamera", "lorentzkamera"},
        {"/opt/lk/Lorentzkamera.exe", "Lorentzkamera"},
        {"/opt/lk/a.b.exe", "a.b"},
        {"/opt/lk.1/prog", "prog"},  // a full stop in a directory is no extension
        {"prog.bin", "prog"},
        {"prog", "prog"},
        {"/opt/lk/", ""},
        {"", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(ProgrammnameAus(QString::fromUtf8(fall.pfad)), QString::fromUtf8(fall.name)) << fall.pfad;
}

TEST(Laufzustand, BeginsNamedAfterTheProgramWithoutPhaseOrPanelTexts)
{
    Laufzustand lauf;
    lauf.Phasentext = QStringLiteral("x");
    lauf.Informationstext = QStringLiteral("x");
    lauf.Panel2Text = QStringLiteral("x");
    lauf.Panel3Text = QStringLiteral("x");
    // The four texts are filled first, so the test shows that LaufBeginnen empties them rather
    // than finding them empty already.
    LaufBeginnen(lauf, QStringLiteral("/usr/bin/lorentzkamera"));
    EXPECT_EQ(lauf.Programmname, QStringLiteral("lorentzkamera"));
    EXPECT_TRUE(lauf.Phasentext.isEmpty());
    EXPECT_TRUE(lauf.Informationstext.isEmpty());
    EXPECT_TRUE(lauf.Panel2Text.isEmpty());
    EXPECT_TRUE(lauf.Panel3Text.isEmpty());
    EXPECT_FALSE(lauf.Sprache) << "the language is the user's to choose";
}

} // namespace
} // namespace lk
