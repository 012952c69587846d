#include "Bildberechnung.h"

#include <algorithm>
#include <atomic>
#include <span>

#include "kernel/Parallel.h"

namespace lk {

std::vector<std::uint8_t> ZeilenRechnen(const Bildauftrag& a, int von, int bis, int threads)
{
    // The threads take blocks of rows in turn as they finish the last: rows above
    // the horizon cost little, rows of floor and portrait much.
    constexpr int Blockzeilen = 8;
    const int zeilen = std::max(bis - von, 0);
    const auto breite = static_cast<std::size_t>(a.Szenerie.Bild.Breite());
    const int bloecke = (zeilen + Blockzeilen - 1) / Blockzeilen;
    std::vector<std::uint8_t> nummern(static_cast<std::size_t>(zeilen) * breite);
    std::atomic<int> naechster{0};
    Parallel(std::clamp(threads, 1, std::max(bloecke, 1)), [&](int) {
        Zeilenrechner rechner;
        for (int block = naechster++; block < bloecke; block = naechster++) {
            const int erste = von + block * Blockzeilen;
            for (int zeile = erste; zeile < std::min(erste + Blockzeilen, bis); ++zeile)
                rechner.Faerben(a, zeile,
                                std::span(nummern).subspan(static_cast<std::size_t>(zeile - von) * breite, breite));
        }
    });
    return nummern;
}

void BildBerechnen(const Szene& s, const Eingaben& p, const Bildort& ort, Zeichenkern& k,
                   const Portraitbild& bild)
{
    const Bildlage lage = BildBeginnen(s, p, ort);
    const Bildauftrag auftrag{s, lage, p, bild};
    Zeilenrechner rechner;
    for (int zeile = s.Bild.Oben; zeile <= s.Bild.Unten; ++zeile)
        SetzeZeile(k, s.Bild.Links, zeile, rechner.Faerben(auftrag, zeile));
}

} // namespace lk
