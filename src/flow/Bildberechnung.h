#pragma once
// The rows of a frame worked out on several threads, and a whole frame drawn onto
// the kernel's surface without header or labels.

#include <cstdint>
#include <vector>

#include "kernel/Zeichenkern.h"
#include "renderer/Szene.h"

namespace lk {

// The colour numbers of screen rows von to bis − 1 of one frame, row after row,
// each as wide as the picture, as Zeilenrechner::Faerben gives them: worked out
// on up to `threads` threads, each with its own row calculator reading the one
// scene and frame. The result is the same whatever the number of threads.
std::vector<std::uint8_t> ZeilenRechnen(const Bildauftrag& a, int von, int bis, int threads);

// BildBeginnen at ort, then every row of the frame drawn without header or
// labels: exactly the pixels a frame's rows set.
void BildBerechnen(const Szene& s, const Szenenwerte& p, const Bildort& ort, Zeichenkern& k,
                   const Portraitbild& bild);

} // namespace lk
