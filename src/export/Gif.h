#pragma once
// GIF87a writer: one rectangle as a single image with a 256-entry global colour
// table, 8 bits per pixel, LZW codes of 9 to 12 bits found through an
// open-addressing hash table. Pixels are pulled through a pixel source one row
// at a time, so the writer never holds the picture.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "export/Gifbloecke.h"

namespace lk::gif {

// Colour number of pixel (x, y).
using Pixelquelle = std::function<std::uint8_t(int x, int y)>;
// The colour numbers of `breite` pixels of row y from column x on, valid until
// the next call: a picture kept as colour numbers hands out its rows directly.
using Zeilenquelle = std::function<const std::uint8_t*(int x, int y, int breite)>;

// Writer state: set afresh for each file. The row, the hash table and the
// sub-blocks live here, so the pixels of a file need no buffers of their own.
struct GifSchreiber {
    Farbtabelle Farben{};
    Pixelquelle Quelle;
    Zeilenquelle Zeilen;  // when set, read instead of Quelle
    std::vector<std::uint8_t> Zeile;  // one row of the picture, for Quelle
    Bilddatenkodierer Kodierer;
};

// The rectangle a file holds of the inclusive corners links..rechts, oben..unten:
// its surface position and size. Throws std::invalid_argument for an empty or
// inverted rectangle and for one wider or higher than GroessteSeite.
struct Ausschnitt {
    int Links = 0;
    int Oben = 0;
    int Breite = 0;
    int Hoehe = 0;
};
Ausschnitt Zuschneiden(int links, int oben, int rechts, int unten);

// Writes the rectangle (inclusive corners) with Farben and Zeilen or Quelle. The
// file appears only when complete; an older file of that name survives a failure.
// Throws DateiFehler naming the file and the reason, std::invalid_argument for a
// rectangle Zuschneiden refuses (before any file is touched); an exception from
// Quelle passes through.
void GifSchreiben(GifSchreiber& s, const std::string& name, int links, int oben, int rechts, int unten);

} // namespace lk::gif
