/*
 * Tests for the ray geometry: quadratic roots, rays, rectangles and boxes, ray–rectangle hits and
 * their prepared per-pixel form, and the light-speed and light-direction helpers. TVektor is
 * written as {Betrag, X, Y, Z}, so several rows pass a stale Betrag on purpose to pin down which
 * functions read that cached length and which recompute it. Cases sit in tables run under
 * SCOPED_TRACE. The bit-for-bit tests check that the prepared and bare-direction forms agree
 * exactly with the general ones, so swapping one for the other cannot change a pixel.
 */
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Strahl.h"
#include "geometry/VektorVergleich.h"

namespace lk::geometrie {
namespace {

// Tolerance for results that are exact up to a last-place rounding.
constexpr double Eng = 1e-15;

// Roots come out ascending: -t² + 3t - 2 = 0 gives t1 = 1, t2 = 2. A double root reports 1 with
// both outputs equal. With no real root the count is 0 and both roots are overwritten with 0. For
// a = 0 the linear root 4/2 = 2 goes into both outputs.
TEST(LoeseQuadratisch, WurzelnAufsteigend)
{
    struct Fall {
        double a, b, c;
        int anzahl;
        double t1, t2;
    };
    // The last row (a = b = 0) must leave the outputs' previous values.
    const Fall faelle[] = {
        {1, 0, -1, 2, -1, 1}, {-1, 0, 1, 2, -1, 1}, {-1, 3, -2, 2, 1, 2}, {1, -2, 1, 1, 1, 1},
        {1, 0, 1, 0, 0, 0},   {0, 2, -4, 1, 2, 2},  {0, 0, 5, -7, 42, 43},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "LoeseQuadratisch(" << f.a << ", " << f.b << ", " << f.c << ")");
        // Sentinels that no row expects, so an output left untouched shows up as -7, 42 or 43.
        int anzahl = -7;
        double t1 = 42, t2 = 43;
        LoeseQuadratisch(f.a, f.b, f.c, anzahl, t1, t2);
        EXPECT_EQ(anzahl, f.anzahl);
        EXPECT_EQ(t1, f.t1);
        EXPECT_EQ(t2, f.t2);
    }
}

// (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8) with Betrag 1; the Aufpunkt is kept as given.
TEST(BildeStrahl, NormiertDieRichtung)
{
    const TStrahl s = BildeStrahl(Vektor(1, 2, 3), Vektor(0, 3, 4));
    EXPECT_TRUE(s.Gueltig);
    EXPECT_TRUE(GleicherVektor(s.Aufpunkt, Vektor(1, 2, 3)));
    EXPECT_TRUE(GleicherVektor(s.Richtung, TVektor{1, 0, 0.6, 0.8}, Eng));
}

TEST(BildeStrahl, LiestNurDenGespeichertenBetrag)
{
    EXPECT_FALSE(BildeStrahl(Vektor(1, 2, 3), Vektor(0, 0, 0)).Gueltig);
    // Components without a Betrag count as a zero direction.
    EXPECT_FALSE(BildeStrahl(Vektor(1, 2, 3), TVektor{0, 1, 0, 0}).Gueltig);

    // Both vectors are copied whole, and the direction is divided by its stale Betrag.
    const TStrahl s = BildeStrahl(TVektor{99, 1, 2, 3}, TVektor{10, 0, 3, 4});
    EXPECT_TRUE(s.Gueltig);
    EXPECT_TRUE(GleicherVektor(s.Aufpunkt, TVektor{99, 1, 2, 3}));
    // 3/10 and 4/10 give a direction of true length 0.5, yet its Betrag is stored as 1.
    EXPECT_TRUE(GleicherVektor(s.Richtung, TVektor{1, 0, 0.3, 0.4}, Eng));
}

// Corner B joins the edges: Achse1 is the unit vector along C − B and Achse2 along A − B. Normale
// = Achse1 × Achse2, Mitte is the midpoint of A and C, and the half extents are half the edge
// lengths. In the second row C − B = (0, 4, 0) gives Halbachse1 2 and A − B = (0, 0, 2) gives
// Halbachse2 1.
TEST(BildeRechteck, AchsenNormaleHalbachsenUndMitte)
{
    struct Fall {
        TVektor a, b, c;
        TVektor achse1, achse2, normale, mitte;
        double halbachse1, halbachse2;
    };
    const Fall faelle[] = {
        {Vektor(0, 0, 1), Vektor(0, 0, 0), Vektor(0, 1, 0), Vektor(0, 1, 0), Vektor(0, 0, 1), Vektor(1, 0, 0),
         Vektor(0, 0.5, 0.5), 0.5, 0.5},
        // Unequal edges away from the origin: Halbachse1 belongs to C - B.
        {Vektor(1, 1, 3), Vektor(1, 1, 1), Vektor(1, 5, 1), Vektor(0, 1, 0), Vektor(0, 0, 1), Vektor(1, 0, 0),
         Vektor(1, 3, 2), 2, 1},
        // Swapped edges turn the normal round.
        {Vektor(0, 4, 0), Vektor(0, 0, 0), Vektor(0, 0, 2), Vektor(0, 0, 1), Vektor(0, 1, 0), Vektor(-1, 0, 0),
         Vektor(0, 2, 1), 1, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "B = " << f.b << ", C = " << f.c << ", A = " << f.a);
        const TRechteck fl = BildeRechteck(f.a, f.b, f.c, 7);
        EXPECT_TRUE(fl.Gueltig);
        EXPECT_EQ(fl.Farbe, 7);
        EXPECT_TRUE(GleicherVektor(fl.Achse1, f.achse1));
        EXPECT_TRUE(GleicherVektor(fl.Achse2, f.achse2));
        EXPECT_TRUE(GleicherVektor(fl.Normale, f.normale));
        EXPECT_TRUE(GleicherVektor(fl.Mitte, f.mitte));
        EXPECT_EQ(fl.Halbachse1, f.halbachse1);
        EXPECT_EQ(fl.Halbachse2, f.halbachse2);
    }
}

// Validity rests on |Achse1 × Achse2| lying within 1e-5 of 1. cos(0.26°) ≈ 1 − 1.03e-5 just misses
// that bound and cos(0.25°) ≈ 1 − 9.5e-6 just meets it. Degenerate corners and parallel edges are
// refused as well, and the colour is stored in every case.
TEST(BildeRechteck, UngueltigeEckenBehaltenDieFarbe)
{
    const double grad = Pi / 180;
    struct Fall {
        const char* name;
        TVektor a, b, c;
        bool gueltig;
    };
    // Edges tilted off a right angle: |Normale| = cos(tilt), accepted within 1e-5 of 1.
    const Fall faelle[] = {
        {"tilted 0.57 degrees", Vektor(0, 0.01, 1), Vektor(0, 0, 0), Vektor(0, 1, 0), false},
        {"tilted 0.26 degrees", Vektor(0, std::sin(0.26 * grad), std::cos(0.26 * grad)), Vektor(0, 0, 0),
         Vektor(0, 1, 0), false},
        {"tilted 0.25 degrees", Vektor(0, std::sin(0.25 * grad), std::cos(0.25 * grad)), Vektor(0, 0, 0),
         Vektor(0, 1, 0), true},
        {"A on B", Vektor(1, 2, 3), Vektor(1, 2, 3), Vektor(1, 5, 3), false},
        {"C on B", Vektor(1, 2, 5), Vektor(1, 2, 3), Vektor(1, 2, 3), false},
        {"all on one point", Vektor(1, 2, 3), Vektor(1, 2, 3), Vektor(1, 2, 3), false},
        {"parallel edges", Vektor(0, 2, 0), Vektor(0, 0, 0), Vektor(0, 1, 0), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TRechteck fl = BildeRechteck(f.a, f.b, f.c, 9);
        EXPECT_EQ(fl.Gueltig, f.gueltig);
        EXPECT_EQ(fl.Farbe, 9);
    }
}

// Distinct colours 11 to 16 make it visible which face received which Seitenfarbe.
const Seitenfarben Farben{11, 12, 13, 14, 15, 16};

// Every expected face has Normale = Achse1 × Achse2 pointing away from the centre. Face 5, for
// example, gives y × (−x) = +z. The half extents are half of Breite, Tiefe and Hoehe, so face 1
// spans 1 along y and 3 along z.
TEST(BildeQuader, SechsSeitenNachAussen)
{
    struct Seite {
        TVektor mitte, achse1, achse2, normale;
        double halbachse1, halbachse2;
        int farbe;
    };
    // Breite 2 along y, Tiefe 4 along x, Hoehe 6 along z. Face 1 (+x) carries
    // Seitenfarbe2 and face 2 (-x) Seitenfarbe1, likewise faces 3 and 4.
    const Seite soll[6] = {
        {Vektor(2, 0, 0), Vektor(0, 1, 0), Vektor(0, 0, 1), Vektor(1, 0, 0), 1, 3, 12},
        {Vektor(-2, 0, 0), Vektor(0, -1, 0), Vektor(0, 0, 1), Vektor(-1, 0, 0), 1, 3, 11},
        {Vektor(0, 1, 0), Vektor(-1, 0, 0), Vektor(0, 0, 1), Vektor(0, 1, 0), 2, 3, 14},
        {Vektor(0, -1, 0), Vektor(1, 0, 0), Vektor(0, 0, 1), Vektor(0, -1, 0), 2, 3, 13},
        {Vektor(0, 0, 3), Vektor(0, 1, 0), Vektor(-1, 0, 0), Vektor(0, 0, 1), 1, 2, 15},
        {Vektor(0, 0, -3), Vektor(0, 1, 0), Vektor(1, 0, 0), Vektor(0, 0, -1), 1, 2, 16},
    };
    const TQuader q = BildeQuader(Vektor(0, 0, 0), 2, 4, 6, 0, 0, 0, Farben);
    EXPECT_TRUE(q.Gueltig);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "Seite " << i + 1);
        const TRechteck& f = q.Seite[static_cast<std::size_t>(i)];
        EXPECT_TRUE(f.Gueltig);
        EXPECT_TRUE(GleicherVektor(f.Mitte, soll[i].mitte));
        EXPECT_TRUE(GleicherVektor(f.Achse1, soll[i].achse1));
        EXPECT_TRUE(GleicherVektor(f.Achse2, soll[i].achse2));
        EXPECT_TRUE(GleicherVektor(f.Normale, soll[i].normale));
        EXPECT_EQ(f.Halbachse1, soll[i].halbachse1);
        EXPECT_EQ(f.Halbachse2, soll[i].halbachse2);
        EXPECT_EQ(f.Farbe, soll[i].farbe);
    }
}

