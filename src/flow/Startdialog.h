#pragma once
// The start dialogue: what "Start" runs. Asks for every parameter in a fixed
// order, shows the group headings in the status panel, then sets up the scene.

#include "kernel/Oberflaeche.h"
#include "Programm.h"

namespace lk {

// Leaves BerechnungLaeuft true and the frame driver at the first frame's first
// row, so that the next tick starts it, with the key buffer emptied. When the scene cannot be
// set up the error reaches the caller, no calculation runs and the caption names
// no phase.
void Parametereingabe(Programm& p, Oberflaeche& fenster);

// A large single picture's name is tried when it is given, not after every row
// is drawn: throws the DateiFehler writing it would throw.
void BildnamePruefen(const Ablaufzustand& ablauf, const QString& bildname);

// What follows the answers, in the dialogue and in a run that takes them from
// keys, once their values are read: the scene set up, the frame driver started,
// no frames kept of an earlier calculation, the key buffer emptied.
void Rechnungsbeginn(Programm& p, const Oberflaeche& fenster);

} // namespace lk
