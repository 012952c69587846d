/*
 * Tests for the vector and angle primitives. ArcSin, ArcCos and ArcTan2 must return exact values
 * on their special branches and throw GleitkommaFehler just outside [−1, 1] instead of clamping.
 * TVektor caches its length in Betrag. Vektor sets it from the components, Normiere and Skaliere
 * work from the stored value without remeasuring, and Addiere, Subtrahiere, Kreuzprodukt and
 * MatrixMalVektor compute it afresh. Further tests check results written back into an input, the
 * matrix product, the handedness of the rotation matrices and the x-then-y-then-z order of the
 * product Z·Y·X.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "errors/Fehler.h"
#include "geometry/Vektor.h"
#include "geometry/VektorVergleich.h"

namespace lk::geometrie {
namespace {

// Tolerance for the results that go through the arc tangent rather than a special branch.
constexpr double Eng = 1e-15;

// A row of the arc sine and cosine table. The flag chooses an exact comparison or one within Eng.
struct Winkelfall {
    const char* name;
    double (*funktion)(double);
    double x;
    double soll;
    bool exakt;  // the value comes from a special branch, not from the arc tangent
};

// ArcSin returns its argument unchanged for |x| ≤ 1e-7, the bound included, so those rows compare
// exactly with x itself.
TEST(InverseWinkel, ArcSinUndArcCosAnDenSonderstellen)
{
    const Winkelfall faelle[] = {
        {"ArcSin(1)", ArcSin, 1.0, Pi / 2.0, true},
        {"ArcSin(-1)", ArcSin, -1.0, -Pi / 2.0, true},
        {"ArcSin(5e-8)", ArcSin, 5e-8, 5e-8, true},
        {"ArcSin(1e-7), bound included", ArcSin, 1e-7, 1e-7, true},
        {"ArcSin(-1e-7)", ArcSin, -1e-7, -1e-7, true},
        {"ArcSin(0)", ArcSin, 0.0, 0.0, true},
        {"ArcSin(0.5)", ArcSin, 0.5, Pi / 6.0, false},
        {"ArcSin(-0.5)", ArcSin, -0.5, -Pi / 6.0, false},
        {"ArcCos(0)", ArcCos, 0.0, Pi / 2.0, true},
        {"ArcCos(1)", ArcCos, 1.0, 0.0, true},
        {"ArcCos(-1)", ArcCos, -1.0, Pi, true},
        {"ArcCos(-0.5)", ArcCos, -0.5, 2.0 * Pi / 3.0, false},
        {"ArcCos(0.5)", ArcCos, 0.5, Pi / 3.0, false},
        // 1/(x·x) overflows; the angle is still a right angle.
        {"ArcCos(1e-200)", ArcCos, 1e-200, Pi / 2.0, false},
    };
    for (const Winkelfall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.exakt)
            EXPECT_EQ(f.funktion(f.x), f.soll);
        else
            EXPECT_NEAR(f.funktion(f.x), f.soll, Eng);
    }
}

// Any argument beyond ±1, even the next double above 1, throws instead of being clamped.
TEST(InverseWinkel, ArcSinUndArcCosKlemmenNicht)
{
    EXPECT_THROW(ArcSin(1.5), GleitkommaFehler);
    EXPECT_THROW(ArcSin(-1.5), GleitkommaFehler);
    EXPECT_THROW(ArcSin(std::nextafter(1.0, 2.0)), GleitkommaFehler);
    EXPECT_THROW(ArcCos(1.0000001), GleitkommaFehler);
    EXPECT_THROW(ArcCos(-1.0000001), GleitkommaFehler);

    // The cosine of two parallel unit vectors can round to just above 1.
    TVektor n = Vektor(1, 1, 1);
    Normiere(n);
    ASSERT_GT(Skalarprodukt(n, n), 1.0);
    EXPECT_THROW(ArcCos(Skalarprodukt(n, n)), GleitkommaFehler);
}

// ArcTan2(0, 0) gives 0 rather than an error.
TEST(InverseWinkel, ArcTan2AnDenSonderstellen)
{
    struct Fall {
        double y, x, soll;
    };
    const Fall faelle[] = {
        {0, 0, 0},       {0, -1, Pi},      {0, 1, 0},
        {1, 0, Pi / 2},  {-1, 0, -Pi / 2}, {1, 1, Pi / 4},
        {-1, -1, -3 * Pi / 4}, {1, -1, 3 * Pi / 4}, {-1, 1, -Pi / 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "ArcTan2(" << f.y << ", " << f.x << ")");
        EXPECT_NEAR(ArcTan2(f.y, f.x), f.soll, Eng);
    }
    // The axes come from the exact branches.
    EXPECT_EQ(ArcTan2(0, -1), Pi);
    EXPECT_EQ(ArcTan2(-1, 0), -Pi / 2);
}

// Each quadrant gets one point with |y| < |x| and one with |y| > |x|, checked against std::atan2.
TEST(InverseWinkel, ArcTan2InAllenAchtOktanten)
{
    // Both branches of the magnitude comparison, in every quadrant.
    const double punkte[][2] = {{1, 3}, {3, 1}, {3, -1}, {1, -3}, {-1, -3}, {-3, -1}, {-3, 1}, {-1, 3}};
    for (const auto& p : punkte) {
        SCOPED_TRACE(testing::Message() << "ArcTan2(" << p[0] << ", " << p[1] << ")");
        EXPECT_NEAR(ArcTan2(p[0], p[1]), std::atan2(p[0], p[1]), Eng);
    }
}

// The first field is Betrag: (3, 4, 12) has length 13.
TEST(Vektor, SetztBetragAusDenKomponenten)
{
    EXPECT_TRUE(GleicherVektor(Vektor(3, 4, 12), TVektor{13, 3, 4, 12}));
    EXPECT_TRUE(GleicherVektor(Vektor(0, 0, 0), TVektor{0, 0, 0, 0}));
}

// {2, 3, 4, 0} has Betrag 2 and components (3, 4, 0), which are halved while Betrag becomes 1. A
// zero vector keeps its zero components and also gets Betrag 1.
TEST(Normiere, TeiltDurchDenGespeichertenBetrag)
{
    TVektor veraltet{2, 3, 4, 0};
    Normiere(veraltet);
    EXPECT_TRUE(GleicherVektor(veraltet, TVektor{1, 1.5, 2, 0}));

    TVektor null{0, 0, 0, 0};
    Normiere(null);
    EXPECT_TRUE(GleicherVektor(null, TVektor{1, 0, 0, 0}));

    // Components with a zero or negative Betrag stay as they are.
    TVektor nullBetrag{0, 3, 4, 0};
    Normiere(nullBetrag);
    EXPECT_TRUE(GleicherVektor(nullBetrag, TVektor{1, 3, 4, 0}));
    TVektor negativ{-2, 3, 4, 0};
    Normiere(negativ);
    EXPECT_TRUE(GleicherVektor(negativ, TVektor{1, 3, 4, 0}));
}

// Components are multiplied by the factor, and Betrag becomes the absolute value of Betrag ×
// factor. So 5 × −2 gives 10, and −2 × 0.5 gives 1.
TEST(Skaliere, MultipliziertBetragOhneNachzumessen)
{
    TVektor v{5, 3, 4, 0};
    Skaliere(v, -2);
    EXPECT_TRUE(GleicherVektor(v, TVektor{10, -6, -8, 0}));

    TVektor veraltet{2, 3, 4, 0};
    Skaliere(veraltet, 3);
    EXPECT_TRUE(GleicherVektor(veraltet, TVektor{6, 9, 12, 0}));

    TVektor negativerBetrag{-2, 1, 0, 0};
    Skaliere(negativerBetrag, 0.5);
    EXPECT_TRUE(GleicherVektor(negativerBetrag, TVektor{1, 0.5, 0, 0}));
}

// The inputs are (3, 0, 0) and (0, 4, 0) with wrong lengths 99 and −7. Their sum has length 5, and
// their cross product is (0, 0, 12) with length 12.
TEST(Betrag, WirdVonAllenBildendenOperationenNeuBerechnet)
{
    // Stale lengths on the inputs must not leak into the results.
    const TVektor a{99, 3, 0, 0};
    const TVektor b{-7, 0, 4, 0};
    EXPECT_TRUE(GleicherVektor(Addiere(a, b), TVektor{5, 3, 4, 0}));
    EXPECT_TRUE(GleicherVektor(Subtrahiere(a, b), TVektor{5, 3, -4, 0}));
    EXPECT_TRUE(GleicherVektor(Kreuzprodukt(a, b), TVektor{12, 0, 0, 12}));

    TVektor v{99, 3, 4, 0};
    MatrixMalVektor(DrehmatrixZ(0), v);
    EXPECT_TRUE(GleicherVektor(v, TVektor{5, 3, 4, 0}));

    // The dot product ignores Betrag: 1·4 + 2·5 + 3·6 = 32.
    EXPECT_EQ(Skalarprodukt(TVektor{99, 1, 2, 3}, TVektor{-7, 4, 5, 6}), 32.0);
}

TEST(Kreuzprodukt, RechtshaendigeBasis)
{
    const TVektor ex = Vektor(1, 0, 0), ey = Vektor(0, 1, 0), ez = Vektor(0, 0, 1);
    EXPECT_TRUE(GleicherVektor(Kreuzprodukt(ex, ey), ez));
    EXPECT_TRUE(GleicherVektor(Kreuzprodukt(ey, ez), ex));
    EXPECT_TRUE(GleicherVektor(Kreuzprodukt(ez, ex), ey));
    EXPECT_TRUE(GleicherVektor(Kreuzprodukt(Vektor(1, 2, 3), Vektor(4, 5, 6)), Vektor(-3, 6, -3)));
}

TEST(Aliasing, ErgebnisDarfEineEingabeSein)
{
    // (1, 2, 2) doubled is (2, 4, 4), with its length 6 computed afresh.
    TVektor a = Vektor(1, 2, 2);
    a = Addiere(a, a);
    EXPECT_TRUE(GleicherVektor(a, TVektor{6, 2, 4, 4}));

    TVektor b = Vektor(1, 2, 3);
    b = Subtrahiere(b, b);
    EXPECT_TRUE(GleicherVektor(b, TVektor{0, 0, 0, 0}));

    TVektor c = Vektor(1, 2, 3);
    c = Kreuzprodukt(c, Vektor(4, 5, 6));
    EXPECT_TRUE(GleicherVektor(c, Vektor(-3, 6, -3)));

    // All three sums come from the entry values of v.
    const TMatrix3 m{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    // Each row sum uses the old v = (1, 1, 1): 1+2+3, 4+5+6, 7+8+9. Had v changed in place during
    // the sums, the later rows would differ.
    TVektor v = Vektor(1, 1, 1);
    MatrixMalVektor(m, v);
    EXPECT_TRUE(GleicherVektor(v, Vektor(6, 15, 24)));
}

void ErwarteGleicheMatrix(const TMatrix3& ist, const TMatrix3& soll, double toleranz = 0.0)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(ist.M[i][j], soll.M[i][j], toleranz) << "row " << i << ", column " << j;
}

// Entry (0, 0) is 1·2 + 2·1 + 3·0 = 4.
TEST(MatrixMalMatrix, ZeileMalSpalte)
{
    const TMatrix3 a{{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
    const TMatrix3 b{{{2, 0, 1}, {1, 3, 0}, {0, 1, 4}}};
    ErwarteGleicheMatrix(MatrixMalMatrix(a, b), TMatrix3{{{4, 9, 13}, {13, 21, 28}, {22, 34, 47}}});
}

// The result must match the fresh product exactly (tolerance 0), whether it is written into the
// first input, the second, or both.
TEST(MatrixMalMatrix, ErgebnisInEineDerEingaben)
{
    const TMatrix3 a = MatrixMalMatrix(DrehmatrixX(0.3), TMatrix3{{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}});
    const TMatrix3 b = MatrixMalMatrix(DrehmatrixZ(-1.1), DrehmatrixY(0.7));
    const TMatrix3 frisch = MatrixMalMatrix(a, b);

    TMatrix3 inA = a;
    inA = MatrixMalMatrix(inA, b);
    ErwarteGleicheMatrix(inA, frisch);

    TMatrix3 inB = b;
    inB = MatrixMalMatrix(a, inB);
    ErwarteGleicheMatrix(inB, frisch);

    TMatrix3 quadrat = a;
    quadrat = MatrixMalMatrix(quadrat, quadrat);
    ErwarteGleicheMatrix(quadrat, MatrixMalMatrix(a, a));
}

// A positive quarter turn carries each axis to the next one in cyclic order x → y → z → x, which
// is right-handed.
TEST(Drehmatrix, ViertelumdrehungenSindRechtshaendig)
{
    struct Fall {
        const char* name;
        TMatrix3 (*drehung)(double);
        TVektor von, nach;
    };
    const Fall faelle[] = {
        {"Z: x to y", DrehmatrixZ, Vektor(1, 0, 0), Vektor(0, 1, 0)},
        {"Z: y to -x", DrehmatrixZ, Vektor(0, 1, 0), Vektor(-1, 0, 0)},
        {"Z: z stays", DrehmatrixZ, Vektor(0, 0, 1), Vektor(0, 0, 1)},
        {"X: y to z", DrehmatrixX, Vektor(0, 1, 0), Vektor(0, 0, 1)},
        {"X: z to -y", DrehmatrixX, Vektor(0, 0, 1), Vektor(0, -1, 0)},
        {"X: x stays", DrehmatrixX, Vektor(1, 0, 0), Vektor(1, 0, 0)},
        {"Y: z to x", DrehmatrixY, Vektor(0, 0, 1), Vektor(1, 0, 0)},
        {"Y: x to -z", DrehmatrixY, Vektor(1, 0, 0), Vektor(0, 0, -1)},
        {"Y: y stays", DrehmatrixY, Vektor(0, 1, 0), Vektor(0, 1, 0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TVektor v = f.von;
        MatrixMalVektor(f.drehung(Pi / 2), v);
        EXPECT_TRUE(GleicherVektor(v, f.nach, Eng));
    }
}

TEST(Drehmatrix, ProduktZYXDrehtErstUmXDannYDannZ)
{
    // Quarter turns about x, then y, then z: x -> x -> -z -> -z, y -> z -> x -> y, z -> -y -> -y -> x.
    const TMatrix3 zy = MatrixMalMatrix(DrehmatrixZ(Pi / 2), DrehmatrixY(Pi / 2));
    const TMatrix3 zyx = MatrixMalMatrix(zy, DrehmatrixX(Pi / 2));
    ErwarteGleicheMatrix(zyx, TMatrix3{{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}}, Eng);

    // General angles: the product equals the three turns applied one after another.
    const double wx = 0.4, wy = -1.3, wz = 2.2;
    // In the product Z·Y·X, the X turn is applied to a vector first, as the step-by-step calls
    // below show.
    const TMatrix3 r = MatrixMalMatrix(MatrixMalMatrix(DrehmatrixZ(wz), DrehmatrixY(wy)), DrehmatrixX(wx));
    TVektor aufEinmal = Vektor(1, -2, 3);
    MatrixMalVektor(r, aufEinmal);
    TVektor schrittweise = Vektor(1, -2, 3);
    MatrixMalVektor(DrehmatrixX(wx), schrittweise);
    MatrixMalVektor(DrehmatrixY(wy), schrittweise);
    MatrixMalVektor(DrehmatrixZ(wz), schrittweise);
    EXPECT_TRUE(GleicherVektor(aufEinmal, schrittweise, 1e-14));
    // A rotation keeps the length √14 of (1, −2, 3), and MatrixMalVektor stores it again in
    // Betrag.
    EXPECT_NEAR(aufEinmal.Betrag, std::sqrt(14.0), 1e-14);
}

} // namespace
} // namespace lk::geometrie
