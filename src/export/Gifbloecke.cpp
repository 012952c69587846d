#include "Gifbloecke.h"

#include <algorithm>
#include <stdexcept>

namespace lk::gif {

namespace {

constexpr std::uint8_t LzwMindestgroesse = 8;
// Global colour table present, colour resolution 8 bits, not sorted, 256 entries.
constexpr std::uint8_t Tabellenmerkmale = 0xF7;
constexpr std::uint8_t Erweiterung = 0x21;
constexpr std::uint8_t Anwendungserweiterung = 0xFF;
constexpr std::uint8_t Steuerungserweiterung = 0xF9;
constexpr std::uint8_t Bildtrenner = 0x2C;
constexpr std::uint8_t Blockende = 0;
constexpr std::uint8_t Dateiende = 0x3B;

// A row is coded in pieces of at most this many pixels, so that the block buffer
// always has room for one more piece however wide the picture is.
constexpr std::size_t Stueckbreite = 4096;
// Most bytes one piece can add: a code per pixel, a clear code, the pending
// prefix and the end code, 12 bits each, and a partial byte.
constexpr std::size_t GroessteStueckdaten = (Stueckbreite + 3) * 12 / 8 + 1;
static_assert(Blockpuffer::Kapazitaet > Blockpuffer::Blocklaenge + GroessteStueckdaten);

constexpr std::uint8_t Tief(int wert) { return static_cast<std::uint8_t>(wert & 0xFF); }
constexpr std::uint8_t Hoch(int wert) { return static_cast<std::uint8_t>(wert >> 8 & 0xFF); }

void PruefeSeite(const std::string& was, const char* seite, std::int64_t wert)
{
    if (wert < 1 || wert > GroessteSeite)
        throw std::invalid_argument(was + " " + seite + " " + std::to_string(wert) + " lies outside 1.." +
                                    std::to_string(GroessteSeite) + ", the 16 bits a GIF file gives it");
}

} // namespace

void PruefeGroesse(const std::string& was, std::int64_t breite, std::int64_t hoehe)
{
    PruefeSeite(was, "width", breite);
    PruefeSeite(was, "height", hoehe);
}

void SchreibeKopf(Bytesenke& senke, Fassung fassung)
{
    const char jahr = fassung == Fassung::Gif87a ? '7' : '9';
    const std::array<std::uint8_t, 6> kopf{'G', 'I', 'F', '8', static_cast<std::uint8_t>(jahr), 'a'};
    senke.Schreibe(kopf);
}

void SchreibeBildschirmbeschreibung(Bytesenke& senke, int breite, int hoehe)
{
    // Background colour 0, no aspect ratio.
    const std::array<std::uint8_t, 7> beschreibung{Tief(breite), Hoch(breite), Tief(hoehe), Hoch(hoehe),
                                                   Tabellenmerkmale, 0, 0};
    senke.Schreibe(beschreibung);
}

void SchreibeFarbtabelle(Bytesenke& senke, const Farbtabelle& farben) { senke.Schreibe(farben); }

void SchreibeEndlosschleife(Bytesenke& senke)
{
    // One sub-block of 11 bytes naming the application, one of 3 bytes: sub-block
    // id 1 and the loop count 0, which means forever.
    const std::array<std::uint8_t, 19> schleife{Erweiterung, Anwendungserweiterung, 11, 'N', 'E', 'T', 'S', 'C',
                                                'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, Blockende};
    senke.Schreibe(schleife);
}

void SchreibeBildsteuerung(Bytesenke& senke, Entsorgung entsorgung, int hundertstel)
{
    // Disposal method in bits 2..4; no user input, no transparent colour.
    const auto merkmale = static_cast<std::uint8_t>(static_cast<std::uint8_t>(entsorgung) << 2);
    const std::array<std::uint8_t, 8> steuerung{
        Erweiterung, Steuerungserweiterung, 4, merkmale, Tief(hundertstel), Hoch(hundertstel), 0, Blockende};
    senke.Schreibe(steuerung);
}

void SchreibeBildbeschreibung(Bytesenke& senke, const Bildlage& lage)
{
    const std::array<std::uint8_t, 10> beschreibung{
        Bildtrenner,        Tief(lage.Links),  Hoch(lage.Links), Tief(lage.Oben), Hoch(lage.Oben),
        Tief(lage.Breite), Hoch(lage.Breite), Tief(lage.Hoehe), Hoch(lage.Hoehe), 0};
    senke.Schreibe(beschreibung);
}

void BeginneBilddaten(Bytesenke& senke, Bilddatenkodierer& kodierer)
{
    senke.Schreibe(std::span(&LzwMindestgroesse, 1));
    kodierer.Lzw.Beginne(kodierer.Bits, kodierer.Bloecke);
}

void SchreibeBildzeile(Bytesenke& senke, Bilddatenkodierer& kodierer, std::span<const std::uint8_t> zeile)
{
    Blockpuffer& bloecke = kodierer.Bloecke;
    // The rows are one stream to the coder: cutting them into pieces changes no byte.
    std::span<const std::uint8_t> rest = zeile;
    while (!rest.empty()) {
        const std::span<const std::uint8_t> stueck = rest.first(std::min(rest.size(), Stueckbreite));
        rest = rest.subspan(stueck.size());
        // Sub-blocks go to the file in large pieces, always leaving room for one more piece.
        if (bloecke.Belegt() + GroessteStueckdaten > Blockpuffer::Kapazitaet)
            senke.Schreibe(bloecke.NimmVolleBloecke());
        kodierer.Lzw.Kodiere(stueck, kodierer.Bits, bloecke);
    }
}

void BeendeBilddaten(Bytesenke& senke, Bilddatenkodierer& kodierer)
{
    kodierer.Lzw.Beende(kodierer.Bits, kodierer.Bloecke);
    senke.Schreibe(kodierer.Bloecke.NimmAlleBloecke());
    senke.Schreibe(std::span(&Blockende, 1));
}

void SchreibeAbschluss(Bytesenke& senke) { senke.Schreibe(std::span(&Dateiende, 1)); }

} // namespace lk::gif
