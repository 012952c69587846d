// Measuring an explorer picture against textbook formulas: the picture's time
// as distance over speed, the light's age as distance over c, and the angle and
// distance between two pixels' hits in the camera's frame and, through the
// Lorentz transformation written out here, in the rest frame of what they hit.

#include <QThreadPool>
#include <gtest/gtest.h>

#include <cmath>

#include "flow/Bildmessung.h"
#include "support/Arbeitsverzeichnis.h"

namespace lk::test {
namespace {

using geometrie::TVektor;

double Punkt(const TVektor& a, const TVektor& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double Betrag(const TVektor& a) { return std::sqrt(Punkt(a, a)); }
double Grad(double bogen) { return bogen * 180.0 / 3.14159265358979323846; }
double Winkel(const TVektor& a, const TVektor& b) { return Grad(std::acos(Punkt(a, b) / (Betrag(a) * Betrag(b)))); }

// The photon direction n of the camera's frame in the frame moving with v:
// n' = (n + (γ − 1)(n·v̂)v̂ − γv) / (γ(1 − n·v)).
TVektor Lorentzrichtung(const TVektor& n, const TVektor& v)
{
    const double b = Betrag(v), g = 1 / std::sqrt(1 - b * b);
    const double nv = Punkt(n, v), k = (g - 1) * nv / (b * b);
    const double nenner = g * (1 - nv);
    return {1, (n.X + k * v.X - g * v.X) / nenner, (n.Y + k * v.Y - g * v.Y) / nenner,
            (n.Z + k * v.Z - g * v.Z) / nenner};
}

class BildmessungTest : public ::testing::Test {
protected:
    BildmessungTest() { pool.setMaxThreadCount(2); }

    Erkundungsbild Bild(const char* ini, int bildindex = 0, int grobheit = 1, QSize flaeche = {640, 480})
    {
        const Antworten antworten = ParameterAusText(QString::fromUtf8(ini), QStringLiteral("test"), Sprache::Deutsch);
        Bildwunsch wunsch{AngabenAusAntworten(antworten, Sprache::Deutsch).Werte, flaeche, Sprache::Deutsch, grobheit,
                          bildindex};
        Erkundungsbild bild = quelle.Rechnen(wunsch, pool);
        EXPECT_TRUE(bild.Gueltig()) << bild.Fehler.toStdString();
        return bild;
    }

    QPoint Mitte(const Erkundungsbild& bild) const
    {
        return {bild.Bildgroesse.width() / 2, bild.Bildgroesse.height() / 2};
    }

    Arbeitsverzeichnis ordner;
    QThreadPool pool;
    Erkundung quelle;
};

// The camera approaches at 0.9 c; the frames move the portrait 10 m (its rest
// length) nearer. In the camera's frame that step is 10 m / γ, covered at 0.9 c.
TEST_F(BildmessungTest, PictureTimeIsTheStepOverTheSpeed)
{
    const double gamma = 1 / std::sqrt(1 - 0.81);
    const Erkundungsbild drittes = Bild("xMax=-25\n", 2);
    const Bildzeit zeit = ZeitVon(drittes);
    EXPECT_EQ(zeit.Bild, 2);
    ASSERT_TRUE(zeit.SeitErstemBild);
    EXPECT_NEAR(*zeit.SeitErstemBild, 2 * (10 / gamma) / 0.9, 1e-9);
    EXPECT_NEAR(Nanosekunden(*zeit.SeitErstemBild), 2 * (10 / gamma) / 0.9 / 0.299792458, 1e-6);
    EXPECT_EQ(ZeitVon(Bild("xMax=-25\n", 0)).SeitErstemBild, 0.0);

    // Steps across the motion, or nothing moving, give the frames no time.
    EXPECT_FALSE(ZeitVon(Bild("xMax=-25\nvx=0\nvy=0.5\n", 1)).SeitErstemBild);
    EXPECT_FALSE(ZeitVon(Bild("xMax=-25\nvx=0\n", 1)).SeitErstemBild);
}

// The light's travel time is the distance from where it left, over c; the
// picture's range is the shortest and longest of all its pixels'.
TEST_F(BildmessungTest, LightTravelTimesSpanEveryPixels)
{
    for (const char* ini : {"vx=0\n", "vx=-0.8\nDoppler=j\n"}) {
        SCOPED_TRACE(ini);
        const Erkundungsbild bild = Bild(ini, 0, 1, QSize(260, 200));
        EXPECT_FALSE(ZeitVon(bild).Portraitlicht) << "probed before it was asked to";
        LaufzeitenErmitteln(bild);
        const Bildzeit zeit = ZeitVon(bild);
        ASSERT_TRUE(zeit.Portraitlicht && zeit.Bodenlicht);
        const std::optional<Strahlprobe> mitte = Proben(bild, Mitte(bild));
        ASSERT_TRUE(mitte && mitte->Ziel == Strahlziel::PortraitVorn);
        EXPECT_NEAR(mitte->Lichtweg, Betrag(mitte->Abgangsort), 1e-9);
        std::pair<double, double> portrait{HUGE_VAL, 0}, boden{HUGE_VAL, 0};
        for (int y = 0; y < bild.Bildgroesse.height(); ++y)
            for (int x = 0; x < bild.Bildgroesse.width(); ++x) {
                const std::optional<Strahlprobe> p = Proben(bild, QPointF(x + 0.5, y + 0.5));
                if (p->Ziel == Strahlziel::KeinStrahl || p->Ziel == Strahlziel::Nichts)
                    continue;
                auto& spanne = p->Ziel == Strahlziel::Boden ? boden : portrait;
                spanne = {std::min(spanne.first, p->Lichtweg), std::max(spanne.second, p->Lichtweg)};
            }
        EXPECT_EQ(*zeit.Portraitlicht, portrait);
        EXPECT_EQ(*zeit.Bodenlicht, boden);
    }
    // A coarse frame passes before its travel times would be worked out.
    const Erkundungsbild grob = Bild("vx=0\n", 0, 4);
    LaufzeitenErmitteln(grob);
    EXPECT_FALSE(ZeitVon(grob).Portraitlicht);
}

struct Streckenfall {
    const char* Name;
    const char* Ini;
    TVektor V;  // of the portrait relative to the camera
    bool Relativistisch;
};

// Two pixels on the portrait, one row, 60 pixels apart: the angle in the camera's
// frame is the angle between their directions; in the portrait's rest frame it
// is the angle between the transformed directions (Lorentz, or Galilean
// unit(n − v)), and the distance there is the camera's stretched by γ along v.
TEST_F(BildmessungTest, AnglesAndDistancesBetweenTwoPixelsOfThePortrait)
{
    const Streckenfall faelle[] = {
        {"at rest", "vx=0\n", {0, 0, 0, 0}, true},
        {"portrait passing at 0.8 c", "Kamera=n\nNachfuehren=j\nvx=0\nvy=0.8\n", {0.8, 0, 0.8, 0}, true},
        {"portrait receding obliquely", "Kamera=n\nNachfuehren=j\nvx=-0.5\nvy=0.3\nvz=0.2\n",
         {std::sqrt(0.38), -0.5, 0.3, 0.2}, true},
        {"classical passing portrait", "Kamera=n\nNachfuehren=j\nRelativ=n\nvx=0\nvy=0.8\n", {0.8, 0, 0.8, 0}, false},
    };
    for (const Streckenfall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const Erkundungsbild bild = Bild(fall.Ini);
        // The portrait is where the middle pixel's light comes from.
        const std::optional<Strahlprobe> mitte = Proben(bild, Mitte(bild));
        ASSERT_TRUE(mitte && mitte->Ziel == Strahlziel::PortraitVorn);
        const QPoint a = Mitte(bild) - QPoint(30, 0), b = Mitte(bild) + QPoint(30, 0);
        const std::optional<Streckenmessung> m = StreckeMessen(bild, a, b);
        ASSERT_TRUE(m && m->Anfang.Ziel == Strahlziel::PortraitVorn && m->Ende.Ziel == Strahlziel::PortraitVorn);
        const TVektor &na = m->Anfang.Kamerarichtung, &nb = m->Ende.Kamerarichtung;
        EXPECT_NEAR(m->Kamerawinkel, Winkel(na, nb), 1e-9);
        EXPECT_GT(m->Kamerawinkel, 0.5);

        const TVektor& v = fall.V;
        const TVektor d{0, m->Ende.Treffpunkt.X - m->Anfang.Treffpunkt.X, m->Ende.Treffpunkt.Y - m->Anfang.Treffpunkt.Y,
                        m->Ende.Treffpunkt.Z - m->Anfang.Treffpunkt.Z};
        ASSERT_TRUE(m->Abstand && m->Ruheabstand && m->Ruhewinkel);
        EXPECT_NEAR(*m->Abstand, Betrag(d), 1e-12);
        if (v.Betrag == 0) {
            EXPECT_NEAR(*m->Ruhewinkel, m->Kamerawinkel, 1e-9);
            EXPECT_NEAR(*m->Ruheabstand, *m->Abstand, 1e-12);
            continue;
        }
        const auto galilei = [&](const TVektor& n) { return TVektor{1, n.X - v.X, n.Y - v.Y, n.Z - v.Z}; };
        const double rest = fall.Relativistisch ? Winkel(Lorentzrichtung(na, v), Lorentzrichtung(nb, v))
                                                : Winkel(galilei(na), galilei(nb));
        EXPECT_NEAR(*m->Ruhewinkel, rest, 1e-9);
        EXPECT_GT(std::abs(*m->Ruhewinkel - m->Kamerawinkel), 0.01);
        // L = γ L_contracted along the motion, unchanged across it.
        const double gamma = fall.Relativistisch ? 1 / std::sqrt(1 - v.Betrag * v.Betrag) : 1.0;
        const double laengs = Punkt(d, v) / v.Betrag;
        const double quer2 = Punkt(d, d) - laengs * laengs;
        EXPECT_NEAR(*m->Ruheabstand, std::sqrt(quer2 + gamma * gamma * laengs * laengs), 1e-9);
    }
}

// Light from the sky has no hit point: the angle stays, the distances go; the
// floor seen by a camera at rest is at rest with the portrait.
TEST_F(BildmessungTest, SkyGivesNoDistanceAndOutsideNoMeasurement)
{
    const Erkundungsbild bild = Bild("Kamera=n\nNachfuehren=j\nvx=0\nvy=0.5\n");
    ASSERT_EQ(Proben(bild, Mitte(bild))->Ziel, Strahlziel::PortraitVorn);
    const std::optional<Streckenmessung> himmel = StreckeMessen(bild, Mitte(bild), QPoint(Mitte(bild).x(), 0));
    ASSERT_TRUE(himmel);
    EXPECT_EQ(himmel->Ende.Ziel, Strahlziel::Nichts);
    EXPECT_GT(himmel->Kamerawinkel, 1);
    EXPECT_FALSE(himmel->Abstand);
    EXPECT_FALSE(himmel->Ruhewinkel);

    const QPoint unten(Mitte(bild).x(), bild.Bildgroesse.height() - 1);
    const std::optional<Streckenmessung> boden = StreckeMessen(bild, Mitte(bild), unten);
    ASSERT_TRUE(boden && boden->Ende.Ziel == Strahlziel::Boden);
    EXPECT_TRUE(boden->Abstand);
    EXPECT_FALSE(boden->Ruhewinkel) << "the portrait moves, the floor does not";

    EXPECT_FALSE(StreckeMessen(bild, Mitte(bild), QPoint(-1, 3)));
    EXPECT_FALSE(StreckeMessen(bild, Mitte(bild), QPoint(bild.Bildgroesse.width(), 3)));
}

} // namespace
} // namespace lk::test
