#pragma once
// Writes a rectangle of the drawing surface as a GIF file with the current palette,
// and yields what such a file holds: its colour table and its colour numbers.

#include <QString>
#include <atomic>
#include <cstdint>
#include <vector>

#include "export/Gif.h"
#include "Zeichenkern.h"

namespace lk {

// Colour table from QuadTabelle, pixels as LiesPunkt reads them.
// Throws std::invalid_argument for a rectangle the file refuses (before any file
// is touched) and DateiFehler naming the file for one it cannot write; halt ends
// a wait for a named pipe's reader.
void BildAlsGif(Zeichenkern& k, const QString& name, int links, int oben, int rechts, int unten,
                const std::atomic<bool>* halt = nullptr);

// The palette as a GIF colour table: the bitmap-order copy turned to red, green, blue.
gif::Farbtabelle GifFarbtabelle(const Palette& farben);

// The colour numbers of the rectangle exactly as BildAlsGif writes them, row by
// row. Throws std::invalid_argument for a rectangle the file refuses: empty,
// inverted, or beyond GIF's size limit.
struct Bildnummern {
    int Breite = 0;
    int Hoehe = 0;
    std::vector<std::uint8_t> Nummern;
};
Bildnummern BildFarbnummern(Zeichenkern& k, int links, int oben, int rechts, int unten);

} // namespace lk
