#include "Bildbeschriftung.h"

#include <algorithm>
#include <cstring>

#include "Bildrahmen.h"

namespace lk {

Bildbeschriftung BeschriftungAbheben(const Programm& p, const QImage& unbeschriftetesBand)
{
    const Bildrechteck& bild = p.Szenerie.Bild;
    Bildbeschriftung b{unbeschriftetesBand, Beschriftungen(p), p.Kern.Zeichenflaeche->Schrift};
    for (Beschriftung& text : b.Texte) {
        text.X -= bild.Links;
        text.Y -= bild.Oben;
    }
    return b;
}

QImage OhneBeschriftung(const QImage& bild, const Bildbeschriftung& beschriftung)
{
    if (beschriftung.Band.isNull())
        return bild;
    QImage ohne = bild.copy();
    const QImage band = beschriftung.Band.convertToFormat(ohne.format());
    const auto laenge = static_cast<std::size_t>(std::min(band.bytesPerLine(), ohne.bytesPerLine()));
    for (int zeile = 0; zeile < std::min(band.height(), ohne.height()); ++zeile)
        std::memcpy(ohne.scanLine(zeile), band.constScanLine(zeile), laenge);
    return ohne;
}

} // namespace lk
