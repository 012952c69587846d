#pragma once
// The blocks of a GIF file, one function per block in file order, shared by the
// single-picture writer and the animation writer.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "export/Bytesenke.h"
#include "export/Lzw.h"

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

// How the decoder treats a frame before it draws the next one.
enum class Entsorgung : std::uint8_t { Keine = 0, Stehenlassen = 1 };

void SchreibeKopf(Bytesenke& senke, Fassung fassung);
// Screen of breite × hoehe with a global colour table of 256 entries.
void SchreibeBildschirmbeschreibung(Bytesenke& senke, int breite, int hoehe);
void SchreibeFarbtabelle(Bytesenke& senke, const Farbtabelle& farben);
// NETSCAPE2.0 application extension: the frames play in a loop forever.
void SchreibeEndlosschleife(Bytesenke& senke);
// Graphic control extension: the frame's delay in hundredths of a second, no transparency.
void SchreibeBildsteuerung(Bytesenke& senke, Entsorgung entsorgung, int hundertstel);
// Image descriptor without a local colour table, not interlaced.
void SchreibeBildbeschreibung(Bytesenke& senke, const Bildlage& lage);
// The image data in three steps: the minimum code size and the clear code; the
// colour numbers of each row, left to right, top row first, one stream to the
// coder; the rest of the codes as sub-blocks and the block terminator.
void BeginneBilddaten(Bytesenke& senke, Bilddatenkodierer& kodierer);
void SchreibeBildzeile(Bytesenke& senke, Bilddatenkodierer& kodierer, std::span<const std::uint8_t> zeile);
void BeendeBilddaten(Bytesenke& senke, Bilddatenkodierer& kodierer);
void SchreibeAbschluss(Bytesenke& senke);

} // namespace lk::gif
