#pragma once
// Smooth key frames of a flight: between a key frame and a later one marked
// smooth, the velocity changes with its rapidity vector linear in time (along a
// fixed direction: the speed linear in rapidity, the way a constant proper
// acceleration changes it) and the portrait's position linearly; every other key
// changes when the later key frame is reached, as in any flight.

#include "Parameterdatei.h"

namespace lk {

struct Flug;

// The answers a fraction anteil (0 to 1) of the way from von to nach. Keys
// neither sets take the dialogue's defaults for the ramp, as drawing would.
Antworten Rampe(const Antworten& von, const Antworten& nach, double anteil);

// Records a change of the velocity at zeit (seconds) as a ramp: a key frame
// dauer seconds before (no earlier than the last one) holding the velocity it
// had, then the change as a smooth key frame, so a preset key recorded plays
// back as a drive rather than a jump. vorher: the answers before the change.
void RampeAufnehmen(Flug& flug, double zeit, const Antworten& vorher, const Antworten& geaendert, double dauer);

} // namespace lk
