#pragma once
// A single picture as a GIF file: the encoder of Gifbild.h writing into a
// Zieldatei. The rows are handed in one at a time, so the writer never holds
// the picture.

#include <atomic>
#include <cstdint>
#include <span>
#include <string>

#include "export/Gifbild.h"
#include "export/Zieldatei.h"

namespace lk::gif {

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

class Bildschreiber {
public:
    // Checks the size (PruefeGroesse) with std::invalid_argument before any file
    // is touched, then creates the temporary file and writes everything before
    // the first row. Throws DateiFehler naming the file and the reason; halt
    // ends a wait for a named pipe's reader (Zieldatei).
    Bildschreiber(std::string name, const Farbtabelle& farben, int breite, int hoehe,
                  const std::atomic<bool>* halt = nullptr);

    // Codes the next row, top row first: breite colour numbers. Throws
    // std::invalid_argument for another number or for a row below the last.
    void ZeileAnhaengen(std::span<const std::uint8_t> farbnummern);

    // After the last row: ends the image data and puts the file in place of any
    // older one of its name. Throws std::invalid_argument while rows are missing.
    // A writer that is not finished (an error, or no call) leaves neither a
    // partial nor a temporary file.
    void Abschliessen();

private:
    Zieldatei datei_;
    Bildkodierer kodierer_;
};

// Writes breite × hoehe colour numbers, row by row, top row first, as one file.
// Throws std::invalid_argument for another number of colour numbers.
void GifSchreiben(const std::string& name, const Farbtabelle& farben, int breite, int hoehe,
                  std::span<const std::uint8_t> farbnummern);

} // namespace lk::gif
