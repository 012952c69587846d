#pragma once
// The blocks of a GIF file, one function per block in file order, shared by the
// single-picture writer and the animation writer.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "export/Lzw.h"

namespace lk {
class Zieldatei;
}

namespace lk::gif {

// 256 entries of (red, green, blue).
using Farbtabelle = std::array<std::uint8_t, 768>;

// The logical screen and every image give their width and height in 16 bits.
inline constexpr int GroessteSeite = 65535;

// Throws std::invalid_argument, naming the side and the limit, unless width and
// height both lie in 1..GroessteSeite; was names the picture in the message.
void PruefeGroesse(const std::string& was, std::int64_t breite, std::int64_t hoehe);

enum class Fassung { Gif87a, Gif89a };

// A picture's place on the logical screen.
struct Bildlage {
    int Links = 0;
    int Oben = 0;
    int Breite = 0;
    int Hoehe = 0;
};

// The three coding pieces of the image data. Large: keep one per writer, not on the stack.
struct Bilddatenkodierer {
    LzwKodierer Lzw;
    Bitpacker Bits;
    Blockpuffer Bloecke;
};

// The colour numbers of one row of the picture, left to right; rows are asked for
// top to bottom, each once.
using Bildzeilen = std::function<std::span<const std::uint8_t>(int zeile)>;

// How the decoder treats a frame before it draws the next one.
enum class Entsorgung : std::uint8_t { Keine = 0, Stehenlassen = 1 };

void SchreibeKopf(Zieldatei& datei, Fassung fassung);
// Screen of breite × hoehe with a global colour table of 256 entries.
void SchreibeBildschirmbeschreibung(Zieldatei& datei, int breite, int hoehe);
void SchreibeFarbtabelle(Zieldatei& datei, const Farbtabelle& farben);
// NETSCAPE2.0 application extension: the frames play in a loop forever.
void SchreibeEndlosschleife(Zieldatei& datei);
// Graphic control extension: the frame's delay in hundredths of a second, no transparency.
void SchreibeBildsteuerung(Zieldatei& datei, Entsorgung entsorgung, int hundertstel);
// Image descriptor without a local colour table, not interlaced.
void SchreibeBildbeschreibung(Zieldatei& datei, const Bildlage& lage);
// The minimum code size, the LZW sub-blocks of lage.Hoehe rows of lage.Breite
// pixels each, and the block terminator.
void SchreibeBilddaten(Zieldatei& datei, Bilddatenkodierer& kodierer, const Bildlage& lage,
                       const Bildzeilen& zeilen);
void SchreibeAbschluss(Zieldatei& datei);

} // namespace lk::gif
