#pragma once
// The frames of a run drawn several at once, each on a surface of its own, so the
// files are the same whatever the number of threads: frames are set up in order,
// none is started after the first error or once halt is set, and each finished
// frame goes into the animation in its place. What the frames and rows in flight
// take of memory is bounded by one budget, however many threads are asked for.

#include <atomic>
#include <cstddef>
#include <functional>

namespace lk {

struct Bildlauf;
class Animationsfolge;

// The frame nummer (from 0) as it starts; called in order, one call at a time.
using Bildanfang = std::function<Bildlauf(std::size_t nummer)>;
// Called after frame nummer, in order, on the calling thread. The frame's kernel
// holds the finished frame on its surface, to be read (reading colour numbers
// fills the surface's cache, hence not const).
using Bildende = std::function<void(std::size_t nummer, Bildlauf& b)>;

// Draws frames 0 .. anzahl - 1 and writes their files, a small single picture
// too, each on a surface of its own of breite x hoehe; a lone frame's rows are
// shared out among the threads instead. The animation, when there is one, takes
// every frame and is finished unless halt was set. Throws the first error,
// std::bad_alloc before any frame when not even one surface fits in memory.
void BilderZeichnen(std::size_t anzahl, int threads, int breite, int hoehe, const Bildanfang& anfang,
                    const Bildende& ende, Animationsfolge* animation, const std::atomic<bool>* halt);

} // namespace lk
