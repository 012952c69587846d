/*
 * Works out a frame's rows, either on several threads into one buffer of colour numbers or one
 * after another straight onto the kernel's surface. ZeilenRechnen hands rows out through a
 * Zeilenverteiler, and each thread writes only its own row's slice of the shared buffer.
 */
#include "Bildberechnung.h"

#include <algorithm>
#include <span>

#include "Zeilenverteiler.h"
#include "kernel/Parallel.h"

namespace lk {

std::vector<std::uint8_t> ZeilenRechnen(const Bildauftrag& a, int von, int bis, int threads)
{
    const auto breite = static_cast<std::size_t>(a.Szenerie.Bild.Breite());
    // An empty or reversed range gives an empty buffer: von = 5, bis = 3 gives max(−2, 0) = 0
    // rows.
    std::vector<std::uint8_t> nummern(static_cast<std::size_t>(std::max(bis - von, 0)) * breite);
    Zeilenverteiler verteiler(von, bis);
    // Between 1 thread and one per block, so no thread is started without a block to take.
    Parallel(std::clamp(threads, 1, std::max(verteiler.Bloecke(), 1)), [&](int) {
        verteiler.Arbeiten([&](Zeilenrechner& rechner, int zeile) {
            rechner.Faerben(a, zeile, std::span(nummern).subspan(static_cast<std::size_t>(zeile - von) * breite, breite));
        });
    });
    // Runs only after Parallel has returned, so every row's slice is written by then.
    verteiler.Abschliessen();
    return nummern;
}

void BildBerechnen(const Szene& s, const Szenenwerte& p, const Bildort& ort, Zeichenkern& k,
                   const Portraitbild& bild)
{
    const Bildlage lage = BildBeginnen(s, p, ort);
    const Bildauftrag auftrag{s, lage, p, bild};
    Zeilenrechner rechner;
    for (int zeile = s.Bild.Oben; zeile <= s.Bild.Unten; ++zeile)
        SetzeZeile(k, s.Bild.Links, zeile, rechner.Faerben(auftrag, zeile));
}

} // namespace lk
