#include <gtest/gtest.h>

#include "flow/Flug.h"

namespace lk::test {
namespace {

// What a recording writes reads back as the same flight: times to the last bit,
// values as typed.
TEST(Flug, TextReadsBackAsTheSameFlight)
{
    Flug flug;
    flug.Schritte.push_back({0.0, {{"vx", "-0,3"}, {"x", "-70"}}});
    flug.Schritte.push_back({1.0 / 3.0, {{"vx", "-0.5"}}});
    flug.Schritte.push_back({1.0 / 3.0, {{"Doppler", "j"}, {"Brennweite", "0.05"}}});
    flug.Schritte.push_back({12.75, {}});

    const Flug gelesen = FlugAusText(FlugAlsText(flug), QStringLiteral("flug.txt"), Sprache::Englisch);
    ASSERT_EQ(gelesen.Schritte.size(), flug.Schritte.size());
    for (std::size_t i = 0; i < flug.Schritte.size(); ++i) {
        EXPECT_EQ(gelesen.Schritte[i].Zeit, flug.Schritte[i].Zeit) << i;
        EXPECT_EQ(gelesen.Schritte[i].Aenderungen, flug.Schritte[i].Aenderungen) << i;
        EXPECT_EQ(gelesen.Schritte[i].Zeile, static_cast<int>(i) + 2) << "below the comment line";
    }
}

// A key frame holds from the first frame at or after its time until the next
// one changes its keys; the flight's own keys are set for every frame.
TEST(Flug, EachFrameTakesTheKeyFramesUpToItsTime)
{
    const Flug flug = FlugAusText(QStringLiteral("0 vx=-0.3\n0.3 vx=-0.6 x=-50\n0.35 Doppler=j\n0.5 vx=-0.9\n"),
                                  QStringLiteral("f"), Sprache::Englisch);
    const Antworten basis{{"vx", "-0.1"}, {"Kamera", "n"}};
    EXPECT_EQ(Flugbildzahl(flug, 10), 6);
    EXPECT_EQ(Flugbildzahl(flug, 1), 2);

    struct Fall {
        long long Bild;
        const char* Vx;
        const char* X;      // "" where the basis has none
        bool Doppler;
    };
    // At 10 frames a second: 0.3 s is frame 3 exactly, 0.35 s first shows in frame 4.
    const Fall faelle[] = {{0, "-0.3", "", false}, {2, "-0.3", "", false}, {3, "-0.6", "-50", false},
                           {4, "-0.6", "-50", true}, {5, "-0.9", "-50", true}};
    for (const Fall& f : faelle) {
        const Antworten a = Flugbildantworten(flug, basis, 10, f.Bild);
        EXPECT_EQ(a.value("vx"), QLatin1String(f.Vx)) << f.Bild;
        EXPECT_EQ(a.value("x"), QLatin1String(f.X)) << f.Bild;
        EXPECT_EQ(a.contains("Doppler"), f.Doppler) << f.Bild;
        EXPECT_EQ(a.value("Kamera"), "n") << f.Bild;
        EXPECT_EQ(a.value("Einzelbild"), "j");
        EXPECT_EQ(a.value("Gross"), "j");
        EXPECT_EQ(a.value("Bildname"), Flugbildname(f.Bild));
    }
    EXPECT_EQ(Flugbildname(7), "Flug0007.gif");
    EXPECT_EQ(Flugbildname(123456), "Flug123456.gif");
}

// A flight's line follows the parameter file's rules: a key once, blanks or tabs
// between the fields; a refused value is shown escaped and cut, never cut short
// at a NUL byte.
TEST(Flug, LinesFollowTheParameterFilesRules)
{
    const Flug tab = FlugAusText(QStringLiteral("0\tvx=-0.3\n0.1 \t vy=0.1\n"), QStringLiteral("f"), Sprache::Englisch);
    ASSERT_EQ(tab.Schritte.size(), 2u);
    EXPECT_EQ(tab.Schritte[1].Aenderungen.value("vy"), "0.1");

    struct Fall {
        QString Text;
        QString Meldung;
    };
    const Fall faelle[] = {
        {QStringLiteral("0 vx=-0.3 vx=-0.4\n"), QStringLiteral("f:1: key \"vx\" already given in line 1")},
        {QStringLiteral("0 x=a") + QChar(0) + QStringLiteral("b\n"), QStringLiteral("f:1: key \"x\", value \"a\\x00b\": not a number")},
        {QStringLiteral("0 x=") + QString(5000, u'7') + QStringLiteral("m\n"),
         QStringLiteral("value \"") + QString(80, u'7') + QStringLiteral("…\": not a number")},
        {QStringLiteral("0") + QChar(0) + QStringLiteral(" vx=0\n"), QStringLiteral("f:1: a time in seconds expected, not \"0\\x00\"")},
    };
    for (const Fall& f : faelle) {
        try {
            FlugAusText(f.Text, QStringLiteral("f"), Sprache::Englisch);
            ADD_FAILURE() << "accepted: " << f.Meldung.toStdString();
        } catch (const ParameterFehler& fehler) {
            EXPECT_TRUE(QString::fromStdString(fehler.what()).contains(f.Meldung)) << fehler.what();
        }
    }
}

} // namespace
} // namespace lk::test
