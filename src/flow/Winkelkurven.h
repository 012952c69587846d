#pragma once
// What the motion makes of light against the viewing angle θ, for a plot: the
// Doppler factor, the wavelength ratio, the brightness factor and the aberration
// angle, relativistic or classical, worked out by the renderer's own functions.
//
// θ is the angle, in the camera's frame, between the direction the camera looks
// in and its motion relative to what it sees: 0° straight ahead, 180° behind.

#include <optional>

#include "renderer/Strahlprobe.h"

namespace lk {

enum class Kurvengroesse {
    Dopplerfaktor,            // D = ν received / ν sent
    Wellenlaengenverhaeltnis, // λ received / λ sent = 1/D
    Helligkeitsfaktor,        // relativistically D²
    Aberration,               // degrees between the direction in the camera's frame and in the rest frame
};

struct Kurvenlage {
    double Beta = 0;          // relative speed, below 1
    bool KameraBewegt = true; // matters classically only: who moves through the light's medium
    bool Relativistisch = true;
};

// The value at θ degrees.
double Kurvenwert(Kurvengroesse groesse, const Kurvenlage& lage, double theta);

// θ of a probed pixel: from its direction and the velocity of what it hit; none
// where nothing moving was hit.
std::optional<double> Blickwinkel(const Strahlprobe& probe);

} // namespace lk
