#pragma once
// The start of a calculation on the drawing kernel: the portrait read from its
// file, the window cleared, the ramp palette, the scene made from the values for
// the window's layout, the picture's border and the kernel's film mapping.

#include "kernel/Oberflaeche.h"
#include "kernel/Zeichenkern.h"
#include "renderer/Szene.h"

namespace lk {

// Where the portrait the values show is read from: vestrand.bmp for the
// relativistic picture's, karmino.bmp for the classical one's.
QString Portraitdatei(const Szenenwerte& p);

// Throws DateiFehler when the portrait cannot be read, GleitkommaFehler for a
// window too small for the picture or a speed of light or more (the border is
// drawn then).
void SzeneAufbauen(Szene& s, const Szenenwerte& p, Zeichenkern& k, Portraitbild& bild, const Oberflaeche& fenster);

} // namespace lk
