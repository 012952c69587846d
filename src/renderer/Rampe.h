#pragma once
// The colour numbers of the ramp palette that the scene draws with: 0 black,
// 1–62 grey, 63 white, 64–127 red, 128–191 green, 192–255 blue.

#include <cstdint>

namespace lk {

// The colour numbers the renderer draws with in the ramp palette.
namespace rampe {
inline constexpr int Schwarz = 0;
inline constexpr int Weiss = 63;
inline constexpr int Karo = 100;          // red: the darker floor squares
inline constexpr int Boden = 110;         // red: the floor and its lighter squares
inline constexpr int Rueckseite = 193;    // blue: the portrait's back face starts here
inline constexpr int Quaderseite = 255;   // blue: the portrait box's faces

struct Farbe8 {
    std::uint8_t Rot = 0, Gruen = 0, Blau = 0;
};

// The colour of number n (0..255): four ramps of 64 steps of 6-bit levels, each
// level times 4. White is pure white, not 4 · 63 = 252, so that a cleared
// window pixel reads back as Weiss.
constexpr Farbe8 Farbe(int n)
{
    if (n == Weiss)
        return {255, 255, 255};
    const auto stufe = static_cast<std::uint8_t>(4 * (n % 64));
    switch (n / 64) {
    case 0: return {stufe, stufe, stufe};
    case 1: return {stufe, 0, 0};
    case 2: return {0, stufe, 0};
    default: return {0, 0, stufe};
    }
}
} // namespace rampe

} // namespace lk
