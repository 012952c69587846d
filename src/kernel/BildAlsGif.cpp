#include "BildAlsGif.h"

#include "Dateien.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lk {

void BildAlsGif(Zeichenkern& k, gif::GifSchreiber& s, const QString& name, int links, int oben, int rechts,
                int unten)
{
    s.Farben = GifFarbtabelle(k.Farben);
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

gif::Farbtabelle GifFarbtabelle(const Palette& farben)
{
    gif::Farbtabelle tabelle{};
    const auto& quad = farben.QuadTabelle;
    for (std::size_t n = 0; n < quad.size(); ++n) {
        tabelle[3 * n] = quad[n][2];
        tabelle[3 * n + 1] = quad[n][1];
        tabelle[3 * n + 2] = quad[n][0];
    }
    return tabelle;
}

void LiesFarbnummern(const Zeichenkern& k, int x, int y, std::span<std::uint8_t> ziel)
{
    for (std::uint8_t& nummer : ziel)
        nummer = static_cast<std::uint8_t>(LiesPunkt(k, x++, y));
}

Bildnummern BildFarbnummern(const Zeichenkern& k, int links, int oben, int rechts, int unten)
{
    const gif::Ausschnitt a = gif::Zuschneiden(links, oben, rechts, unten);
    Bildnummern bild{a.Breite, a.Hoehe, std::vector<std::uint8_t>(static_cast<std::size_t>(a.Breite) * a.Hoehe)};
    const std::span<std::uint8_t> alle(bild.Nummern);
    const auto breite = static_cast<std::size_t>(a.Breite);
    for (int zeile = 0; zeile < a.Hoehe; ++zeile)
        LiesFarbnummern(k, a.Links, a.Oben + zeile, alle.subspan(static_cast<std::size_t>(zeile) * breite, breite));
    return bild;
}

} // namespace lk
