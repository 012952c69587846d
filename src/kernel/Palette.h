#pragma once
// The 256-entry palette: colour numbers 0..255 are turned into colours only here.

#include <QRgb>
#include <array>
#include <cstdint>

namespace lk {

// A colour value as the palette stores it: red in bits 0..7, green 8..15, blue 16..23.
using Farbwert = std::uint32_t;

struct Palette {
    std::array<Farbwert, 256> Farbtabelle{};
    // The same colours as (blue, green, red, 0): a bitmap colour table entry.
    std::array<std::array<std::uint8_t, 4>, 256> QuadTabelle{};

    // The sixteen named colour numbers.
    int Schwarz = 0, Blau = 1, Gruen = 2, Dunkelblau = 3, Rot = 4, Violett = 5, Dunkelrot = 6, Hellgrau = 7,
        Grau = 8, Tuerkis = 9, Hellgruen = 10, Oliv = 11, Petrol = 12, Magenta = 13, Gelb = 14, Weiss = 15;

    bool Farbig = true;              // named colours in colour, or black and white
    Farbwert Fuellfarbe = 0xFFFFFF;  // fill of Rechteck
    int Randstil = 0;                // 0 solid border, 5 no border
    int Randfarbe = 15;              // colour number of the border
    int Hintergrundfarbe = 15;       // colour number behind drawn text

    // Kept in step with Farbtabelle by every palette operation:
    std::array<QRgb, 256> Rgb{};     // Farbtabelle as the surfaces store it
    // Reverse lookup from a surface colour to the lowest colour number holding it.
    static constexpr int Rueckgroesse = 1024;
    std::array<QRgb, Rueckgroesse> RueckFarbe{};
    std::array<std::int16_t, Rueckgroesse> RueckNummer{};  // -1: empty slot
};

QRgb AlsRgb(Farbwert farbe);
Farbwert AlsFarbwert(QRgb rgb);

// Sets entry n of both tables to (faktor·rot, faktor·gruen, faktor·blau).
void SetzeFarbe(Palette& p, int n, int faktor, int rot, int gruen, int blau);
// The sixteen default colours repeated sixteen times, entry 15 pure white; default named numbers.
void StandardPalette(Palette& p);
// Grey 0..63, red 64..127, green 128..191, blue 192..255; Schwarz 0, Weiss 63.
void RampenPalette(Palette& p);
// Gives the named colour numbers their colours, or black and white (Farbtabelle only).
void NamensFarben(Palette& p);

// The lowest colour number whose colour is rgb; 255 when none is.
int FarbnummerVon(const Palette& p, QRgb rgb);

} // namespace lk
