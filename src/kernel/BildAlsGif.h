#pragma once
// Writes a rectangle of the drawing surface as a GIF file with the current palette.

#include <QString>

#include "export/Gif.h"
#include "Zeichenkern.h"

namespace lk {

// Colour table from QuadTabelle, pixels read back with LiesPunkt.
void BildAlsGif(Zeichenkern& k, gif::GifSchreiber& s, const QString& name, int links, int oben, int rechts,
                int unten);

} // namespace lk
