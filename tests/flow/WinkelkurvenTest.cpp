// The plots' values against the textbook formulas, written out here.

#include <gtest/gtest.h>

#include <cmath>

#include "flow/Winkelkurven.h"

namespace lk::test {
namespace {

constexpr double Grad = 180.0 / 3.14159265358979323846;

TEST(Winkelkurven, RelativisticCurvesAreTheTextbooks)
{
    for (double beta : {0.0, 0.3, 0.9, 0.999})
        for (double theta : {0.0, 30.0, 90.0, 135.0, 180.0})
            for (bool kameraBewegt : {true, false}) {
                const Kurvenlage lage{beta, kameraBewegt, true};
                const double c = std::cos(theta / Grad);
                const double gamma = 1 / std::sqrt(1 - beta * beta);
                const double d = 1 / (gamma * (1 - beta * c));  // D = 1/(γ(1 − β cos θ))
                // cos θ′ = (cos θ − β)/(1 − β cos θ): the direction in the rest frame.
                const double aberration = std::acos((c - beta) / (1 - beta * c)) * Grad - theta;
                EXPECT_NEAR(Kurvenwert(Kurvengroesse::Dopplerfaktor, lage, theta) / d, 1, 1e-12) << beta << " " << theta;
                EXPECT_NEAR(Kurvenwert(Kurvengroesse::Wellenlaengenverhaeltnis, lage, theta) * d, 1, 1e-12);
                EXPECT_NEAR(Kurvenwert(Kurvengroesse::Helligkeitsfaktor, lage, theta) / (d * d), 1, 1e-12);
                EXPECT_NEAR(Kurvenwert(Kurvengroesse::Aberration, lage, theta), aberration, 1e-6) << beta << " " << theta;
            }
}

// Classically it matters who moves: a moving camera runs into the light's waves
// (D = 1 + β cos θ), a moving source squeezes them (D = 1/(1 − β cos θ)).
TEST(Winkelkurven, ClassicalCurvesAreGalileos)
{
    for (double beta : {0.3, 0.9})
        for (double theta : {0.0, 60.0, 90.0, 150.0}) {
            const double c = std::cos(theta / Grad), s = std::sin(theta / Grad);
            const Kurvenlage kamera{beta, true, false};
            const Kurvenlage quelle{beta, false, false};
            EXPECT_NEAR(Kurvenwert(Kurvengroesse::Dopplerfaktor, kamera, theta), 1 + beta * c, 1e-12);
            EXPECT_NEAR(Kurvenwert(Kurvengroesse::Dopplerfaktor, quelle, theta), 1 / (1 - beta * c), 1e-12);
            // Brightness (βμ + w)²/w with w = √(1 − β² sin² θ), whoever moves.
            const double w = std::sqrt(1 - beta * beta * s * s);
            EXPECT_NEAR(Kurvenwert(Kurvengroesse::Helligkeitsfaktor, kamera, theta), (beta * c + w) * (beta * c + w) / w,
                        1e-12);
            // Galilean aberration (to 1e-5°: acos near 1 is ill-conditioned): the light's speed in the moving camera's frame is x = β cos θ + w,
            // so cos θ′ = x cos θ − β; from a moving source cos θ′ = (cos θ − β)/|n − u|.
            EXPECT_NEAR(Kurvenwert(Kurvengroesse::Aberration, kamera, theta),
                        std::acos((beta * c + w) * c - beta) * Grad - theta, 1e-5);
            EXPECT_NEAR(Kurvenwert(Kurvengroesse::Aberration, quelle, theta),
                        std::acos((c - beta) / std::sqrt(1 - 2 * beta * c + beta * beta)) * Grad - theta, 1e-5);
        }
}

} // namespace
} // namespace lk::test
