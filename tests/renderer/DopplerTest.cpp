#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "errors/Fehler.h"
#include "renderer/Doppler.h"

namespace lk {
namespace {

using geometrie::TVektor;
using geometrie::Vektor;

double Gamma(double beta) { return 1.0 / std::sqrt(1.0 - beta * beta); }

TEST(Dopplerfaktor, RelativisticAndBothClassicalCases)
{
    // Portrait moving sideways at 0.6, light reaching the camera along (0.8, 0.6, 0).
    EXPECT_NEAR(Dopplerfaktor(Vektor(0.8, 0.6, 0), Vektor(0, 0.6, 0), true, false, 0.8), 0.8, 1e-15);
    // u·n = 0.5: the camera runs into the light, or the source follows its own waves.
    EXPECT_NEAR(Dopplerfaktor(Vektor(1, 0, 0), Vektor(0.5, 0, 0), false, true, 1.0), 1.0 / 1.5, 1e-15);
    EXPECT_NEAR(Dopplerfaktor(Vektor(1, 0, 0), Vektor(0.5, 0, 0), false, false, 1.0), 0.5, 1e-15);
}

// A unit direction at angle theta (degrees) to the unit vector e, turned about e by phi.
TVektor UnterWinkel(const TVektor& e, double theta, double phi)
{
    // Two unit vectors across e.
    TVektor a = std::fabs(e.X) < 0.9 ? Vektor(0, -e.Z, e.Y) : Vektor(-e.Z, 0, e.X);
    geometrie::Normiere(a);
    const TVektor b = geometrie::Kreuzprodukt(e, a);
    const double t = theta * geometrie::Pi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    return Vektor(c * e.X + s * (std::cos(phi) * a.X + std::sin(phi) * b.X),
                  c * e.Y + s * (std::cos(phi) * a.Y + std::sin(phi) * b.Y),
                  c * e.Z + s * (std::cos(phi) * a.Z + std::sin(phi) * b.Z));
}

TEST(Helligkeitsfaktor, RelativisticIsTheSearchlightLawDSquaredAtEveryAngle)
{
    // A slanted motion, so that every component of n takes part.
    TVektor e = Vektor(0.36, 0.48, 0.8);
    geometrie::Normiere(e);
    for (const double beta : {0.5, 0.9, 0.99}) {
        const double gamma = Gamma(beta);
        const TVektor u = Vektor(beta * e.X, beta * e.Y, beta * e.Z);
        for (double theta = 0.0; theta <= 150.0; theta += 7.5) {
            const TVektor n = UnterWinkel(e, theta, 0.7);
            // D = 1/(γ(1 − β cos θ)), θ the angle between the light's direction and the motion.
            const double d = 1.0 / (gamma * (1.0 - beta * std::cos(theta * geometrie::Pi / 180.0)));
            const double faktor = Helligkeitsfaktor({u, gamma, true}, n);
            EXPECT_NEAR(faktor / (d * d), 1.0, 1e-12) << "beta " << beta << ", theta " << theta;
            EXPECT_GT(faktor, 0.0);
        }
    }
}

// The chain of the classical factor: the angle against the plane across the motion,
// ψ = 90° − θ, aberrated the Galilean way, b = ψ − arcsin(β cos ψ), then the solid
// angle and the arrival rate, C³(1 + T²)^1.5 / (1 + β sin b) with C = cos b and
// T = (sin b + β)/C.
double KlassischeKette(double beta, double theta)
{
    const double psi = (90.0 - theta) * geometrie::Pi / 180.0;
    const double b = psi - std::asin(beta * std::cos(psi));
    const double c = std::cos(b), s = std::sin(b);
    const double t = (s + beta) / c;
    return c * c * c * std::pow(1.0 + t * t, 1.5) / (1.0 + beta * s);
}

TEST(Helligkeitsfaktor, ClassicalFollowsTheGalileanAberrationChain)
{
    const TVektor e = Vektor(0, 1, 0);
    for (const double beta : {0.3, 0.6, 0.9})
        for (double theta = 7.5; theta <= 172.5; theta += 7.5) {
            const TVektor u = Vektor(0, beta, 0);
            const double faktor = Helligkeitsfaktor({u, 1.0, false}, UnterWinkel(e, theta, 0.0));
            EXPECT_NEAR(faktor / KlassischeKette(beta, theta), 1.0, 1e-9) << "beta " << beta << ", theta " << theta;
        }
}

TEST(Helligkeitsfaktor, WorkedFactorsAlongAcrossAndAgainstTheMotion)
{
    struct Fall {
        const char* Name;
        TVektor N, U;
        double Gamma;
        bool Relativistisch;
        double Faktor;
    };
    const Fall faelle[] = {
        {"0.9, along u: γ²(1 + β)²", Vektor(1, 0, 0), Vektor(0.9, 0, 0), Gamma(0.9), true, 19.0},
        {"0.9, against u", Vektor(-1, 0, 0), Vektor(0.9, 0, 0), Gamma(0.9), true, 1.0 / 19.0},
        {"0.6, across u: 1/γ²", Vektor(0, 1, 0), Vektor(0.6, 0, 0), Gamma(0.6), true, 0.64},
        {"classical 0.6, across u", Vektor(0, 1, 0), Vektor(0.6, 0, 0), 1.0, false, 0.8},
        {"classical 0.6, along u", Vektor(1, 0, 0), Vektor(0.6, 0, 0), 1.0, false, 2.56},
        {"at rest", Vektor(0, 0, 1), Vektor(0, 0, 0), 1.0, true, 1.0},
        {"classical at rest", Vektor(0, 0, 1), Vektor(0, 0, 0), 1.0, false, 1.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Helligkeitsfaktor({f.U, f.Gamma, f.Relativistisch}, f.N), f.Faktor, 1e-12) << f.Name;
}

TEST(Helligkeitsfaktor, ParallelVectorsWhoseCosineRoundsAboveOneStillGiveAFactor)
{
    TVektor n = Vektor(1, 1, 1);
    geometrie::Normiere(n);
    const TVektor u = Vektor(0.09, 0.09, 0.09);
    ASSERT_GT(geometrie::Skalarprodukt(u, n) / u.Betrag, 1.0) << "the fixture no longer shows the rounding";
    const double beta = u.Betrag;
    EXPECT_NEAR(Helligkeitsfaktor({u, 1.0, false}, n), (1 + beta) * (1 + beta), 1e-12);
}

TEST(HelligkeitSkalieren, LimitedTo255OnlyWithoutDoppler)
{
    EXPECT_EQ(HelligkeitSkalieren(40, 19.0, false), 95);
    EXPECT_EQ(HelligkeitSkalieren(40, 60.0, false), 255);
    EXPECT_EQ(HelligkeitSkalieren(40, 60.0, true), 300);
    EXPECT_EQ(HelligkeitSkalieren(1, 4.0, false), 0);  // 0.5, to even
    EXPECT_EQ(HelligkeitSkalieren(3, 4.0, false), 2);  // 1.5, to even
}

TEST(HelligkeitSkalieren, InfiniteAndHugeFactorsStillGiveAColourNumber)
{
    const double unendlich = std::numeric_limits<double>::infinity();
    // Classically faster than light, w = √(1 − β² sin² θ) reaches 0 (the factor ∞) and turns imaginary (NaN).
    const struct {
        int C;
        double I;
        bool Doppler;
        int Ergebnis;
    } faelle[] = {
        {0, unendlich, false, 0},  // 0·∞: black stays black
        {0, unendlich, true, 0},
        {40, unendlich, false, 255},
        {40, unendlich, true, INT_MAX},
        {40, -1e300, true, INT_MIN},  // beyond the speed of light the factor can turn negative
        {40, std::nan(""), true, 0},  // no light arrives at all
    };
    for (const auto& f : faelle)
        EXPECT_EQ(HelligkeitSkalieren(f.C, f.I, f.Doppler), f.Ergebnis) << f.C << " " << f.I << " " << f.Doppler;
}

TEST(Farbverschiebung, ColourThroughTheWavelengthScaleGreyByDivision)
{
    struct Fall {
        const char* Name;
        int C;
        double D;
        bool Schwarzweiss, KameraBewegt;
        int Ergebnis;
    };
    const Fall faelle[] = {
        {"40 to 354.2 nm, below the scale", 40, 0.8, false, true, 0},
        {"40 to 531.3 nm", 40, 1.2, false, true, 96},
        {"252 unshifted", 252, 1.0, false, true, 252},
        {"254 maps above 252", 254, 1.0, false, true, 0},
        {"black and white", 40, 0.8, true, true, 50},
        {"black and white, limited", 40, 0.1, true, true, 255},
        {"white stays", 63, 0.5, false, true, 63},
        {"black stays", 0, 0.5, true, true, 0},
        {"floor resting with the camera", 110, 0.5, false, false, 110},
        {"squares resting with the camera", 100, 0.5, true, false, 100},
        {"floor moving with the world", 110, 2.0, true, true, 55},
        {"squares moving with the world", 100, 1.2, false, true, 168},  // 536.9 nm -> 644.2 nm
    };
    for (const Fall& f : faelle) {
        const Farbverschiebungsdaten d{f.D, f.Schwarzweiss, f.KameraBewegt, 110, 100};
        EXPECT_EQ(Farbverschiebung(f.C, d), f.Ergebnis) << f.Name;
    }
}

TEST(Wellenlaenge, LinearScaleFrom380To780)
{
    EXPECT_DOUBLE_EQ(FarbeZuWellenlaenge(0), 380.0);
    EXPECT_DOUBLE_EQ(FarbeZuWellenlaenge(255), 780.0);
    EXPECT_DOUBLE_EQ(DopplerWellenlaenge(500.0, 1.2), 600.0);
    EXPECT_EQ(WellenlaengeZuFarbe(379.0), 0);
    EXPECT_EQ(WellenlaengeZuFarbe(380.0 + 128 * 400.0 / 255.0), 128);
    EXPECT_EQ(WellenlaengeZuFarbe(1e300), 0);
}

TEST(Lorentzwurzel, SpeedsOfLightOrMoreAreRefusedWithTheirName)
{
    EXPECT_DOUBLE_EQ(Lorentzwurzel(0.6, "v"), 0.8);
    EXPECT_DOUBLE_EQ(Lorentzwurzel(-0.6, "v"), 0.8);
    for (const double v : {1.0, -1.0, 1.5}) {
        try {
            Lorentzwurzel(v, "camera velocity x");
            ADD_FAILURE() << v << " accepted";
        } catch (const GleitkommaFehler& e) {
            EXPECT_NE(std::string(e.what()).find("camera velocity x"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace lk