// Face 5's centre (0, 0, 3) goes to (0, −3, 0) about x, then to (3, 0, 0) about z, and is shifted
// to (13, 20, 30). The centre tolerance is wider than the normal's because the shifted coordinates
// reach 30.
TEST(BildeQuader, DrehtErstUmXDannYDannZUndVerschiebt)
{
    struct Fall {
        const char* name;
        double wx, wy, wz;
        int seite;
        TVektor mitte, normale;
    };
    const Fall faelle[] = {
        {"WinkelZ 90, face 1", 0, 0, 90, 1, Vektor(10, 22, 30), Vektor(0, 1, 0)},
        {"WinkelZ 90, face 3", 0, 0, 90, 3, Vektor(9, 20, 30), Vektor(-1, 0, 0)},
        // +z turns to -y about x, then to +x about z; the other order would give -y.
        {"WinkelX 90, WinkelZ 90, face 5", 90, 0, 90, 5, Vektor(13, 20, 30), Vektor(1, 0, 0)},
        {"all 90, face 1", 90, 90, 90, 1, Vektor(10, 20, 28), Vektor(0, 0, -1)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TQuader q = BildeQuader(Vektor(10, 20, 30), 2, 4, 6, f.wx, f.wy, f.wz, Farben);
        const TRechteck& s = q.Seite[static_cast<std::size_t>(f.seite - 1)];
        EXPECT_TRUE(s.Gueltig);
        EXPECT_TRUE(GleicherVektor(s.Mitte, f.mitte, 1e-13));
        EXPECT_TRUE(GleicherVektor(s.Normale, f.normale, 1e-15));
    }
}

// A zero in any one of the three extents invalidates the box and each of its six faces.
TEST(BildeQuader, NullAusdehnungIstUngueltig)
{
    const double masse[][3] = {{0, 4, 6}, {2, 0, 6}, {2, 4, 0}};
    for (const auto& m : masse) {
        SCOPED_TRACE(testing::Message() << "Breite " << m[0] << ", Tiefe " << m[1] << ", Hoehe " << m[2]);
        const TQuader q = BildeQuader(Vektor(0, 0, 0), m[0], m[1], m[2], 0, 0, 0, Farben);
        EXPECT_FALSE(q.Gueltig);
        for (const TRechteck& f : q.Seite)
            EXPECT_FALSE(f.Gueltig);
    }
}

// Square faces of edge 2 in the plane x = ebene, seen from +x or from -x.
TRechteck RechteckBeiX(double ebene, bool sichtbarVonPlusX)
{
    // With B = (ebene, −1, −1) the edges C − B and A − B run along y and z, so Normale = y × z =
    // +x. The second call swaps them, which makes the normal −x. Mitte is (ebene, 0, 0) in both
    // cases, with half extents 1.
    const TVektor b = Vektor(ebene, -1, -1);
    if (sichtbarVonPlusX)
        return BildeRechteck(Vektor(ebene, -1, 1), b, Vektor(ebene, 1, -1), 7);
    return BildeRechteck(Vektor(ebene, 1, -1), b, Vektor(ebene, -1, 1), 7);
}

// The direction is already unit length, so distances along the ray equal coordinate differences in
// x.
TStrahl StrahlNachPlusX(double y, double z) { return BildeStrahl(Vektor(0, y, z), Vektor(1, 0, 0)); }

// The face at x = −5 lies behind the Aufpunkt, against the ray's direction. It is found because
// its normal +x points along the direction in which the light travels. The hit at its centre gives
// U = V = 0.
TEST(SchneideRechteck, LichtVonHinten)
{
    const TTreffer t = SchneideRechteck(StrahlNachPlusX(0, 0), RechteckBeiX(-5, true));
    EXPECT_TRUE(t.Getroffen);
    EXPECT_TRUE(GleicherVektor(t.Punkt, Vektor(-5, 0, 0)));
    EXPECT_EQ(t.U, 0);
    EXPECT_EQ(t.V, 0);
    EXPECT_EQ(t.Farbe, 7);

    // A slanted ray meets the plane at t = -5 along its unit direction.
    const TStrahl schraeg = BildeStrahl(Vektor(0, 0.5, 3.5), Vektor(4, 0, 3));
    // Relative to Mitte (−4, 0, 0), the hit (−4, 0.5, 0.5) lies 0.5 along Achse1 (y) and 0.5 along
    // Achse2 (z).
    const TTreffer s = SchneideRechteck(schraeg, RechteckBeiX(-4, true));
    EXPECT_TRUE(s.Getroffen);
    EXPECT_TRUE(GleicherVektor(s.Punkt, Vektor(-4, 0.5, 0.5), 1e-14));
    EXPECT_NEAR(s.U, 0.5, 1e-14);
    EXPECT_NEAR(s.V, 0.5, 1e-14);
}

// Each row breaks one condition for a hit. The face lies in front of the ray, or the Aufpunkt lies
// on the face's own plane, or the face turns its back to the light, or the ray runs inside the
// plane, or a Gueltig flag is false.
TEST(SchneideRechteck, KeinTreffer)
{
    struct Fall {
        const char* name;
        TStrahl strahl;
        TRechteck rechteck;
    };
    const TStrahl strahl = StrahlNachPlusX(0, 0);
    TStrahl ungueltigerStrahl = strahl;
    ungueltigerStrahl.Gueltig = false;
    TRechteck ungueltigesRechteck = RechteckBeiX(-5, true);
    ungueltigesRechteck.Gueltig = false;
    // Normal along +y: the ray runs in the face's plane.
    const TRechteck parallel = BildeRechteck(Vektor(-4, 0, -1), Vektor(-6, 0, -1), Vektor(-6, 0, 1), 7);
    ASSERT_TRUE(GleicherVektor(parallel.Normale, Vektor(0, 1, 0)));

    const Fall faelle[] = {
        {"face ahead of the arrival point", strahl, RechteckBeiX(5, true)},
        {"arrival point on the face", BildeStrahl(Vektor(-5, 0, 0), Vektor(1, 0, 0)), RechteckBeiX(-5, true)},
        {"normal against the light", strahl, RechteckBeiX(-5, false)},
        {"ray parallel to the face", strahl, parallel},
        {"invalid ray", ungueltigerStrahl, RechteckBeiX(-5, true)},
        {"invalid face", strahl, ungueltigesRechteck},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TTreffer t = SchneideRechteck(f.strahl, f.rechteck);
        EXPECT_FALSE(t.Getroffen);
        // Stopped before the plane: no colour handed on.
        EXPECT_EQ(t.Farbe, 0);
    }
}

// Points on the edge count as hits because |U| ≤ Halbachse. A point beyond the edge, such as U = 3
// and V = −2, still gets Punkt, U, V and Farbe filled in, and only Getroffen is false.
TEST(SchneideRechteck, RandGehoertDazuUndAussenpunktWirdGefuellt)
{
    struct Fall {
        double y, z;
        bool getroffen;
    };
    // U runs along y and V along z; both half extents are 1.
    const Fall faelle[] = {
        {1, 0, true},   {-1, 0, true},         {0, 1, true},          {0, -1, true}, {1, -1, true},
        {3, -2, false}, {1.0000001, 0, false}, {0, -1.0000001, false},
    };
    const TRechteck rechteck = RechteckBeiX(-5, true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "arriving at (0, " << f.y << ", " << f.z << ")");
        const TTreffer t = SchneideRechteck(StrahlNachPlusX(f.y, f.z), rechteck);
        EXPECT_EQ(t.Getroffen, f.getroffen);
        EXPECT_TRUE(GleicherVektor(t.Punkt, Vektor(-5, f.y, f.z)));
        EXPECT_EQ(t.U, f.y);
        EXPECT_EQ(t.V, f.z);
        EXPECT_EQ(t.Farbe, 7);
    }
}

