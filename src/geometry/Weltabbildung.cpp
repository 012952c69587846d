/*
 * Fills a Weltabbildung: the screen rectangle is stored as given, and setting the world rectangle
 * derives the two scales that WeltX and WeltY divide by.
 */
#include "Weltabbildung.h"

#include <string>

#include "errors/Fehler.h"

namespace lk {

void MassstabNull(const char* achse)
{
    throw GleitkommaFehler(std::string("world mapping: the ") + achse +
                           " scale is zero (screen rectangle of no extent); division by zero");
}

void SetzeBildschirmfenster(Weltabbildung& w, int links, int rechts, int oben, int unten)
{
    // The scales are not recomputed here; SetzeWeltfenster must follow for them to match the new
    // rectangle.
    w.BildschirmLinks = links;
    w.BildschirmRechts = rechts;
    w.BildschirmOben = oben;
    w.BildschirmUnten = unten;
}

void SetzeWeltfenster(Weltabbildung& w, double links, double rechts, double unten, double oben)
{
    // A refused rectangle leaves the mapping as it was.
    if (rechts == links)
        throw GleitkommaFehler("world mapping: equal left and right world bounds; division by zero");
    if (oben == unten)
        throw GleitkommaFehler("world mapping: equal bottom and top world bounds; division by zero");
    w.WeltLinks = links;
    w.WeltRechts = rechts;
    w.WeltUnten = unten;
    w.WeltOben = oben;
    // Pixel differences of the extreme columns and rows, not pixel counts.
    w.MassstabX = (double(w.BildschirmRechts) - double(w.BildschirmLinks)) / (rechts - links);
    // Rows 0 to 99 mapped onto y 1 to −1 give 99/2 = 49.5 pixels per unit, and row 99 maps to 1 −
    // 99/49.5 = −1.
    w.MassstabY = (double(w.BildschirmUnten) - double(w.BildschirmOben)) / (oben - unten);
}

} // namespace lk
