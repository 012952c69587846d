#pragma once
// The program flow around a frame's pixels: the header above the picture before
// its first row, and after its last the labels, the frame's name and its GIF file.

#include <QString>
#include <vector>

#include "Ablaufzustand.h"
#include "Bildbeschriftung.h"
#include "Bildtreiber.h"
#include "flow/Parametersatz.h"
#include "kernel/Zeichenkern.h"

namespace lk {

// What the header states of a calculation besides the frame's position, in its
// language: made once with the scene.
struct Kopftexte {
    QString Darstellung;      // line 2: kind of rendering and what moves
    QString Mittelpunktname;  // line 3's left part
    QString Geschwindigkeitsname;  // line 4's left part
    QString Geschwindigkeit;  // line 4, at x = 450: the velocity
    QString Brennweite;       // line 5: the focal length as typed
};

// The header's texts from the dialogue's text pairs in language s, the focal
// length as typed and the scene.
Kopftexte KopftexteBilden(const Texte& t, Sprache s, const QString& brennweite, const Szene& sz);
// Line 3 at x = 450: the frame's position as the header wrote it (OrtText).
QString Mittelpunkttext(const Ablaufzustand& ablauf);

// "x = ..." and/or "y = ..." by the direction of the relative velocity, from
// OrtText, placed by the picture's corner and the text cell.
std::vector<Beschriftung> Beschriftungen(const Szene& s, const Textausgabe& zelle, const Ablaufzustand& ablauf);

// At least four digits with leading zeros, the sign in front of a negative number;
// large pictures use the plain number.
QString NummerAlsText(int nummer, bool gross);
// WoRK, WoRW, WoKK or WoKW: relativistic or classical, camera or portrait moved.
QString Namensvorsilbe(bool relativistisch, bool kameraBewegt);
// The name of frame number nummer: numbered for animations and small pictures,
// bildname for a large single picture.
QString Bilddateiname(const Szene& s, const Szenenwerte& e, const QString& bildname, int nummer);

// Whether the window writes a finished frame: every frame of an animation and a
// large single picture; a small single picture stays on the screen only.
bool BildWirdGespeichert(const Szenenwerte& e);
// The frame number after nummer: counts on like the 32-bit counter it is, without overflowing.
int NaechsteBildnummer(int nummer);
// Where a frame file of that name is written: in Zielverzeichnis unless the name is absolute.
QString Zielpfad(const Ablaufzustand& ablauf, const QString& name);

// Before the pixels of a frame's first row.
void Bildkopf(const Bildteile& b);
// After the pixels of a frame's last row: labels the picture, names it, counts
// the frame number on and writes the file as the kind of calculation asks.
// Throws DateiFehler when the frame's GIF file cannot be written.
void BildAbschliessen(const Bildteile& b);

} // namespace lk
