/*
 * Streams the frames of a run into one animated GIF through gif::Animationsschreiber, which the
 * constructor builds from the clipped picture size and the palette's colour table. Aufnehmen parks
 * each frame in wartend_ under its number and then appends every consecutive frame starting at
 * folgt_, so the file receives frames in number order whatever order they arrive in.
 */
#include "Animationsfolge.h"

#include "kernel/Palette.h"
#include "renderer/Szene.h"
#include "kernel/BildAlsGif.h"
#include "kernel/Dateien.h"

namespace lk {

namespace {

gif::Animationsschreiber Schreiber(const Bildrechteck& bild, const Palette& farben, const QString& name,
                                   int verzoegerung, const std::atomic<bool>* halt)
{
    const gif::Ausschnitt mass = gif::Zuschneiden(bild.Links, bild.Oben, bild.Rechts, bild.Unten);
    return gif::Animationsschreiber(Dateiname(name), GifFarbtabelle(farben), mass.Breite, mass.Hoehe, verzoegerung,
                                    halt);
}

} // namespace

Animationsfolge::Animationsfolge(const Bildrechteck& bild, const Palette& farben, const QString& name,
                                 int verzoegerung, const std::atomic<bool>* halt)
    : schreiber_(Schreiber(bild, farben, name, verzoegerung, halt))
{
}

void Animationsfolge::Aufnehmen(std::size_t nummer, std::vector<std::uint8_t> nummern)
{
    wartend_[nummer] = std::move(nummern);
    // Frames 2, 0, 1 arriving in that order: 2 waits, 0 is written at once, and 1 then writes both
    // 1 and 2.
    for (auto naechstes = wartend_.find(folgt_); naechstes != wartend_.end(); naechstes = wartend_.find(folgt_)) {
        schreiber_.BildAnhaengen(naechstes->second);
        wartend_.erase(naechstes);
        ++folgt_;
    }
}

void Animationsfolge::Abschliessen() { schreiber_.Abschliessen(); }

} // namespace lk
