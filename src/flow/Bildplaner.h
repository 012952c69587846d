#pragma once
// The explorer's live frames: the newest wish always wins. Frames are worked out
// on a thread pool, one at a time with their rows shared among its threads; a
// wish made while a frame is worked out gives that frame up, and a frame that is
// done after a newer wish was made is dropped. While the wishes come faster than
// exact frames, a coarse frame comes first and the exact one follows as soon as
// the wishes pause. The thread that makes the wishes never waits for a frame.

#include <QObject>
#include <functional>
#include <memory>

#include "Erkundung.h"

namespace lk {

class Bildplaner {
public:
    // Called on the thread of kontext, through its event loop, with each frame
    // to show: pictures, and errors in place of them.
    using Anzeige = std::function<void(const Erkundungsbild& bild)>;

    // threads: the pool's size; 0 for every core.
    Bildplaner(QObject* kontext, Anzeige anzeige, int threads = 0);
    // Gives up the frame in flight and waits for its rows in hand; no frame is
    // shown afterwards.
    ~Bildplaner();
    Bildplaner(const Bildplaner&) = delete;
    Bildplaner& operator=(const Bildplaner&) = delete;

    // The frame to show next; its coarseness is chosen here.
    void Wuenschen(const Bildwunsch& wunsch);
    // The input has come to rest (a slider let go): the exact frame of the
    // newest wish follows without waiting for Ruhezeit.
    void Ruht();

    // How long a frame may take while the wishes keep coming: a 60 Hz display's frame.
    static constexpr double Budget = 16.0;  // ms
    // Wishes closer together than this are one movement of the input.
    static constexpr int Bewegungspause = 100;  // ms
    // After a coarse frame the exact one starts once no wish came for this long:
    // a little more than a 60 Hz input's interval, so that a drag does not start
    // exact frames only to give them up.
    static constexpr int Ruhezeit = 18;  // ms

private:
    struct Zustand;
    // The worker on the pool: takes the newest wish until none is left.
    static void Arbeiten(const std::shared_ptr<Zustand>& z);

    std::shared_ptr<Zustand> z_;
};

} // namespace lk
