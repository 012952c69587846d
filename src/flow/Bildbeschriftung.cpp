/*
 * Keeps a frame's labels apart from its pixels, and puts the unlabelled top band back over a
 * labelled picture.
 */
#include "Bildbeschriftung.h"

#include <algorithm>
#include <cstring>

#include "Bildlauf.h"

namespace lk {

Bildbeschriftung BeschriftungAbheben(const Bildlauf& b, const QImage& unbeschriftetesBand)
{
    const Bildrechteck& bild = b.Szenerie->Bild;
    Bildbeschriftung beschriftung{unbeschriftetesBand, Beschriftungen(b), b.Kern.Zeichenflaeche->Schrift};
    for (Beschriftung& text : beschriftung.Texte) {
        // Surface coordinates become picture coordinates: X = 120 with Links = 100 gives 20.
        text.X -= bild.Links;
        text.Y -= bild.Oben;
    }
    return beschriftung;
}

QImage OhneBeschriftung(const QImage& bild, const Bildbeschriftung& beschriftung)
{
    // Without a band the picture is returned unchanged.
    if (beschriftung.Band.isNull())
        return bild;
    QImage ohne = bild.copy();
    const QImage band = beschriftung.Band.convertToFormat(ohne.format());
    // Both images now share one format, so bytes per line compare; only the shorter width and
    // height are copied, and the rest of the picture is left labelled.
    const auto laenge = static_cast<std::size_t>(std::min(band.bytesPerLine(), ohne.bytesPerLine()));
    for (int zeile = 0; zeile < std::min(band.height(), ohne.height()); ++zeile)
        std::memcpy(ohne.scanLine(zeile), band.constScanLine(zeile), laenge);
    return ohne;
}

} // namespace lk
