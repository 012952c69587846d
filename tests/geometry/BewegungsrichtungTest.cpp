#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Bewegungsrichtung.h"

namespace lk::geometrie {
namespace {

constexpr double Grad = 3.14159265358979323846 / 180;

// Spherical coordinates as a textbook writes them, with the elevation measured
// from the plane: v = β (cos e cos a, cos e sin a, sin e).
TEST(Bewegungsrichtung, SpeedAndAnglesAreSphericalCoordinates)
{
    struct Fall {
        double Beta, Azimut, Elevation;
    };
    for (const Fall f : {Fall{0.9, 180, 0}, Fall{0.5, 90, 0}, Fall{0.99, -135, 30}, Fall{0.3, 45, -60},
                         Fall{0.6, 0, 90}}) {
        SCOPED_TRACE(f.Azimut);
        const TVektor v = GeschwindigkeitAus(f.Beta, {f.Azimut, f.Elevation});
        EXPECT_NEAR(v.X, f.Beta * std::cos(f.Elevation * Grad) * std::cos(f.Azimut * Grad), 1e-15);
        EXPECT_NEAR(v.Y, f.Beta * std::cos(f.Elevation * Grad) * std::sin(f.Azimut * Grad), 1e-15);
        EXPECT_NEAR(v.Z, f.Beta * std::sin(f.Elevation * Grad), 1e-15);
        EXPECT_NEAR(v.Betrag, f.Beta, 1e-15);
        const Bewegungsrichtung zurueck = RichtungVon(v, {});
        EXPECT_NEAR(zurueck.Elevation, f.Elevation, 1e-9);
        if (std::abs(f.Elevation) < 90) {
            EXPECT_NEAR(zurueck.Azimut, f.Azimut, 1e-9);
        }
    }
}

// At rest there is no direction: the one set before stays, so that β back from 0
// flies the same way again.
TEST(Bewegungsrichtung, RestKeepsTheDirectionSetBefore)
{
    const Bewegungsrichtung bisher{-30, 12};
    const Bewegungsrichtung r = RichtungVon(Vektor(0, 0, 0), bisher);
    EXPECT_EQ(r.Azimut, -30);
    EXPECT_EQ(r.Elevation, 12);
}

} // namespace
} // namespace lk::geometrie