// The fixed seed keeps the 2000 random boxes and rays the same from run to run.
TEST(SchneideRechteck, PunktLiegtAufEbeneUndStrahlZufall)
{
    // Invariant: the hit record is filled exactly when the light leaves the visible side
    // and the arrival point lies on that side; then Punkt lies on the face's plane and on
    // the ray's line behind Aufpunkt, Punkt = Mitte + U·Achse1 + V·Achse2, and Getroffen
    // says whether (U, V) lies within the half extents.
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<double> koordinate(-10, 10), mass(0.5, 8), winkel(-180, 180);
    const auto zufallsvektor = [&] {
        const double x = koordinate(zufall), y = koordinate(zufall), z = koordinate(zufall);
        return Vektor(x, y, z);
    };
    const Seitenfarben farben{1, 2, 3, 4, 5, 6};
    int gefuellt = 0, getroffen = 0;
    for (int i = 0; i < 2000; ++i) {
        const TVektor mitte = zufallsvektor();
        const double breite = mass(zufall), tiefe = mass(zufall), hoehe = mass(zufall);
        const double wx = winkel(zufall), wy = winkel(zufall), wz = winkel(zufall);
        const TQuader quader = BildeQuader(mitte, breite, tiefe, hoehe, wx, wy, wz, farben);
        const TVektor aufpunkt = zufallsvektor();
        const TStrahl strahl = BildeStrahl(aufpunkt, zufallsvektor());
        for (const TRechteck& f : quader.Seite) {
            ASSERT_TRUE(f.Gueltig);
            const TTreffer t = SchneideRechteck(strahl, f);
            // The record is filled only when the light travels along the normal and the Aufpunkt
            // lies on the normal's side of the plane. The colours 1 to 6 are never 0, so comparing
            // Farbe tells whether the record was filled.
            const bool vonVorn = Skalarprodukt(strahl.Richtung, f.Normale) > 0
                                 && Skalarprodukt(Subtrahiere(strahl.Aufpunkt, f.Mitte), f.Normale) > 0;
            ASSERT_EQ(t.Farbe == f.Farbe, vonVorn) << "case " << i;
            if (!vonVorn) {
                EXPECT_FALSE(t.Getroffen);
                continue;
            }
            ++gefuellt;
            const TVektor weg = Subtrahiere(t.Punkt, strahl.Aufpunkt);
            // The tolerance grows with the distance from the Aufpunkt, because the rounding error
            // of Punkt grows with it.
            const double toleranz = 1e-9 * (1 + weg.Betrag);
            EXPECT_NEAR(Skalarprodukt(Subtrahiere(t.Punkt, f.Mitte), f.Normale), 0, toleranz) << "case " << i;
            // A zero cross product means the path to Punkt is parallel to the ray. A negative dot
            // product then puts Punkt behind the Aufpunkt.
            EXPECT_NEAR(Kreuzprodukt(weg, strahl.Richtung).Betrag, 0, toleranz) << "case " << i;
            EXPECT_LT(Skalarprodukt(weg, strahl.Richtung), 0) << "case " << i;
            TVektor u = f.Achse1, v = f.Achse2;
            Skaliere(u, t.U);
            Skaliere(v, t.V);
            EXPECT_NEAR(Subtrahiere(Addiere(f.Mitte, Addiere(u, v)), t.Punkt).Betrag, 0, toleranz) << "case " << i;
            EXPECT_EQ(t.Getroffen, std::fabs(t.U) <= f.Halbachse1 && std::fabs(t.V) <= f.Halbachse2)
                << "case " << i;
            getroffen += t.Getroffen ? 1 : 0;
        }
    }
    // The sample reaches both filled outcomes: outside the rectangle and inside.
    EXPECT_GT(gefuellt, getroffen);
    EXPECT_GT(getroffen, 0);
}

