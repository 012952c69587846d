#pragma once
// The start dialogue: what "Start" runs. Asks for every parameter in a fixed
// order, shows the group headings in the status panel, then sets up the scene.

#include "kernel/Oberflaeche.h"
#include "Programm.h"

namespace lk {

// Leaves BerechnungLaeuft true and Bildzeile at BildOben, so that the next tick
// starts the first frame, with the key buffer emptied. When the scene cannot be
// set up the error reaches the caller, no calculation runs and the caption names
// no phase.
void Parametereingabe(Programm& p, Oberflaeche& fenster);

} // namespace lk
