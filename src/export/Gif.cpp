#include "Gif.h"

#include <span>
#include <stdexcept>

#include "export/Zieldatei.h"

namespace lk::gif {

namespace {

std::string Ecken(int links, int oben, int rechts, int unten)
{
    return "(links " + std::to_string(links) + ", oben " + std::to_string(oben) + ", rechts " +
           std::to_string(rechts) + ", unten " + std::to_string(unten) + ")";
}

} // namespace

Ausschnitt Zuschneiden(int links, int oben, int rechts, int unten)
{
    if (rechts < links)
        throw std::invalid_argument("GIF rectangle has no columns: rechts lies left of links " +
                                    Ecken(links, oben, rechts, unten));
    if (unten < oben)
        throw std::invalid_argument("GIF rectangle has no rows: unten lies above oben " +
                                    Ecken(links, oben, rechts, unten));
    const std::int64_t breite = std::int64_t{rechts} - links + 1;
    const std::int64_t hoehe = std::int64_t{unten} - oben + 1;
    PruefeGroesse("GIF rectangle " + Ecken(links, oben, rechts, unten), breite, hoehe);
    return {links, oben, static_cast<int>(breite), static_cast<int>(hoehe)};
}

void GifSchreiben(GifSchreiber& s, const std::string& name, int links, int oben, int rechts, int unten)
{
    const Ausschnitt a = Zuschneiden(links, oben, rechts, unten);
    // The picture is the whole screen.
    const Bildlage lage{0, 0, a.Breite, a.Hoehe};
    const auto breite = static_cast<std::size_t>(a.Breite);
    if (!s.Zeilen)
        s.Zeile.resize(breite);
    // The row's colour numbers: straight from a row source, else pixel by pixel into Zeile.
    const Bildzeilen zeilen = [&s, &a, breite](int zeile) {
        const int y = a.Oben + zeile;
        if (s.Zeilen)
            return std::span<const std::uint8_t>(s.Zeilen(a.Links, y, a.Breite), breite);
        for (std::size_t c = 0; c < breite; ++c)
            s.Zeile[c] = s.Quelle(a.Links + static_cast<int>(c), y);
        return std::span<const std::uint8_t>(s.Zeile.data(), breite);
    };

    Zieldatei datei(name);
    SchreibeKopf(datei, Fassung::Gif87a);
    SchreibeBildschirmbeschreibung(datei, a.Breite, a.Hoehe);
    SchreibeFarbtabelle(datei, s.Farben);
    SchreibeBildbeschreibung(datei, lage);
    SchreibeBilddaten(datei, s.Kodierer, lage, zeilen);
    SchreibeAbschluss(datei);
    datei.Uebernehme();
}

} // namespace lk::gif