// The same double, bit for bit (the sign of a zero included).
bool GleicheBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// A renderer prepares each face once for all rays from the aperture and must get
// exactly the hit SchneideRechteck gives, or pixels change. Faces of a turned box
// seen from inside and outside, rays in all octants, from the origin and from
// another point; only the length of Punkt is left unmeasured.
TEST(Schneide, VorbereitetesRechteckGibtDieBitsVonSchneideRechteck)
{
    // A thin box (Tiefe 0.25) turned about all three axes, plus an axis-aligned face and an
    // invalid one. Among the directions, (0, 1, 0) runs parallel to the axis-aligned face and (1,
    // 1e-9, −1e-9) is nearly perpendicular to it.
    const TQuader quader = BildeQuader(Vektor(-7.3, 1.1, -0.4), 3, 0.25, 5, 10, -20, 33, {1, 2, 3, 4, 5, 6});
    std::vector<TRechteck> rechtecke(quader.Seite.begin(), quader.Seite.end());
    rechtecke.push_back(RechteckBeiX(-5, true));
    TRechteck ungueltig = RechteckBeiX(-5, true);
    ungueltig.Gueltig = false;
    rechtecke.push_back(ungueltig);
    const TVektor richtungen[] = {Vektor(1, 0, 0),     Vektor(0.8, 0.6, 0),   Vektor(0.9, -0.1, 0.3),
                                  Vektor(-1, 0.2, 0.1), Vektor(0.3, -0.4, -2), Vektor(1, 1e-9, -1e-9),
                                  Vektor(0, 1, 0)};
    int getroffen = 0;
    for (const TVektor& aufpunkt : {Vektor(0, 0, 0), Vektor(1.5, -0.25, 0.75)}) {
        for (std::size_t i = 0; i < rechtecke.size(); ++i) {
            // The face is prepared once for each Aufpunkt. After that, Schneide needs only the
            // direction of each ray.
            const TZielrechteck ziel = BildeZielrechteck(rechtecke[i], aufpunkt);
            for (const TVektor& r : richtungen) {
                const TStrahl strahl = BildeStrahl(aufpunkt, r);
                SCOPED_TRACE(testing::Message() << "face " << i << ", Aufpunkt (" << aufpunkt.X << ", " << aufpunkt.Y
                                                << ", " << aufpunkt.Z << "), direction (" << strahl.Richtung.X
                                                << ", " << strahl.Richtung.Y << ", " << strahl.Richtung.Z << ")");
                const TTreffer soll = SchneideRechteck(strahl, rechtecke[i]);
                const TTreffer ist = Schneide(ziel, strahl.Richtung);
                EXPECT_EQ(ist.Getroffen, soll.Getroffen);
                EXPECT_EQ(ist.Farbe, soll.Farbe);
                EXPECT_TRUE(GleicheBits(ist.Punkt.X, soll.Punkt.X));
                EXPECT_TRUE(GleicheBits(ist.Punkt.Y, soll.Punkt.Y));
                EXPECT_TRUE(GleicheBits(ist.Punkt.Z, soll.Punkt.Z));
                EXPECT_TRUE(GleicheBits(ist.U, soll.U));
                EXPECT_TRUE(GleicheBits(ist.V, soll.V));
                // The prepared form leaves Punkt.Betrag at 0 instead of measuring it.
                EXPECT_EQ(ist.Punkt.Betrag, 0.0);
                // SchneideRechteck's Punkt carries its length, as Addiere gives it.
                EXPECT_TRUE(GleicheBits(soll.Punkt.Betrag, Vektor(soll.Punkt.X, soll.Punkt.Y, soll.Punkt.Z).Betrag));
                getroffen += soll.Getroffen ? 1 : 0;
            }
        }
    }
    // The table reaches hits, not only misses.
    EXPECT_GE(getroffen, 4);
}

