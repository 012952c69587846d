/*
 * Writes a clipped window of the drawing surface as a GIF, or copies it into a Bildnummern buffer,
 * both through Nummernzeilen, which hands out each row of colour numbers and pads the parts
 * outside the surface. GifFarbtabelle turns the palette's four-byte entries into the GIF's
 * three-byte table.
 */
#include "BildAlsGif.h"

#include "Dateien.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lk {

namespace {

// Rows of the colour numbers kept beside the picture, brought up to date within
// bereich; the parts of a row outside the surface read as LiesPunkt reads them there.
class Nummernzeilen {
public:
    Nummernzeilen(Zeichenkern& k, const QRect& bereich)
        : flaeche_(k.Zeichenflaeche->Bild.rect()), nummern_(Farbnummern(k, bereich))
    {
    }

    // Valid until the next call.
    const std::uint8_t* Zeile(int x, int y, int breite)
    {
        // Rows lie one surface width apart in the number buffer.
        const std::uint8_t* zeile = nummern_ + static_cast<std::ptrdiff_t>(y) * flaeche_.width();
        if (flaeche_.contains(QRect(x, y, breite, 1)))
            return zeile + x;
        // Outside the surface the row is filled, then the overlapping part is copied; x = −2 and
        // breite 5 on a surface 10 wide leave two fill bytes, then columns 0 to 2.
        rand_.assign(static_cast<std::size_t>(breite), 255);
        if (y >= 0 && y < flaeche_.height())
            for (int i = std::max(0, -x); i < breite && x + i < flaeche_.width(); ++i)
                rand_[static_cast<std::size_t>(i)] = zeile[x + i];
        return rand_.data();
    }

private:
    QRect flaeche_;
    const std::uint8_t* nummern_;
    std::vector<std::uint8_t> rand_;
};

} // namespace

void BildAlsGif(Zeichenkern& k, const QString& name, int links, int oben, int rechts, int unten,
                const std::atomic<bool>* halt)
{
    const gif::Ausschnitt a = gif::Zuschneiden(links, oben, rechts, unten);
    Nummernzeilen zeilen(k, QRect(a.Links, a.Oben, a.Breite, a.Hoehe));
    // The writer takes the rows top to bottom, each exactly a.Breite numbers.
    gif::Bildschreiber schreiber(Dateiname(name), GifFarbtabelle(k.Farben), a.Breite, a.Hoehe, halt);
    const auto breite = static_cast<std::size_t>(a.Breite);
    for (int zeile = 0; zeile < a.Hoehe; ++zeile)
        schreiber.ZeileAnhaengen({zeilen.Zeile(a.Links, a.Oben + zeile, a.Breite), breite});
    schreiber.Abschliessen();
}

gif::Farbtabelle GifFarbtabelle(const Palette& farben)
{
    gif::Farbtabelle tabelle{};
    const auto& quad = farben.QuadTabelle;
    for (std::size_t n = 0; n < quad.size(); ++n) {
        // The entry's first three bytes go in reverse order.
        tabelle[3 * n] = quad[n][2];
        tabelle[3 * n + 1] = quad[n][1];
        tabelle[3 * n + 2] = quad[n][0];
    }
    return tabelle;
}

Bildnummern BildFarbnummern(Zeichenkern& k, int links, int oben, int rechts, int unten)
{
    const gif::Ausschnitt a = gif::Zuschneiden(links, oben, rechts, unten);
    // One contiguous buffer of a.Breite × a.Hoehe numbers, row after row.
    Bildnummern bild{a.Breite, a.Hoehe, std::vector<std::uint8_t>(static_cast<std::size_t>(a.Breite) * a.Hoehe)};
    Nummernzeilen zeilen(k, QRect(a.Links, a.Oben, a.Breite, a.Hoehe));
    const auto breite = static_cast<std::size_t>(a.Breite);
    for (int zeile = 0; zeile < a.Hoehe; ++zeile)
        std::copy_n(zeilen.Zeile(a.Links, a.Oben + zeile, a.Breite), breite,
                    bild.Nummern.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(zeile) * breite));
    return bild;
}

} // namespace lk
