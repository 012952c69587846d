#pragma once
// The frame driver: draws a calculation's frames row by row, the header before
// a frame's first row, the labels and its file after the last, and keeps where
// the calculation stands. The window's tick, the batch command and the tests all
// draw through it.

#include <QString>
#include <cstdint>
#include <vector>

#include "Animationsspeicher.h"
#include "renderer/Szene.h"

namespace lk {

struct Programm;

// Where a calculation stands. Set at its start, then changed by the driver alone.
struct Bildtreiber {
    Bildort Ort;           // the frame being drawn, or the next one
    Bildlage Lage;         // what its rows need of it, worked out at its first row
    int Bildzeile = 0;     // the row the next step draws
    int Bildnummer = 0;    // the number in the file name of the frame being drawn
    QString Bildname;      // the file name of the last frame finished
    bool Abgebrochen = false;  // ESC taken at a row end
    Zeilenrechner Rechner;
    Animationsspeicher Animation;  // the frames kept for "Animation speichern"
};

// A calculation starts on the scene just set up: its first frame's position and
// first row, not stopped, the frame numbers from Startnummer when the answers ask
// for that, no frames kept of an earlier calculation.
void TreiberStarten(Programm& p);

// One row of the current frame: the header before its first; after its last the
// labels, the file and the position of the next frame.
void ZeileZeichnen(Programm& p);

// The current frame from its first row to its last, the rows between worked out
// on up to `threads` threads: the same pixels and files as row after row.
void BildZeichnen(Programm& p, int threads);

// BildZeichnen in three steps, so that text (header, labels) is drawn on one
// thread while the rows between are worked out on others: ZeileZeichnen draws
// the first row, MittlereZeilenRechnen works out the rows up to the one before
// the last without drawing (nothing when there are none), and BildBeenden draws
// them and the rest of the frame.
std::vector<std::uint8_t> MittlereZeilenRechnen(const Programm& p, int threads);
void BildBeenden(Programm& p, const std::vector<std::uint8_t>& mittlere);

// After a frame's end: whether an animation draws another frame. Both limits
// are inclusive.
bool AnimationGehtWeiter(const Programm& p);

// The next frame without drawing this one: its number counts on and the portrait
// moves on, as at the end of a drawn frame.
void NaechstesBild(Bildtreiber& t, const Szene& s, const Szenenwerte& e);

} // namespace lk
