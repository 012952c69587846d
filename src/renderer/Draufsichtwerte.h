#pragma once
// The floor from above at the picture's moment, measured in the camera's frame:
// metres, the aperture at the origin, x along the camera's axis (it looks along
// −x), y to the side. The moving bodies' lengths are contracted along the motion.
// The explorer's top view and the web page's draw these numbers.

#include <optional>

#include "Szene.h"

namespace lk {

struct Bodenpunkt {
    double X = 0;
    double Y = 0;
};

struct Draufsichtwerte {
    Bodenpunkt Portraitmitte;  // where the portrait stands
    Bodenpunkt Halbbreite;     // from its centre to its right edge, (0, half its width) at rest
    std::optional<Bodenpunkt> Lichtabgang;  // where its centre was when the light now arriving left it
    Bodenpunkt Geschwindigkeit;  // of whatever moves, x and y, multiples of c
    bool KameraBewegt = true;
    double Blickrichtung = 0;  // the optical axis's angle from +x, radians (π: along −x)
    double Halbwinkel = 0;     // half the horizontal field of view, radians
};

Draufsichtwerte DraufsichtwerteVon(const Szene& s, const Bildlage& lage, const Szenenwerte& e);

} // namespace lk
