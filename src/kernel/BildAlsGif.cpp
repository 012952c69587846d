#include "BildAlsGif.h"

#include "Dateien.h"

namespace lk {

void BildAlsGif(Zeichenkern& k, gif::GifSchreiber& s, const QString& name, int links, int oben, int rechts,
                int unten)
{
    // The colour table is the bitmap-order copy of the palette, turned to red, green, blue.
    const auto& quad = k.Farben.QuadTabelle;
    for (int n = 0; n < 256; ++n) {
        s.Farben[3 * n] = quad[n][2];
        s.Farben[3 * n + 1] = quad[n][1];
        s.Farben[3 * n + 2] = quad[n][0];
    }
    s.Quelle = [&k](int x, int y) { return static_cast<std::uint8_t>(LiesPunkt(k, x, y)); };
    gif::GifSchreiben(s, Dateiname(name), links, oben, rechts, unten);
}

} // namespace lk
