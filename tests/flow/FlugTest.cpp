#include <gtest/gtest.h>

#include <cmath>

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

// A smooth key frame ("~" before its time) is reached from the key frame before
// with the velocity's rapidity vector, atanh|v| along v̂, and the position linear
// in time; other keys change when it is reached. It reads back as written.
TEST(Flug, SmoothKeyFrameRampsRapidityAndPosition)
{
    const Flug flug = FlugAusText(QStringLiteral("0 vx=-0.3 vy=0 x=-70\n~2 vx=0 vy=0.6 x=-50 Doppler=j\n"),
                                  QStringLiteral("f"), Sprache::Englisch);
    ASSERT_TRUE(flug.Schritte[1].Glatt);
    EXPECT_FALSE(flug.Schritte[0].Glatt);
    EXPECT_TRUE(FlugAusText(FlugAlsText(flug), QStringLiteral("f"), Sprache::Englisch).Schritte[1].Glatt);
    EXPECT_TRUE(FlugAlsText(flug).contains(QStringLiteral("\n~2 ")));
    for (const long long bild : {0LL, 5LL, 10LL, 19LL}) {
        const double s = static_cast<double>(bild) / 20.0;
        // The rapidity vectors of (−0.3, 0, 0) and (0, 0.6, 0), mixed; back by tanh of its length.
        const double wx = (1 - s) * -std::atanh(0.3), wy = s * std::atanh(0.6), w = std::hypot(wx, wy);
        const double vx = w > 0 ? std::tanh(w) * wx / w : 0, vy = w > 0 ? std::tanh(w) * wy / w : 0;
        const Antworten a = Flugbildantworten(flug, {}, 10, bild);
        EXPECT_NEAR(a.value("vx").toDouble(), vx, 1e-12) << bild;
        EXPECT_NEAR(a.value("vy").toDouble(), vy, 1e-12) << bild;
        EXPECT_NEAR(a.value("x").toDouble(), -70 + 20 * s, 1e-12) << bild;
        EXPECT_FALSE(a.contains("Doppler")) << bild;
    }
    // A velocity along one direction: the speed linear in rapidity.
    const Flug gerade = FlugAusText(QStringLiteral("0 vx=-0.3\n~1 vx=-0.99\n"), QStringLiteral("f"), Sprache::Englisch);
    EXPECT_NEAR(Flugbildantworten(gerade, {}, 4, 1).value("vx").toDouble(),
                -std::tanh(0.75 * std::atanh(0.3) + 0.25 * std::atanh(0.99)), 1e-12);
    const Antworten ende = Flugbildantworten(flug, {}, 10, 20);
    EXPECT_EQ(ende.value("vx"), QStringLiteral("0"));
    EXPECT_EQ(ende.value("x"), QStringLiteral("-50"));
    EXPECT_EQ(ende.value("Doppler"), QStringLiteral("j"));
    // Only a number may follow the "~".
    EXPECT_THROW(FlugAusText(QStringLiteral("0 vx=0\n~ vx=-0.5\n"), QStringLiteral("f"), Sprache::Englisch),
                 ParameterFehler);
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
