#pragma once
// The step procedure, run on every timer tick: the language choice once, then
// one row of a calculation per tick; and the wiring of both hooks.

#include "kernel/Oberflaeche.h"
#include "Programm.h"

namespace lk {

// Before the language is chosen: asks for it and shows the introductory text.
// During a calculation: one row, with the frame's start and end around it.
// An error escaping a row stops the calculation (the row back at the picture's
// top, both panels empty) and is rethrown for the window to report once.
void Rechenschritt(Programm& p, Oberflaeche& fenster);

// StartProzedur := Parametereingabe, SchrittProzedur := Rechenschritt.
void HakenEinsetzen(Programm& p, Oberflaeche& fenster);

// The language taken: English presets the yes answers, each language has its
// introductory text.
void SpracheWaehlen(Programm& p, Sprache sprache);
// English presets the yes answers; German keeps the defaults.
void SprachvorgabenSetzen(Parametersatz& par, Sprache sprache);
// The dialogue's texts and default answers, as the defaults routine sets them,
// with the presets of that language.
Parametersatz Dialogvorgaben(Sprache sprache);
// The name of the introductory text's file in that language.
QString Einfuehrungsdatei(Sprache sprache);

// Points of the introductory text's letters.
constexpr int Einfuehrungsgroesse = 12;

// The introductory text in that language drawn by k on a drawing area of breite
// x hoehe as the window's viewer draws it, when its file is found: a run without
// a window starts from the state the window is in after its start-up, the text
// cell measured by the viewer.
void EinfuehrungZeichnen(Zeichenkern& k, Sprache sprache, int breite, int hoehe);

} // namespace lk
