#pragma once
// The 256-entry palette: colour numbers 0..255 are turned into colours only here.

#include <QRgb>
#include <array>
#include <cstdint>

#include "renderer/Rampe.h"

namespace lk {

// A colour value as the palette stores it: red in bits 0..7, green 8..15, blue 16..23.
using Farbwert = std::uint32_t;

// The pen style of a rectangle's border; the values are the platform's pen styles.
enum class Stiftstil : std::uint8_t { Durchgezogen = 0, Unsichtbar = 5 };

struct Palette {
    // Starts as the default palette, so that the reverse lookup is valid from the start.
    Palette();

    std::array<Farbwert, 256> Farbtabelle{};
    // The same colours as (blue, green, red, 0): a bitmap colour table entry.
    std::array<std::array<std::uint8_t, 4>, 256> QuadTabelle{};

    // The sixteen named colour numbers.
    int Schwarz = 0, Blau = 1, Gruen = 2, Dunkelblau = 3, Rot = 4, Violett = 5, Dunkelrot = 6, Hellgrau = 7,
        Grau = 8, Tuerkis = 9, Hellgruen = 10, Oliv = 11, Petrol = 12, Magenta = 13, Gelb = 14, Weiss = 15;

    bool Farbig = true;              // named colours in colour, or black and white
    Farbwert Fuellfarbe = 0xFFFFFF;  // fill of Rechteck
    Stiftstil Randstil = Stiftstil::Durchgezogen;
    int Randfarbe = 15;              // colour number of the border
    int Hintergrundfarbe = 15;       // colour number behind drawn text

    // Kept in step with Farbtabelle by every palette operation:
    std::array<QRgb, 256> Rgb{};     // Farbtabelle as the surfaces store it
    // Reverse lookup from a surface colour to the lowest colour number holding it.
    static constexpr int Rueckgroesse = 1024;
    std::array<QRgb, Rueckgroesse> RueckFarbe{};
    std::array<std::int16_t, Rueckgroesse> RueckNummer{};  // -1: empty slot; at most a quarter is filled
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

// Fibonacci hashing of a colour into the reverse lookup's slots.
inline int Streuwert(QRgb rgb)
{
    constexpr int Bits = 10;
    static_assert(Palette::Rueckgroesse == 1 << Bits);
    return static_cast<int>((rgb * 0x9E3779B1u) >> (32 - Bits));
}

// Linear probing: the slot after platz, wrapping round.
inline int NaechsterPlatz(int platz)
{
    return (platz + 1) & (Palette::Rueckgroesse - 1);
}

// The lowest colour number whose colour is rgb; 255 when none is. Runs per pixel
// of an export, so it probes the reverse lookup instead of searching Farbtabelle.
inline int FarbnummerVon(const Palette& p, QRgb rgb)
{
    for (int platz = Streuwert(rgb); p.RueckNummer[platz] >= 0; platz = NaechsterPlatz(platz)) {
        if (p.RueckFarbe[platz] == rgb)
            return p.RueckNummer[platz];
    }
    return 255;
}

} // namespace lk
