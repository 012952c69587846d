#pragma once
// The portrait picture: an 8-bit greyscale BMP whose pixel values are grey levels,
// sampled bilinearly onto the grey ramp (front face) or the blue ramp (back face).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/Strahl.h"

namespace lk {

struct Portraitbild {
    static constexpr int GroessteSeite = 1280;
    // Rows top to bottom, LetzteSpalte + 1 grey bytes each.
    std::vector<std::uint8_t> Pixel;
    int LetzteSpalte = 0;  // width - 1
    int LetzteZeile = 0;   // height - 1

    const std::uint8_t* Zeile(int k) const { return Pixel.data() + static_cast<std::size_t>(k) * (LetzteSpalte + 1); }
};

// Empties the store: no rows, both dimensions 0.
void PortraitLeeren(Portraitbild& bild);

// Decodes the bytes of an uncompressed bottom-up 8-bit BMP file of that name.
// The store changes only when the whole picture was read. Throws DateiFehler
// naming the file and the reason: not a BMP file (no "BM" signature, an info
// header shorter than 40 bytes), too short, outside 1..1280 x 1..1280, not 8 bits
// per pixel, compressed, top-down.
void PortraitAusBytes(Portraitbild& bild, std::span<const std::uint8_t> bytes, const std::string& dateiname);

// Colour number of the face hit: grey ramp 0..62 on face 1, blue ramp 193..255 on
// face 2 (mirrored), the face's own colour on any other. breite and hoehe are the
// portrait's size in world units.
int PortraitFarbe(const Portraitbild& bild, const geometrie::TTreffer& treffer, int seitennummer, double breite,
                  double hoehe);

} // namespace lk
