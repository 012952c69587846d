#pragma once
// Looping animated GIF89a: one global colour table, a NETSCAPE2.0 loop forever,
// and per frame a graphic control extension with the delay. The first frame is
// written whole; every later one only as the rectangle that changed from the
// frame before, drawn over it (each frame is left standing), so the decoded
// screen after each frame holds exactly that frame's colour numbers.

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "export/Gifbloecke.h"
#include "export/Zieldatei.h"

namespace lk::gif {

// Largest delay a graphic control extension holds, in milliseconds: the field is
// 16 bits of hundredths, and Hundertstel takes 655354 ms to 65535, 655355 to 65536.
inline constexpr int GroessteVerzoegerung = 655354;

// Milliseconds rounded to the GIF's hundredths of a second, halves up.
int Hundertstel(int millisekunden);

class Animationsschreiber {
public:
    // Checks the size (PruefeGroesse) and the delay (0..GroessteVerzoegerung ms)
    // with std::invalid_argument before any file is touched, then creates the
    // temporary file and writes everything before the first frame. Throws
    // DateiFehler naming the file and the reason.
    // halt ends a wait for a named pipe's reader (Zieldatei).
    Animationsschreiber(std::string name, const Farbtabelle& farben, int breite, int hoehe, int verzoegerungMs,
                        const std::atomic<bool>* halt = nullptr);

    // Appends a frame: breite × hoehe colour numbers, row by row, top row first.
    // Throws std::invalid_argument for another number of colour numbers.
    void BildAnhaengen(std::span<const std::uint8_t> farbnummern);

    // Writes the trailer and puts the file in place of any older one of its name.
    // Throws std::invalid_argument without a frame. A writer that is not finished
    // (an error, or no call) leaves neither a partial nor a temporary file.
    void Abschliessen();

private:
    // The smallest rectangle holding every pixel that differs from the frame before.
    Bildlage Veraenderung(std::span<const std::uint8_t> bild) const;

    int breite_;
    int hoehe_;
    int hundertstel_;
    std::unique_ptr<Bilddatenkodierer> kodierer_ = std::make_unique<Bilddatenkodierer>();
    std::vector<std::uint8_t> vorheriges_;  // empty before the first frame
    Zieldatei datei_;
};

// Frames kept for a later animation file.
struct Bildfolge {
    Farbtabelle Farben{};
    int Breite = 0;
    int Hoehe = 0;
    std::vector<std::vector<std::uint8_t>> Bilder;
};

// Writes all frames of folge as one looping file.
void AnimationSchreiben(const std::string& name, const Bildfolge& folge, int verzoegerungMs);

} // namespace lk::gif
