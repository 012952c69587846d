#include "Gif.h"

#include <stdexcept>

namespace lk::gif {

namespace {

std::string Ecken(int links, int oben, int rechts, int unten)
{
    return "(links " + std::to_string(links) + ", oben " + std::to_string(oben) + ", rechts " +
           std::to_string(rechts) + ", unten " + std::to_string(unten) + ")";
}

// Checks both sides; the width is returned for the first member, so the check
// comes before the file is created.
int GepruefteBreite(int breite, int hoehe)
{
    PruefeGroesse("GIF picture", breite, hoehe);
    return breite;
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

Bildschreiber::Bildschreiber(std::string name, const Farbtabelle& farben, int breite, int hoehe)
    : breite_(GepruefteBreite(breite, hoehe)), hoehe_(hoehe), datei_(std::move(name))
{
    // The picture is the whole screen.
    SchreibeKopf(datei_, Fassung::Gif87a);
    SchreibeBildschirmbeschreibung(datei_, breite_, hoehe_);
    SchreibeFarbtabelle(datei_, farben);
    SchreibeBildbeschreibung(datei_, Bildlage{0, 0, breite_, hoehe_});
    BeginneBilddaten(datei_, *kodierer_);
}

void Bildschreiber::ZeileAnhaengen(std::span<const std::uint8_t> farbnummern)
{
    if (farbnummern.size() != static_cast<std::size_t>(breite_))
        throw std::invalid_argument("GIF row holds " + std::to_string(farbnummern.size()) +
                                    " colour numbers instead of " + std::to_string(breite_));
    if (zeilen_ == hoehe_)
        throw std::invalid_argument("GIF picture has only " + std::to_string(hoehe_) + " rows");
    SchreibeBildzeile(datei_, *kodierer_, farbnummern);
    ++zeilen_;
}

void Bildschreiber::Abschliessen()
{
    if (zeilen_ != hoehe_)
        throw std::invalid_argument("GIF picture has " + std::to_string(zeilen_) + " of its " +
                                    std::to_string(hoehe_) + " rows");
    BeendeBilddaten(datei_, *kodierer_);
    SchreibeAbschluss(datei_);
    datei_.Uebernehme();
}

void GifSchreiben(const std::string& name, const Farbtabelle& farben, int breite, int hoehe,
                  std::span<const std::uint8_t> farbnummern)
{
    const auto zeile = static_cast<std::size_t>(GepruefteBreite(breite, hoehe));
    if (farbnummern.size() != zeile * static_cast<std::size_t>(hoehe))
        throw std::invalid_argument("GIF picture holds " + std::to_string(farbnummern.size()) +
                                    " colour numbers instead of " + std::to_string(breite) + " x " +
                                    std::to_string(hoehe));
    Bildschreiber schreiber(name, farben, breite, hoehe);
    for (std::size_t anfang = 0; anfang < farbnummern.size(); anfang += zeile)
        schreiber.ZeileAnhaengen(farbnummern.subspan(anfang, zeile));
    schreiber.Abschliessen();
}

} // namespace lk::gif
