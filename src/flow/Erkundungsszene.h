#pragma once
// What an explorer frame keeps of its calculation for the readout, the probe and
// the measurements: shared by the frame source and what measures its pictures.

#include <atomic>
#include <mutex>
#include <optional>

#include "Bildlauf.h"

namespace lk {

// The shortest and longest light travel time, c = 1, of the pixels whose light
// comes from the portrait and of those whose light comes from the floor.
struct Laufzeitspanne {
    double Kuerzeste = 0;
    double Laengste = 0;
};
struct Laufzeiten {
    std::optional<Laufzeitspanne> Portrait;
    std::optional<Laufzeitspanne> Boden;
};

// A frame's scene, its position and the rows' mapping, kept for the readout.
struct Erkundungsszene {
    Bildlauf Bild;  // the frame as drawn; its drawing surface is not kept
    int Bildindex = 0;  // the animation's frame drawn, from 0
    // Every pixel's light travel time costs a probe of each pixel: worked out
    // once, away from the window's thread, and read once it is there.
    mutable std::once_flag Laufzeitenfrage;
    mutable std::atomic<bool> LaufzeitenBereit{false};
    mutable Laufzeiten Lichtlaufzeiten;
};

} // namespace lk
