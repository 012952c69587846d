#pragma once
// World-to-screen mapping: a rectangle of window pixels onto a rectangle of world
// coordinates (the film of the camera), y up in the world and down on the screen.

namespace lk {

struct Weltabbildung {
    int BildschirmLinks = 0, BildschirmRechts = 0, BildschirmOben = 0, BildschirmUnten = 0;
    double WeltLinks = 0, WeltRechts = 0, WeltUnten = 0, WeltOben = 0;
    double MassstabX = 0, MassstabY = 0;  // pixels per world unit
};

void SetzeBildschirmfenster(Weltabbildung& w, int links, int rechts, int oben, int unten);
// Stores the world rectangle and computes both scales; equal bounds throw
// GleitkommaFehler and leave the mapping unchanged.
void SetzeWeltfenster(Weltabbildung& w, double links, double rechts, double unten, double oben);

// Throws GleitkommaFehler: the scale of the named axis is zero, the mapping divides by it.
[[noreturn]] void MassstabNull(const char* achse);

// World x of a column; outside the screen rectangle the map is extrapolated.
// A zero scale (a screen rectangle one column wide) throws GleitkommaFehler.
inline double WeltX(const Weltabbildung& w, int spalte)
{
    if (w.MassstabX == 0.0)
        MassstabNull("x");
    return w.WeltLinks + (double(spalte) - double(w.BildschirmLinks)) / w.MassstabX;
}

// World y of a row: the world's y axis points up, the screen's down.
inline double WeltY(const Weltabbildung& w, int zeile)
{
    if (w.MassstabY == 0.0)
        MassstabNull("y");
    return w.WeltOben + (double(w.BildschirmOben) - double(zeile)) / w.MassstabY;
}

} // namespace lk
