#pragma once
// The program flow around a frame's pixels: the header above the picture before
// its first row, and after its last the labels, the frame's name and its GIF file.

#include <QString>
#include <vector>

#include "Bildbeschriftung.h"
#include "Programm.h"

namespace lk {

// The header's own texts; the left parts of lines 3 to 5 are the text pairs.
struct Kopftexte {
    QString Darstellung;      // line 2: kind of rendering and what moves
    QString Mittelpunkt;      // line 3, at x = 450: the portrait position
    QString Geschwindigkeit;  // line 4, at x = 450: the velocity
    QString Brennweite;       // line 5: the focal length as typed
};

Kopftexte KopftexteBilden(const Programm& p);

// "x = ..." and/or "y = ..." by the direction of the relative velocity, from OrtText.
std::vector<Beschriftung> Beschriftungen(const Programm& p);

// At least four digits with leading zeros, the sign in front of a negative number;
// large pictures use the plain number.
QString NummerAlsText(int nummer, bool gross);
// WoRK, WoRW, WoKK or WoKW: relativistic or classical, camera or portrait moved.
QString Namensvorsilbe(bool relativistisch, bool kameraBewegt);
// The name of the frame about to be finished: numbered for animations and small
// pictures, Bildname for a large single picture.
QString Bilddateiname(const Programm& p);

// Whether the window writes a finished frame: every frame of an animation and a
// large single picture; a small single picture stays on the screen only.
bool BildWirdGespeichert(const Parametersatz& par);
// The frame number after nummer: counts on like the 32-bit counter it is, without overflowing.
int NaechsteBildnummer(int nummer);
// Where a frame file of that name is written: in Zielverzeichnis unless the name is absolute.
QString Zielpfad(const Ablaufzustand& ablauf, const QString& name);

// Before the pixels of a frame's first row.
void Bildkopf(Programm& p);
// After the pixels of a frame's last row: labels the picture, names it, counts
// the frame number on and writes the file as the kind of calculation asks.
// Throws DateiFehler when the frame's GIF file cannot be written.
void BildAbschliessen(Programm& p);

} // namespace lk