// The expected values are the roots x of x² − 2x(n·u) + |u|² − 1 = 0, that is |x·n − u| = 1 with c
// passed as 1.0, and x gets the larger root. For u = (0.5, 0, 0) along n the roots are 1.5 and
// −0.5. In the stale row |u|² is read as 0, giving x = 1 instead of 0.8.
TEST(Lichtgeschwindigkeit, GroessereWurzel)
{
    struct Fall {
        const char* name;
        TVektor u, n;
        int anzahl;
        double x;
    };
    const Fall faelle[] = {
        {"u across n", Vektor(0.6, 0, 0), Vektor(0, 1, 0), 2, 0.8},
        {"u along n, roots 1.5 and -0.5", Vektor(0.5, 0, 0), Vektor(1, 0, 0), 2, 1.5},
        {"line touches the sphere", Vektor(0, 1, 0), Vektor(1, 0, 0), 1, 0},
        {"no root, x untouched", Vektor(2, 0, 0), Vektor(0, 1, 0), 0, -9},
        // |u|² comes from the cached Betrag, here a stale 0.
        {"stale Betrag of u", TVektor{0, 0.6, 0, 0}, Vektor(0, 1, 0), 2, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double x = -9;
        EXPECT_EQ(Lichtgeschwindigkeit(f.u, BildeStrahl(Vektor(0, 0, 0), f.n), 1.0, x), f.anzahl);
        EXPECT_NEAR(x, f.x, Eng);
    }
}

// Classically the expected results match x·n − u for a moving camera, where x = 0.8 gives (−0.6,
// 0.8, 0), and n − u scaled by 1/√1.36 for a moving portrait. Where no speed x exists, as with |u|
// = 2 > c, the call reports failure and leaves its output as it was.
TEST(Lichtrichtung, KlassischUndRelativistisch)
{
    const double w = std::sqrt(1.36);
    const TVektor unberuehrt{-9, -9, -9, -9};
    struct Fall {
        const char* name;
        TVektor u, n;
        bool kameraBewegt, relativistisch;
        bool erfolg;
        TVektor soll;
    };
    const Fall faelle[] = {
        {"classical, camera moving", Vektor(0.6, 0, 0), Vektor(0, 1, 0), true, false, true,
         TVektor{1, -0.6, 0.8, 0}},
        {"classical, portrait moving", Vektor(0.6, 0, 0), Vektor(0, 1, 0), false, false, true,
         TVektor{1, -0.6 / w, 1 / w, 0}},
        {"relativistic, camera moving", Vektor(0.6, 0, 0), Vektor(0, 1, 0), true, true, true,
         TVektor{1, -0.6 / w, 1 / w, 0}},
        {"relativistic, portrait moving", Vektor(0.6, 0, 0), Vektor(0, 1, 0), false, true, true,
         TVektor{1, -0.6 / w, 1 / w, 0}},
        {"classical, camera faster than light", Vektor(2, 0, 0), Vektor(0, 1, 0), true, false, false, unberuehrt},
        {"classical, u = 0", Vektor(0, 0, 0), Vektor(0, 0.6, 0.8), true, false, true, TVektor{1, 0, 0.6, 0.8}},
        {"relativistic, u = 0", Vektor(0, 0, 0), Vektor(0, 0.6, 0.8), true, true, true, TVektor{1, 0, 0.6, 0.8}},
        // x·n = u: the zero vector that Normiere leaves with Betrag 1.
        {"relativistic, u = c·n", Vektor(0, 1, 0), Vektor(0, 1, 0), false, true, true, TVektor{1, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The sentinel makes an untouched output visible, both on failure and in the comparison
        // with the expected vector.
        TVektor ergebnis = unberuehrt;
        const TStrahl strahl = BildeStrahl(Vektor(0, 0, 0), f.n);
        EXPECT_EQ(Lichtrichtung(strahl, f.u, 1.0, f.kameraBewegt, f.relativistisch, ergebnis), f.erfolg);
        EXPECT_TRUE(GleicherVektor(ergebnis, f.soll, Eng));
    }
}

// The form for a bare direction, which the renderer calls per pixel, gives the
// same bits as the form for a ray, for every flag and for a u that makes x·n = u.
TEST(Lichtrichtung, RichtungAlleinGibtDieBitsDesStrahls)
{
    // The speeds cover a plain u, u = 0, u = c·n for n = (0, 1, 0), a u faster than light, and a
    // stale Betrag of 0.
    const TVektor geschwindigkeiten[] = {Vektor(0.6, 0, 0), Vektor(-0.3, 0.5, 0.1), Vektor(0, 0, 0),
                                         Vektor(0, 1, 0),   Vektor(2, 0, 0),        TVektor{0, 0.6, 0, 0}};
    const TVektor richtungen[] = {Vektor(0, 1, 0), Vektor(0.8, 0.6, 0), Vektor(0.9, -0.1, 0.3)};
    for (const TVektor& u : geschwindigkeiten)
        for (const TVektor& r : richtungen)
            for (const bool kameraBewegt : {false, true})
                for (const bool relativistisch : {false, true}) {
                    const TStrahl strahl = BildeStrahl(Vektor(0, 0, 0), r);
                    SCOPED_TRACE(testing::Message() << "u (" << u.X << ", " << u.Y << ", " << u.Z << "), n ("
                                                    << r.X << ", " << r.Y << ", " << r.Z << "), kameraBewegt "
                                                    << kameraBewegt << ", relativistisch " << relativistisch);
                    // Both outputs start from the same sentinel, so they also agree bit for bit on
                    // failure.
                    TVektor soll{-9, -9, -9, -9};
                    TVektor ist = soll;
                    const bool erfolg = Lichtrichtung(strahl, u, 1.0, kameraBewegt, relativistisch, soll);
                    EXPECT_EQ(Lichtrichtung(strahl.Richtung, u, 1.0, kameraBewegt, relativistisch, ist), erfolg);
                    EXPECT_TRUE(GleicheBits(ist.Betrag, soll.Betrag));
                    EXPECT_TRUE(GleicheBits(ist.X, soll.X));
                    EXPECT_TRUE(GleicheBits(ist.Y, soll.Y));
                    EXPECT_TRUE(GleicheBits(ist.Z, soll.Z));
                }
}

// The ray's own direction is passed as the output. The expected vectors equal those of the rows
// with a separate output, so the direction must be fully read before it is overwritten.
TEST(Lichtrichtung, SchreibtInDieRichtungDesEigenenStrahls)
{
    TStrahl strahl = BildeStrahl(Vektor(5, 5, 5), Vektor(0, 1, 0));
    EXPECT_TRUE(Lichtrichtung(strahl, Vektor(0.6, 0, 0), 1.0, true, false, strahl.Richtung));
    EXPECT_TRUE(GleicherVektor(strahl.Richtung, TVektor{1, -0.6, 0.8, 0}, Eng));

    TStrahl relativistisch = BildeStrahl(Vektor(5, 5, 5), Vektor(0, 1, 0));
    EXPECT_TRUE(Lichtrichtung(relativistisch, Vektor(0.6, 0, 0), 1.0, true, true, relativistisch.Richtung));
    const double w = std::sqrt(1.36);
    EXPECT_TRUE(GleicherVektor(relativistisch.Richtung, TVektor{1, -0.6 / w, 1 / w, 0}, Eng));
}

} // namespace
} // namespace lk::geometrie
