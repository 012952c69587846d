#pragma once
// The frames of this run's animations, kept as the colour numbers of their GIF
// files, so that the last animation that ran to its end can be saved as one
// looping GIF file.

#include <QString>

#include "export/Animation.h"

namespace lk {

struct Programm;

struct Animationsspeicher {
    gif::Bildfolge Laufend;  // the animation being calculated
    gif::Bildfolge Fertig;   // the last finished one; no frames before the first
    QString Vorsilbe;        // the file name prefix of Fertig's frames
};

// Delay between the frames of a saved animation.
inline constexpr int StandardVerzoegerung = 100;

// A calculation starts: frames of an earlier, unfinished one are dropped.
void AnimationBeginnen(Animationsspeicher& a);
// Keeps the colour numbers of the frame just written as its GIF file.
void BildAufnehmen(Programm& p);
// The animation has run to its end: it becomes the one to save.
void AnimationBeenden(Programm& p);
// Stopped before its end: its frames are not kept.
void AnimationVerwerfen(Animationsspeicher& a);

bool FertigeAnimation(const Programm& p);
// The name the save dialog proposes, from the frames' prefix.
QString Animationsvorschlag(const Programm& p);
// Writes the last finished animation as one looping GIF file. Throws DateiFehler
// naming the file and the reason, std::invalid_argument when there is none.
void AnimationSpeichern(const Programm& p, const QString& name, int verzoegerungMs = StandardVerzoegerung);

} // namespace lk
