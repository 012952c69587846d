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

TEST(Intensitaet, WorkedFactorsAlongAcrossAndAgainstTheMotion)
{
    struct Fall {
        const char* Name;
        TVektor N, U;
        double Gamma;
        double I;
    };
    const Fall faelle[] = {
        {"0.9, along u", Vektor(1, 0, 0), Vektor(0.9, 0, 0), Gamma(0.9), 19.0},
        {"0.9, against u", Vektor(-1, 0, 0), Vektor(0.9, 0, 0), Gamma(0.9), 1.0 / 19.0},
        {"0.6, across u", Vektor(0, 1, 0), Vektor(0.6, 0, 0), Gamma(0.6), 0.2991},
        {"classical 0.6, across u", Vektor(0, 1, 0), Vektor(0.6, 0, 0), 1.0, 0.8},
        {"classical 0.6, along u", Vektor(1, 0, 0), Vektor(0.6, 0, 0), 1.0, 2.56},
        {"at rest", Vektor(0, 0, 1), Vektor(0, 0, 0), 1.0, 1.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Intensitaet(f.N, f.U, f.Gamma), f.I, 1e-4) << f.Name;

    EXPECT_NEAR(Aberrationswinkel(0.0, Gamma(0.6), 0.6), -69.636, 1e-3);
}

TEST(Intensitaet, UndefinedAberrationDrawsBlack)
{
    // psi = -80 at 0.6: s = -1.0131 has no arc sine.
    EXPECT_EQ(Aberrationswinkel(-80.0, Gamma(0.6), 0.6), 91.0);
    EXPECT_EQ(Intensitaetsfaktor(0.6, 91.0, Gamma(0.6)), 0.0);
}

TEST(Intensitaet, ParallelVectorsWhoseCosineRoundsAboveOneStillGiveAFactor)
{
    TVektor n = Vektor(1, 1, 1);
    geometrie::Normiere(n);
    const TVektor u = Vektor(0.09, 0.09, 0.09);
    ASSERT_GT(geometrie::Skalarprodukt(u, n) / u.Betrag, 1.0) << "the fixture no longer shows the rounding";
    const double g = Gamma(u.Betrag);
    EXPECT_NEAR(Intensitaet(n, u, g), g * g * (1 + u.Betrag) * (1 + u.Betrag), 1e-9);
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
    // A classical portrait moving at the speed of light, its light arriving square to the motion.
    ASSERT_EQ(Intensitaet(Vektor(1, 0, 0), Vektor(0, 1, 0), 1.0), unendlich) << "the fixture no longer reaches it";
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
    };
    for (const auto& f : faelle)
        EXPECT_EQ(HelligkeitSkalieren(f.C, f.I, f.Doppler), f.Ergebnis) << f.C << " " << f.I << " " << f.Doppler;
}

// Cosines between light and motion for a sweep: evenly spread, and crowded where the
// angle path has its edges: parallel and antiparallel, square to the motion, and where
// the aberrated sine passes 0 and ±1.
std::vector<double> Kosinusse(double gammaQuadratBeta)
{
    std::vector<double> k;
    for (int i = -2000; i <= 2000; ++i)
        k.push_back(i / 2000.0);
    const double g = gammaQuadratBeta;
    const double sinusNull = (-1.0 + std::sqrt(1.0 + 4.0 * g * g)) / (2.0 * g);
    const double sinusEins = (-1.0 + std::sqrt(1.0 + 4.0 * g * (g + 1.0))) / (2.0 * g);
    for (double e = 1.0; e <= 17.0; e += 0.25) {
        const double d = std::pow(10.0, -e);
        for (const double rand : {1.0, -1.0, sinusNull, sinusEins, -sinusEins})
            for (const double seite : {1.0, -1.0})
                k.push_back(std::clamp(rand + seite * d, -1.0, 1.0));
    }
    for (double e = 1.0; e <= 300.0; e += 7.0)
        for (const double seite : {1.0, -1.0})
            k.push_back(seite * std::pow(10.0, -e));
    return k;
}

TEST(Helligkeit, EqualsTheAnglePathForEveryColourAndDirection)
{
    // A slanted motion, so that every component of n takes part.
    const double ux = 0.36, uy = 0.48, uz = 0.8;
    const double px = 0.8 / std::hypot(0.8, 0.36), pz = -0.36 / std::hypot(0.8, 0.36);
    for (const bool relativistisch : {true, false}) {
        for (const double beta : {0.001, 0.1, 0.3, 0.5, 0.6, 0.8, 0.9, 0.95, 0.99, 0.999}) {
            const double gamma = relativistisch ? Gamma(beta) : 1.0;
            const TVektor u = Vektor(beta * ux, beta * uy, beta * uz);
            const Helligkeitsformel h = HelligkeitsformelFuer(u, gamma);
            int abweichend = 0;
            for (const double k : Kosinusse(gamma * gamma * beta)) {
                const double q = std::sqrt((1.0 - k) * (1.0 + k));
                const TVektor n = Vektor(k * ux + q * px, k * uy, k * uz + q * pz);
                const double intensitaet = Intensitaet(n, u, gamma);
                for (const bool doppler : {true, false})
                    for (int c = 0; c < 256; ++c)
                        if (Helligkeit(h, c, n, doppler) != HelligkeitSkalieren(c, intensitaet, doppler) &&
                            ++abweichend <= 3)
                            ADD_FAILURE() << "beta " << beta << (relativistisch ? "" : " classical") << ", cosine "
                                          << k << ", colour " << c << ", Doppler " << doppler;
            }
            EXPECT_EQ(abweichend, 0) << "beta " << beta << (relativistisch ? "" : " classical");
        }
    }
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
