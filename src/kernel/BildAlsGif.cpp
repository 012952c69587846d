#include "BildAlsGif.h"

#include "Dateien.h"

#include <algorithm>
#include <cstddef>
#include <vector>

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
    // The rows come straight from the colour numbers beside the picture; the parts of
    // a row outside the surface read as LiesPunkt reads them there.
    const QRect flaeche = k.Zeichenflaeche->Bild.rect();
    const std::uint8_t* nummern = Farbnummern(k, QRect(QPoint(links, oben), QPoint(rechts, unten)));
    std::vector<std::uint8_t> rand;
    s.Zeilen = [&](int x, int y, int breite) -> const std::uint8_t* {
        const std::uint8_t* zeile = nummern + static_cast<std::ptrdiff_t>(y) * flaeche.width();
        if (flaeche.contains(QRect(x, y, breite, 1)))
            return zeile + x;
        rand.assign(static_cast<std::size_t>(breite), 255);
        if (y >= 0 && y < flaeche.height())
            for (int i = std::max(0, -x); i < breite && x + i < flaeche.width(); ++i)
                rand[static_cast<std::size_t>(i)] = zeile[x + i];
        return rand.data();
    };
    // The source reads this call's locals: it must not outlive it, not even by an error.
    struct Loesen {
        gif::GifSchreiber& S;
        ~Loesen() { S.Zeilen = nullptr; }
    } loesen{s};
    gif::GifSchreiben(s, Dateiname(name), links, oben, rechts, unten);
}

} // namespace lk
