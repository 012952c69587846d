#include "Bewegungsrichtung.h"

#include <algorithm>

namespace lk::geometrie {

Bewegungsrichtung RichtungVon(const TVektor& v, Bewegungsrichtung bisher)
{
    if (!(v.Betrag > 0))
        return bisher;
    // The quotient may pass ±1 by a rounding step when the motion is vertical.
    return {std::atan2(v.Y, v.X) * 180 / Pi, std::asin(std::clamp(v.Z / v.Betrag, -1.0, 1.0)) * 180 / Pi};
}

TVektor GeschwindigkeitAus(double betrag, Bewegungsrichtung richtung)
{
    const double az = richtung.Azimut * Pi / 180, el = richtung.Elevation * Pi / 180;
    return Vektor(betrag * std::cos(el) * std::cos(az), betrag * std::cos(el) * std::sin(az), betrag * std::sin(el));
}

} // namespace lk::geometrie
