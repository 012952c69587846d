#pragma once
// GIF87a encoder: one rectangle as a single image with a 256-entry global colour
// table, 8 bits per pixel, LZW codes of 9 to 12 bits found through an
// open-addressing hash table. The rows are handed in one at a time, so the
// encoder never holds the picture; its bytes go to any Bytesenke, a file
// (Bildschreiber in Gif.h) or memory (GifBytes).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "export/Bytesenke.h"
#include "export/Gifbloecke.h"

namespace lk::gif {

class Bildkodierer {
public:
    // Checks the size (PruefeGroesse) with std::invalid_argument, then writes
    // everything before the first row to senke, which must outlive the encoder.
    Bildkodierer(Bytesenke& senke, const Farbtabelle& farben, int breite, int hoehe);

    // Codes the next row, top row first: breite colour numbers. Throws
    // std::invalid_argument for another number or for a row below the last.
    void ZeileAnhaengen(std::span<const std::uint8_t> farbnummern);

    // After the last row: ends the image data and the file. Throws
    // std::invalid_argument while rows are missing.
    void Abschliessen();

private:
    Bytesenke& senke_;
    int breite_;
    int hoehe_;
    int zeilen_ = 0;  // rows coded so far
    std::unique_ptr<Bilddatenkodierer> kodierer_ = std::make_unique<Bilddatenkodierer>();
};

// Throws std::invalid_argument unless farbnummern holds breite × hoehe numbers
// of a size a GIF file can hold.
void PruefeBild(int breite, int hoehe, std::span<const std::uint8_t> farbnummern);

// Codes breite × hoehe colour numbers, row by row, top row first, into senke.
// Throws std::invalid_argument as PruefeBild.
void BildKodieren(Bytesenke& senke, const Farbtabelle& farben, int breite, int hoehe,
                  std::span<const std::uint8_t> farbnummern);

// The bytes of the GIF file GifSchreiben writes for the same picture.
std::vector<std::uint8_t> GifBytes(const Farbtabelle& farben, int breite, int hoehe,
                                   std::span<const std::uint8_t> farbnummern);

} // namespace lk::gif
