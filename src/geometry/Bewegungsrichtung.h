#pragma once
// A velocity as a speed and a direction: the azimuth in the floor's plane from
// +x towards +y and the elevation above that plane, in degrees, as a teacher sets
// them. The portrait stands on −x, so an azimuth of 180° flies towards it.

#include "geometry/Vektor.h"

namespace lk::geometrie {

struct Bewegungsrichtung {
    double Azimut = 180;  // degrees
    double Elevation = 0; // degrees
};

// The direction of v; at rest it has none, and the one given stays, so that a
// speed set to 0 and back keeps its direction.
Bewegungsrichtung RichtungVon(const TVektor& v, Bewegungsrichtung bisher);

// The velocity of that speed in that direction.
TVektor GeschwindigkeitAus(double betrag, Bewegungsrichtung richtung);

} // namespace lk::geometrie
