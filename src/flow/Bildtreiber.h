#pragma once
// The frame driver: draws a calculation's frames row by row, the header before
// a frame's first row, the labels and its file after the last, and keeps where
// the calculation stands. The window's tick, the batch command and the tests all
// draw through it, each handing it the parts a frame is drawn with.

#include <QString>
#include <cstdint>
#include <vector>

#include "renderer/Szene.h"

namespace lk {

struct Ablaufzustand;
struct Kopftexte;
struct Tastenpuffer;
struct Zeichenkern;

// Where a calculation stands. Set at its start, then changed by the driver alone.
struct Bildtreiber {
    Bildort Ort;           // the frame being drawn, or the next one
    Bildlage Lage;         // what its rows need of it, worked out at its first row
    int Bildzeile = 0;     // the row the next step draws
    int Bildnummer = 0;    // the number in the file name of the frame being drawn
    QString Bildname;      // the file name of the last frame finished
    bool Abgebrochen = false;  // ESC taken at a row end
    Zeilenrechner Rechner;
};

// What a frame is drawn with: a frame's own value (Bildlauf) or the window
// program's parts. The scene, portrait, values and header texts are only read.
struct Bildteile {
    const Szene& Szenerie;
    const Portraitbild& Portrait;
    const Szenenwerte& Werte;
    const Kopftexte& Kopf;
    const QString& Bildname;  // a large single picture's file name
    Bildtreiber& Treiber;
    Zeichenkern& Kern;        // draws the header and the labels
    Ablaufzustand& Ablauf;
    Tastenpuffer* Tasten = nullptr;  // the window's keys: ESC at a row's end stops the calculation
};

// A calculation starts on the scene just set up: its first frame's position and
// first row, not stopped, the frame numbers from Startnummer when the values ask
// for that.
void TreiberStarten(Bildtreiber& t, const Szene& s, const Szenenwerte& e);

// One row of the current frame: the header before its first; after its last the
// labels, the file and the position of the next frame.
void ZeileZeichnen(const Bildteile& b);

// A frame in three steps, so that text (header, labels) is drawn on one thread
// while the rows between are worked out on others, with the same pixels and
// files as row after row: ZeileZeichnen draws the first row,
// MittlereZeilenRechnen works out the rows up to the one before the last without
// drawing (nothing when there are none), and BildBeenden draws them and the rest
// of the frame.
std::vector<std::uint8_t> MittlereZeilenRechnen(const Bildteile& b, int threads);
void BildBeenden(const Bildteile& b, const std::vector<std::uint8_t>& mittlere);

// After a frame's end: whether an animation draws another frame. Both limits
// are inclusive.
bool AnimationGehtWeiter(const Bildtreiber& t, const Szenenwerte& e);

// The next frame without drawing this one: its number counts on and the portrait
// moves on, as at the end of a drawn frame.
void NaechstesBild(Bildtreiber& t, const Szene& s, const Szenenwerte& e);

} // namespace lk
