#pragma once
// The colour numbers of the ramp palette that the scene draws with: 0 black,
// 1–62 grey, 63 white, 64–127 red, 128–191 green, 192–255 blue.

namespace lk {

// The colour numbers the renderer draws with in the ramp palette.
namespace rampe {
inline constexpr int Schwarz = 0;
inline constexpr int Weiss = 63;
inline constexpr int Karo = 100;          // red: the darker floor squares
inline constexpr int Boden = 110;         // red: the floor and its lighter squares
inline constexpr int Rueckseite = 193;    // blue: the portrait's back face starts here
inline constexpr int Quaderseite = 255;   // blue: the portrait box's faces
} // namespace rampe

} // namespace lk
