#include "Gif.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "export/Zieldatei.h"

namespace lk::gif {

namespace {

constexpr std::uint8_t LzwMindestgroesse = 8;
// Global colour table present, colour resolution 8 bits, not sorted, 256 entries.
constexpr std::uint8_t Tabellenmerkmale = 0xF7;
constexpr std::uint8_t Bildtrenner = 0x2C;
constexpr std::uint8_t Blockende = 0;
constexpr std::uint8_t Dateiende = 0x3B;

// Most bytes one row can add: a code per pixel, a clear code, the pending
// prefix and the end code, 12 bits each, and a partial byte.
constexpr std::size_t GroessteZeilendaten = (GroessteBreite + 3) * 12 / 8 + 1;
static_assert(Blockpuffer::Kapazitaet > Blockpuffer::Blocklaenge + GroessteZeilendaten);

// The rectangle actually written.
struct Ausschnitt {
    int Links = 0;
    int Oben = 0;
    int Breite = 0;
    int Hoehe = 0;
};

constexpr std::uint8_t Tief(int wert) { return static_cast<std::uint8_t>(wert & 0xFF); }
constexpr std::uint8_t Hoch(int wert) { return static_cast<std::uint8_t>(wert >> 8 & 0xFF); }

std::string Ecken(int links, int oben, int rechts, int unten)
{
    return "(links " + std::to_string(links) + ", oben " + std::to_string(oben) + ", rechts " +
           std::to_string(rechts) + ", unten " + std::to_string(unten) + ")";
}

// Width and height from the inclusive corners, cut to the largest picture.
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
    return {links, oben, static_cast<int>(std::min<std::int64_t>(breite, GroessteBreite)),
            static_cast<int>(std::min<std::int64_t>(hoehe, GroessteHoehe))};
}

void SchreibeKopf(Zieldatei& datei)
{
    const std::array<std::uint8_t, 6> kopf{'G', 'I', 'F', '8', '7', 'a'};
    datei.Schreibe(kopf);
}

void SchreibeBildschirmbeschreibung(Zieldatei& datei, const Ausschnitt& a)
{
    // Background colour 0, no aspect ratio.
    const std::array<std::uint8_t, 7> beschreibung{Tief(a.Breite), Hoch(a.Breite), Tief(a.Hoehe), Hoch(a.Hoehe),
                                                   Tabellenmerkmale, 0, 0};
    datei.Schreibe(beschreibung);
}

void SchreibeFarbtabelle(Zieldatei& datei, const Farbtabelle& farben) { datei.Schreibe(farben); }

void SchreibeBildbeschreibung(Zieldatei& datei, const Ausschnitt& a)
{
    // At the screen's origin, no local colour table, not interlaced.
    const std::array<std::uint8_t, 10> beschreibung{
        Bildtrenner, 0, 0, 0, 0, Tief(a.Breite), Hoch(a.Breite), Tief(a.Hoehe), Hoch(a.Hoehe), 0};
    datei.Schreibe(beschreibung);
}

// The row's colour numbers: straight from a row source, else pixel by pixel into Zeile.
const std::uint8_t* LiesZeile(GifSchreiber& s, const Ausschnitt& a, int zeile)
{
    const int y = a.Oben + zeile;
    if (s.Zeilen)
        return s.Zeilen(a.Links, y, a.Breite);
    std::uint8_t* ziel = s.Zeile.data();
    for (int c = 0; c < a.Breite; ++c)
        ziel[c] = s.Quelle(a.Links + c, y);
    return ziel;
}

// The minimum code size, the LZW sub-blocks and the block terminator.
void SchreibeBilddaten(Zieldatei& datei, GifSchreiber& s, const Ausschnitt& a)
{
    datei.Schreibe(std::span(&LzwMindestgroesse, 1));
    s.Lzw.Beginne(s.Bits, s.Bloecke);
    for (int zeile = 0; zeile < a.Hoehe; ++zeile) {
        // Sub-blocks go to the file in large pieces, always leaving room for one more row.
        if (s.Bloecke.Belegt() + GroessteZeilendaten > Blockpuffer::Kapazitaet)
            datei.Schreibe(s.Bloecke.NimmVolleBloecke());
        const std::uint8_t* pixel = LiesZeile(s, a, zeile);
        s.Lzw.Kodiere(std::span(pixel, static_cast<std::size_t>(a.Breite)), s.Bits, s.Bloecke);
    }
    s.Lzw.Beende(s.Bits, s.Bloecke);
    datei.Schreibe(s.Bloecke.NimmAlleBloecke());
    datei.Schreibe(std::span(&Blockende, 1));
}

void SchreibeAbschluss(Zieldatei& datei) { datei.Schreibe(std::span(&Dateiende, 1)); }

} // namespace

void GifSchreiben(GifSchreiber& s, const std::string& name, int links, int oben, int rechts, int unten)
{
    const Ausschnitt a = Zuschneiden(links, oben, rechts, unten);
    Zieldatei datei(name);
    SchreibeKopf(datei);
    SchreibeBildschirmbeschreibung(datei, a);
    SchreibeFarbtabelle(datei, s.Farben);
    SchreibeBildbeschreibung(datei, a);
    SchreibeBilddaten(datei, s, a);
    SchreibeAbschluss(datei);
    datei.Uebernehme();
}

} // namespace lk::gif
