#include <gtest/gtest.h>

#include <cmath>

#include "errors/Fehler.h"
#include "renderer/Einzeltreffer.h"
#include "renderer/Testszene.h"

namespace lk {
namespace {

using namespace geometrie;
using test::SzenenTest;

TStrahl StrahlAus(double x, double y, double z) { return BildeStrahl(TVektor{}, Vektor(x, y, z)); }

// The direction n at the camera whose light, turned into the frame moving with u
// (n' = unit(n − u)), comes from the point q.
TVektor KameraRichtungZu(const TVektor& q, const TVektor& u)
{
    const TVektor n1 = Vektor(-q.X / q.Betrag, -q.Y / q.Betrag, -q.Z / q.Betrag);
    const double un = Skalarprodukt(u, n1);
    const double l = -un + std::sqrt(un * un - u.Betrag * u.Betrag + 1.0);
    return Vektor(u.X + l * n1.X, u.Y + l * n1.Y, u.Z + l * n1.Z);
}

double Drehwinkel(const TMatrix3& m) { return std::atan2(m.M[1][0], m.M[0][0]); }

TEST(PortraitTreffer, SidewaysMotionTurnsTheLightOntoThePortraitCentre)
{
    const TQuader quader = BildeQuader(Vektor(-10, 0, 0), 4, 0.01, 3, 0, 0, 0, Seitenfarben{});
    int seite = -1;
    const TTreffer t =
        PortraitTreffer(StrahlAus(0.8, 0.6, 0), quader, Vektor(0, 0.6, 0), true, false, 1.0, seite);
    ASSERT_TRUE(t.Getroffen);
    EXPECT_EQ(seite, 1);
    EXPECT_NEAR(t.U, 0.0, 1e-12);
    EXPECT_NEAR(t.V, 0.0, 1e-12);
}

TEST(PortraitTreffer, BackFaceMissesAndInvalidBoxes)
{
    const TQuader hinten = BildeQuader(Vektor(10, 0, 0), 4, 0.01, 3, 0, 0, 0, Seitenfarben{});
    int seite = -1;
    // Light travelling toward −x left the back face of a portrait behind the camera.
    EXPECT_TRUE(PortraitTreffer(StrahlAus(-1, 0, 0), hinten, TVektor{}, true, false, 1.0, seite).Getroffen);
    EXPECT_EQ(seite, 2);

    const TQuader vorn = BildeQuader(Vektor(-10, 0, 0), 4, 0.01, 3, 0, 0, 0, Seitenfarben{});
    // Classical light cannot catch up with a camera faster than light: no hit, not a stale one.
    EXPECT_FALSE(PortraitTreffer(StrahlAus(1, 0, 0), vorn, Vektor(0, 2, 0), false, true, 1.0, seite).Getroffen);
    EXPECT_EQ(seite, 0);
    EXPECT_FALSE(PortraitTreffer(StrahlAus(1, 0, 0), TQuader{}, TVektor{}, true, false, 1.0, seite).Getroffen);
    EXPECT_FALSE(PortraitTreffer(TStrahl{}, vorn, TVektor{}, true, false, 1.0, seite).Getroffen);
    EXPECT_EQ(seite, 0);
}

using BodenTest = SzenenTest;

TEST_F(BodenTest, FloorRestingWithTheCameraHasSquaresOf20)
{
    p.AntwortKamera = u'n';
    Aufbauen();
    const double zB = s.Bodenrechteck.Mitte.Z;
    struct Fall {
        double X, Y;
        int Farbe;
    };
    // i = |(X − 100000) / 20|, j = |(Y − 100000) / 20|: (5000, 4999) and (5000, 5000).
    for (const Fall& f : {Fall{-10, 10, 100}, Fall{-10, -10, 110}, Fall{-30, -10, 100}}) {
        const TTreffer b = BodenTreffer(s, Lage(), StrahlAus(-f.X, -f.Y, -zB));
        ASSERT_TRUE(b.Getroffen);
        EXPECT_NEAR(b.Punkt.X, f.X, 1e-9);
        EXPECT_EQ(b.Farbe, f.Farbe) << f.X << ", " << f.Y;
    }
    // Light travelling down came from the sky.
    EXPECT_FALSE(BodenTreffer(s, Lage(), StrahlAus(1, 0, -0.1)).Getroffen);
}

TEST_F(BodenTest, MovingCameraContractsTheSquaresAndMovesThemWithThePortrait)
{
    Aufbauen();
    const TVektor u = s.Relativgeschwindigkeit;
    const double zB = s.Bodenrechteck.Mitte.Z;
    const double sX = 20 / s.Gamma.X;  // 8.718
    ASSERT_NEAR(sX, 8.7178, 1e-4);
    // An edge of the squares runs under the portrait's position.
    auto farbe = [&](double anteil) {
        const TVektor q = Vektor(s.Portraitort.X + anteil * sX, 10, zB);
        const TTreffer b = BodenTreffer(s, Lage(), BildeStrahl(TVektor{}, KameraRichtungZu(q, u)));
        EXPECT_TRUE(b.Getroffen);
        EXPECT_NEAR(b.Punkt.X, q.X, 1e-6);
        return b.Farbe;
    };
    EXPECT_EQ(farbe(0.05), farbe(0.95));
    EXPECT_NE(farbe(0.95), farbe(1.05));
    EXPECT_NE(farbe(-0.05), farbe(0.05));
}

TEST_F(BodenTest, MarkersOnlyForAWorldMovingAlongTheViewingAxis)
{
    Aufbauen();
    const double x = s.Portraitort.X;
    struct Fall {
        const char* Name;
        double X, Y;
        int Farbe;
    };
    const Fall faelle[] = {
        {"white line under the portrait", x + 0.09, 30, 63},
        {"beside the line", x + 0.11, 30, 110},
        {"black patch under the camera", 0.65, 1.49, 0},
        {"beyond the patch along x (1.5 / 2.294)", 0.66, 0, 110},
        {"beyond the patch along y", 0, 1.51, 110},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BodenMarke(s, Lage(), Vektor(f.X, f.Y, -27), 110), f.Farbe) << f.Name;

    s.Relativgeschwindigkeit = Vektor(0.9, 0.1, 0);
    EXPECT_EQ(BodenMarke(s, Lage(), Vektor(0, 0, -27), 110), 110) << "sideways motion";
    s.Relativgeschwindigkeit = Vektor(0.9, 0, 0);
    s.KameraBewegt = false;
    EXPECT_EQ(BodenMarke(s, Lage(), Vektor(0, 0, -27), 110), 110) << "portrait moving";
}

TEST(KameraNachfuehren, TurnsTheFilmCentreToWhereTheLightLeftThePortrait)
{
    Szene s;
    s.Relativistisch = true;
    s.KameraBewegt = false;
    // t = 12.5, P = (−10, −7.5, 0): a turn of 36.87°.
    const TMatrix3 m = KameraNachfuehren(s, Vektor(-10, 0, 0), Vektor(0, 0.6, 0));
    EXPECT_NEAR(Drehwinkel(m), 0.6435, 1e-4);
    TVektor n = Vektor(1, 0, 0);
    MatrixMalVektor(m, n);
    EXPECT_NEAR(n.X, 0.8, 1e-12);
    EXPECT_NEAR(n.Y, 0.6, 1e-12);

    // Classical with a moving camera: t = |M| = 10, P = (−10, −6, 0).
    s.Relativistisch = false;
    s.KameraBewegt = true;
    EXPECT_NEAR(Drehwinkel(KameraNachfuehren(s, Vektor(-10, 0, 0), Vektor(0, 0.6, 0))), 0.5404, 1e-4);

    // Straight ahead the view stays.
    s.Relativistisch = true;
    EXPECT_NEAR(Drehwinkel(KameraNachfuehren(s, Vektor(-30, 0, 0), Vektor(0.9, 0, 0))), 0.0, 1e-12);
}

TEST(KameraNachfuehren, AtTheSpeedOfLightOnlyMotionAcrossTheLineOfSightLeavesNoTravelTime)
{
    Szene s;
    s.Relativistisch = true;
    EXPECT_THROW(KameraNachfuehren(s, Vektor(-10, 0, 0), Vektor(0, 1, 0)), GleitkommaFehler);

    // A classical portrait receding at the speed of light: the travel time equation is linear,
    // 20·t − 200 = 0, so t = 10 and P = (0, −10, 0), a quarter turn.
    s.Relativistisch = false;
    EXPECT_NEAR(Drehwinkel(KameraNachfuehren(s, Vektor(-10, -10, 0), Vektor(-1, 0, 0))), Pi / 2, 1e-12);
}

} // namespace
} // namespace lk
