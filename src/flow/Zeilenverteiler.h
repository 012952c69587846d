#pragma once
// The one way the rows of a frame are shared among threads: blocks of eight rows
// handed out in turn to whichever thread asks next, since rows above the horizon
// cost little and rows of floor and portrait much. Each thread works with a row
// calculator of its own; the first error stops the others after their rows in
// hand and is thrown once every thread has returned.

#include <algorithm>
#include <atomic>
#include <exception>

#include "renderer/Szene.h"

namespace lk {

class Zeilenverteiler {
public:
    static constexpr int Blockzeilen = 8;

    // Rows von .. bis − 1.
    Zeilenverteiler(int von, int bis)
        : von_(von), bis_(std::max(bis, von)), bloecke_((bis_ - von_ + Blockzeilen - 1) / Blockzeilen)
    {
    }

    int Bloecke() const { return bloecke_; }

    // Called by each thread: arbeit(rechner, zeile) for the rows it is handed,
    // until none is left, another thread failed or halt is set.
    template <typename Arbeit>
    void Arbeiten(const Arbeit& arbeit, const std::atomic<bool>* halt = nullptr)
    {
        try {
            Zeilenrechner rechner;
            for (int block = naechster_++; block < bloecke_ && !fehlgeschlagen_; block = naechster_++) {
                if (halt && halt->load(std::memory_order_relaxed)) {
                    gestoppt_ = true;
                    return;
                }
                const int erste = von_ + block * Blockzeilen;
                for (int zeile = erste; zeile < std::min(erste + Blockzeilen, bis_); ++zeile)
                    arbeit(rechner, zeile);
            }
        } catch (...) {
            if (!fehlgeschlagen_.exchange(true))
                fehler_ = std::current_exception();
        }
    }

    // Once every thread has returned: throws the first error; false when halt stopped the work.
    bool Abschliessen() const
    {
        if (fehler_)
            std::rethrow_exception(fehler_);
        return !gestoppt_;
    }

private:
    int von_;
    int bis_;
    int bloecke_;
    std::atomic<int> naechster_{0};
    std::atomic<bool> gestoppt_{false};
    std::atomic<bool> fehlgeschlagen_{false};
    std::exception_ptr fehler_;
};

} // namespace lk
