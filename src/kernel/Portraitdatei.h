#pragma once
// The portrait read from its file.

#include <QString>

#include "renderer/Portraitbild.h"

namespace lk {

// Reads and decodes the named BMP file (PortraitAusBytes). Throws DateiFehler
// naming the file and the reason when it cannot be read or decoded.
void LadePortrait(Portraitbild& bild, const QString& dateiname);

} // namespace lk
