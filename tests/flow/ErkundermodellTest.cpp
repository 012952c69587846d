// The explorer's model without a window: values in, steps on the undo stack,
// the prepared scene's changed marker, and scene files of the values.

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "flow/Erkundermodell.h"
#include "flow/Erkundung.h"
#include "support/Arbeitsverzeichnis.h"

namespace lk::test {
namespace {

constexpr int Regler = 1, Rad = 2;

class ErkundermodellTest : public ::testing::Test {
protected:
    Arbeitsverzeichnis ordner;
    Erkundermodell m{Standardangaben(Sprache::Deutsch), Sprache::Deutsch};

    void Brennweite(double wert, int quelle, bool fortsetzen)
    {
        m.Aendern([&](Szenenwerte& w) { w.Brennweite = wert; }, QStringLiteral("Brennweite"), quelle, fortsetzen);
    }
};

// A drag is one step however many changes it makes; another source, or the
// gesture ended, starts the next step; undo and redo walk the values whole.
TEST_F(ErkundermodellTest, OneGestureIsOneStep)
{
    const Szenenangaben anfang = m.Angaben();
    QSignalSpy geaendert(&m, &Erkundermodell::Geaendert);
    for (int i = 1; i <= 5; ++i)
        m.GeschwindigkeitSetzen(0.1 * i, QStringLiteral("v"), Regler, i > 1);
    EXPECT_EQ(m.Schritte().count(), 1);
    EXPECT_EQ(geaendert.count(), 5);
    EXPECT_EQ(m.Geschwindigkeit().X, -0.5);
    Brennweite(0.03, Rad, true);
    Brennweite(0.04, Rad, true);
    EXPECT_EQ(m.Schritte().count(), 2);
    m.GesteBeenden();
    Brennweite(0.05, Rad, true);
    EXPECT_EQ(m.Schritte().count(), 3);
    const Szenenangaben ende = m.Angaben();

    m.Schritte().undo();
    EXPECT_EQ(m.Werte().Brennweite, 0.04);
    m.Schritte().undo();
    m.Schritte().undo();
    EXPECT_TRUE(m.Angaben() == anfang);
    m.Schritte().redo();
    m.Schritte().redo();
    m.Schritte().redo();
    EXPECT_TRUE(m.Angaben() == ende);
}

// A gesture that comes back to where it started leaves no step; a change to the
// same values is none.
TEST_F(ErkundermodellTest, NoStepForNoChange)
{
    const double vorher = m.Werte().Brennweite;
    Brennweite(0.03, Rad, false);
    Brennweite(vorher, Rad, true);
    EXPECT_EQ(m.Schritte().count(), 0);
    Brennweite(vorher, Rad, false);
    EXPECT_EQ(m.Schritte().count(), 0);
}

// The direction is kept through the speed 0, and follows the velocity undone.
TEST_F(ErkundermodellTest, DirectionIsKeptThroughRest)
{
    EXPECT_EQ(m.Richtung().Azimut, 180);
    m.RichtungSetzen({90, 0}, QStringLiteral("v"), Regler, false);
    EXPECT_EQ(m.Geschwindigkeit().Y, 0.9);
    m.GeschwindigkeitSetzen(0, QStringLiteral("v"), Regler, false);
    m.GeschwindigkeitSetzen(0.6, QStringLiteral("v"), Regler, false);
    EXPECT_EQ(m.Geschwindigkeit().Y, 0.6);
    EXPECT_EQ(m.Geschwindigkeit().X, 0);
    for (int i = 0; i < 3; ++i)
        m.Schritte().undo();
    EXPECT_EQ(m.Geschwindigkeit().X, -0.9);
    EXPECT_EQ(m.Richtung().Azimut, 180);
}

// vx, vy, vz belong to whatever moves: changing what moves keeps the velocity.
TEST_F(ErkundermodellTest, VelocityStaysWhenTheOtherOneMoves)
{
    m.RichtungSetzen({90, 0}, QStringLiteral("v"), Regler, false);
    m.GeschwindigkeitSetzen(0.6, QStringLiteral("v"), Regler, false);
    m.Aendern([](Szenenwerte& w) { w.Bewegt = Bewegung::Portrait; }, QStringLiteral("Bewegt"), Rad);
    EXPECT_EQ(m.Werte().Portraitgeschwindigkeit.Y, 0.6);
    EXPECT_EQ(m.Geschwindigkeit().Y, 0.6);
    EXPECT_EQ(m.Geschwindigkeit().X, 0);
}

// A prepared scene's texts hold while the values are the ones it set: changed
// and changed back, the marker follows; undoing the opening keeps the marker's scene.
TEST_F(ErkundermodellTest, PreparedSceneKnowsWhenItIsChanged)
{
    Szenenangaben szene = m.Angaben();
    szene.Werte.Doppler = true;
    Szenenbeschreibung text;
    text.Titel = {QStringLiteral("Annäherung"), QStringLiteral("Approach")};
    m.SzeneOeffnen(szene, text, QStringLiteral("Szene öffnen"));
    EXPECT_FALSE(m.SzeneGeaendert());
    EXPECT_EQ(m.Szene().Titel.Englisch, QStringLiteral("Approach"));
    Brennweite(0.05, Rad, false);
    EXPECT_TRUE(m.SzeneGeaendert());
    m.Schritte().undo();
    EXPECT_FALSE(m.SzeneGeaendert());
    m.Schritte().undo();
    EXPECT_TRUE(m.SzeneGeaendert());
    EXPECT_FALSE(m.Werte().Doppler);
}

// Saved and read again, a scene file gives the same values, bit for bit, in both
// languages: numbers of any length, every flag, what moves.
TEST_F(ErkundermodellTest, SceneFileOfTheValuesReadsBackAsThem)
{
    for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        Szenenangaben a = Standardangaben(sprache);
        a.Werte.Portraitort = {-70 - 2.294, 1.0 / 3, 1e-7};
        a.Werte.Kamerageschwindigkeit = a.Werte.Portraitgeschwindigkeit =
            Geschwindigkeitskomponenten(0.987654321, {-33.3, 12.5});
        a.Werte.Brennweite = 0.0333;
        a.Werte.Doppler = a.Werte.Nachfuehren = a.Werte.Schwarzweiss = true;
        a.Werte.Art = Darstellung::Klassisch;
        a.Werte.Bewegt = Bewegung::Portrait;
        a.Werte.Einzelbild = false;
        a.Werte.AbStartnummer = true;
        a.Werte.xMax = -20;
        a.Bildname = QStringLiteral("bild.gif");
        const QString datei = Szenendatei(a, sprache);
        EXPECT_TRUE(AngabenAusAntworten(ParameterAusText(datei, QStringLiteral("x"), sprache), sprache) == a);
        EXPECT_TRUE(datei.contains(sprache == Sprache::Englisch ? QStringLiteral("\nDoppler=y\n")
                                                                : QStringLiteral("\nDoppler=j\n")));
    }
    // The defaults are those of the dialogue's default answers.
    EXPECT_TRUE(AngabenAusAntworten(Standardantworten(Sprache::Deutsch), Sprache::Deutsch) ==
                Standardangaben(Sprache::Deutsch));
}

// Recorded, each change is a key frame with the keys it set: the first holds
// every key, a frame of the animation is its position to a micrometre, a preset
// drives to its speed, and undone changes are recorded too.
TEST_F(ErkundermodellTest, RecordingKeepsTheChangesAsKeyFrames)
{
    m.Aendern([](Szenenwerte& w) { w.deltax = 0.1234567; }, QStringLiteral("deltax"), Rad);
    m.AufnahmeBeginnen();
    ASSERT_EQ(m.Aufnahme().Schritte.size(), 1u);
    EXPECT_EQ(m.Aufnahme().Schritte[0].Aenderungen.value(QStringLiteral("vx")), QStringLiteral("-0.9"));
    EXPECT_FALSE(m.Aufnahme().Schritte[0].Aenderungen.contains(QStringLiteral("Bildname")));

    QTest::qWait(5);
    m.BildindexSetzen(3);
    ASSERT_EQ(m.Aufnahme().Schritte.size(), 2u);
    EXPECT_EQ(m.Aufnahme().Schritte[1].Aenderungen, (Antworten{{QStringLiteral("x"), QStringLiteral("-69.62963")}}));

    QTest::qWait(5);
    m.Vorwahl(0.5, QStringLiteral("v"));
    EXPECT_TRUE(m.Aufnahme().Schritte.back().Glatt);
    EXPECT_EQ(m.Aufnahme().Schritte.back().Aenderungen.value(QStringLiteral("vx")), QStringLiteral("-0.5"));

    QTest::qWait(5);
    const std::size_t bisher = m.Aufnahme().Schritte.size();
    m.Schritte().undo();
    EXPECT_EQ(m.Aufnahme().Schritte.size(), bisher + 1);
    m.AufnahmeBeenden();
    m.Schritte().redo();
    EXPECT_EQ(m.Aufnahme().Schritte.size(), bisher + 1);
}

} // namespace
} // namespace lk::test
