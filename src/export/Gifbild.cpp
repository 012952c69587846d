/*
 * Encodes one GIF87a picture whose single image covers the whole screen. The constructor writes
 * the blocks up to the start of the LZW data. ZeileAnhaengen codes one row at a time and counts
 * the rows in zeilen_, and Abschliessen ends the data and writes the trailer once every row is in.
 * PruefeBild checks a whole buffer, BildKodieren cuts that buffer into rows and drives the
 * encoder, and GifBytes does the same into memory.
 */
#include "Gifbild.h"

#include <stdexcept>
#include <string>

namespace lk::gif {

namespace {

// Checks both sides; the width is returned for the first member.
int GepruefteBreite(int breite, int hoehe)
{
    PruefeGroesse("GIF picture", breite, hoehe);
    return breite;
}

} // namespace

Bildkodierer::Bildkodierer(Bytesenke& senke, const Farbtabelle& farben, int breite, int hoehe)
    : senke_(senke), breite_(GepruefteBreite(breite, hoehe)), hoehe_(hoehe)
{
    // The picture is the whole screen.
    SchreibeKopf(senke_, Fassung::Gif87a);
    SchreibeBildschirmbeschreibung(senke_, breite_, hoehe_);
    SchreibeFarbtabelle(senke_, farben);
    SchreibeBildbeschreibung(senke_, Bildlage{0, 0, breite_, hoehe_});
    BeginneBilddaten(senke_, *kodierer_);
}

void Bildkodierer::ZeileAnhaengen(std::span<const std::uint8_t> farbnummern)
{
    if (farbnummern.size() != static_cast<std::size_t>(breite_))
        throw std::invalid_argument("GIF row holds " + std::to_string(farbnummern.size()) +
                                    " colour numbers instead of " + std::to_string(breite_));
    // Refuses rows beyond hoehe_, so the image data never holds more rows than its descriptor
    // announces.
    if (zeilen_ == hoehe_)
        throw std::invalid_argument("GIF picture has only " + std::to_string(hoehe_) + " rows");
    SchreibeBildzeile(senke_, *kodierer_, farbnummern);
    ++zeilen_;
}

void Bildkodierer::Abschliessen()
{
    // Checked before BeendeBilddaten, so a short picture gets neither an end code nor a trailer.
    if (zeilen_ != hoehe_)
        throw std::invalid_argument("GIF picture has " + std::to_string(zeilen_) + " of its " +
                                    std::to_string(hoehe_) + " rows");
    BeendeBilddaten(senke_, *kodierer_);
    SchreibeAbschluss(senke_);
}

void PruefeBild(int breite, int hoehe, std::span<const std::uint8_t> farbnummern)
{
    // Both sides are checked before they are multiplied, so the product is formed only from sides
    // in 1..65535; for example, 3 × 2 needs exactly 6 numbers.
    const auto zeile = static_cast<std::size_t>(GepruefteBreite(breite, hoehe));
    if (farbnummern.size() != zeile * static_cast<std::size_t>(hoehe))
        throw std::invalid_argument("GIF picture holds " + std::to_string(farbnummern.size()) +
                                    " colour numbers instead of " + std::to_string(breite) + " x " +
                                    std::to_string(hoehe));
}

void BildKodieren(Bytesenke& senke, const Farbtabelle& farben, int breite, int hoehe,
                  std::span<const std::uint8_t> farbnummern)
{
    PruefeBild(breite, hoehe, farbnummern);
    Bildkodierer kodierer(senke, farben, breite, hoehe);
    const auto zeile = static_cast<std::size_t>(breite);
    // The size was checked to be an exact multiple of the width, so every subspan is a full row.
    for (std::size_t anfang = 0; anfang < farbnummern.size(); anfang += zeile)
        kodierer.ZeileAnhaengen(farbnummern.subspan(anfang, zeile));
    kodierer.Abschliessen();
}

std::vector<std::uint8_t> GifBytes(const Farbtabelle& farben, int breite, int hoehe,
                                   std::span<const std::uint8_t> farbnummern)
{
    Bytespeicher speicher;
    BildKodieren(speicher, farben, breite, hoehe, farbnummern);
    // Nimm moves the collected bytes out of the local Bytespeicher.
    return std::move(speicher).Nimm();
}

} // namespace lk::gif
