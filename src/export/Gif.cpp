/*
 * Turns inclusive corners into a position and size, and writes a single GIF picture into a
 * Zieldatei either row by row (Bildschreiber) or from a whole buffer (GifSchreiben). Both paths
 * check the size before the file is created. Both also finish coding before the file is committed.
 */
#include "Gif.h"

#include <stdexcept>

namespace lk::gif {

namespace {

std::string Ecken(int links, int oben, int rechts, int unten)
{
    return "(links " + std::to_string(links) + ", oben " + std::to_string(oben) + ", rechts " +
           std::to_string(rechts) + ", unten " + std::to_string(unten) + ")";
}

// Checks the size before the file is created.
std::string GeprueftesZiel(std::string name, int breite, int hoehe)
{
    PruefeGroesse("GIF picture", breite, hoehe);
    return name;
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
    // The width and height are computed in 64 bits, so far-apart corners cannot overflow before
    // PruefeGroesse refuses them; for example, links 2 and rechts 5 give a width of 4.
    const std::int64_t breite = std::int64_t{rechts} - links + 1;
    const std::int64_t hoehe = std::int64_t{unten} - oben + 1;
    PruefeGroesse("GIF rectangle " + Ecken(links, oben, rechts, unten), breite, hoehe);
    return {links, oben, static_cast<int>(breite), static_cast<int>(hoehe)};
}

Bildschreiber::Bildschreiber(std::string name, const Farbtabelle& farben, int breite, int hoehe,
                             const std::atomic<bool>* halt)
    : datei_(GeprueftesZiel(std::move(name), breite, hoehe), halt), kodierer_(datei_, farben, breite, hoehe)
{
}

void Bildschreiber::ZeileAnhaengen(std::span<const std::uint8_t> farbnummern) { kodierer_.ZeileAnhaengen(farbnummern); }

void Bildschreiber::Abschliessen()
{
    // This call throws while rows are missing, so an incomplete picture never reaches Uebernehme.
    kodierer_.Abschliessen();
    datei_.Uebernehme();
}

void GifSchreiben(const std::string& name, const Farbtabelle& farben, int breite, int hoehe,
                  std::span<const std::uint8_t> farbnummern)
{
    // The whole buffer is checked before the Zieldatei exists, so a bad size creates no file.
    PruefeBild(breite, hoehe, farbnummern);
    Zieldatei datei(name);
    BildKodieren(datei, farben, breite, hoehe, farbnummern);
    datei.Uebernehme();
}

} // namespace lk::gif
