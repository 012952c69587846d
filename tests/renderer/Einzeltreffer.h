#pragma once
// The row renderer's hit tests for a single ray. They are defined beside the row
// renderer, which works the same hits out a row at a time; only tests call them
// one ray at a time.

#include "geometry/Strahl.h"
#include "renderer/Szene.h"

namespace lk {

// The portrait's front face (1) or back face (2) as the light leaves it, for a ray
// from the aperture; sets trefferseite (0 for none).
geometrie::TTreffer PortraitTreffer(const geometrie::TStrahl& strahl, const geometrie::TQuader& quader,
                                    const geometrie::TVektor& u, bool relativistisch, bool kameraBewegt, double c,
                                    int& trefferseite);

// The floor hit with its chequer colour, for a ray from the aperture.
geometrie::TTreffer BodenTreffer(const Szene& s, const Bildlage& lage, const geometrie::TStrahl& strahl);

} // namespace lk
