#pragma once
// What a run writes, checked against what it reads and against itself before
// anything is drawn. The batch command, flights and the explorer's animation all
// run this one check, so none of them can lose a file the others protect.

#include <QString>
#include <QStringList>
#include <vector>

#include "Stapellauf.h"
#include "kernel/Sprache.h"

namespace lk {

// Whether an existing file that is no GIF may be replaced by the animation.
enum class FremdeDateiErsetzen { Nein, Ja };

struct Ausgaben {
    std::vector<Bildeintrag> Bilder;  // the frames written, names as the window gives them
    QString Zielverzeichnis;          // where the frames go; empty: the working directory
    QString Animationsdatei;          // empty: none
    QStringList Eingabedateien;       // files the run reads besides the shipped ones; "-" is none
    FremdeDateiErsetzen Ersetzen = FremdeDateiErsetzen::Nein;
};

// Throws ParameterFehler when the animation is also one of the frames' files,
// when any file written is one the run reads (a parameter file, a flight, a
// portrait, an introductory text; compared as files, so links and other
// spellings count), or when the animation would replace an existing file that
// is no GIF and Ersetzen does not allow it.
void AusgabenPruefen(const Ausgaben& ausgaben, Sprache sprache);

} // namespace lk
