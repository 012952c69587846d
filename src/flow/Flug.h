#pragma once
// A flight: the explorer's answers with the times they were set, kept as a text
// file and drawn again frame by frame at a chosen rate. Every frame is the large
// single picture of the answers in force at its time.
//
// The file has one key frame a line: the time in seconds from the start, then the
// keys that changed, each as KEY=VALUE with the parameter file's keys and values:
//
//     # comment
//     0 vx=-0.3 x=-70
//     0.5 vx=-0.5
//     1.25 vx=-0.9
//
// The times do not decrease. A time written with "~" before it ("~2.5 vx=-0.9")
// makes the key frame smooth: the velocity and the position move to its values
// from the key frame before (Flugrampe.h). Empty lines and lines starting with
// "#" or ";" are comments.

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

#include "Parameterdatei.h"
#include "kernel/Sprache.h"

namespace lk {

struct Flugschritt {
    double Zeit = 0;         // seconds from the start
    Antworten Aenderungen;   // the keys set at that time
    int Zeile = 0;           // where the file gave it; 0 for a flight not read from a file
    // Reached smoothly from the key frame before (Flugrampe.h): written "~" before the time.
    bool Glatt = false;
};

struct Flug {
    QString Quelle;  // the file the flight was read from, for messages
    std::vector<Flugschritt> Schritte;
};

// The keys a flight sets for every frame: its frames are large single pictures
// with names of their own, so a flight cannot change them.
bool FlugSetztSelbst(const QString& schluessel);

// Reads a flight's text; quelle names it in the messages. Throws ParameterFehler
// naming the line for a time that is no number, negative or smaller than the one
// before, an entry without "=", a key the flight sets itself, an unknown key or a
// value the key's prompt would refuse, and for a flight without a key frame.
Flug FlugAusText(const QString& text, const QString& quelle, Sprache sprache);
// The same for a file, "-" for standard input; throws DateiFehler when it cannot be read.
Flug LiesFlug(const QString& name, Sprache sprache);
// The flight as its file holds it; FlugAusText reads back the same flight.
QString FlugAlsText(const Flug& flug);

// How many frames a flight makes at so many frames a second: one at the start,
// then one every 1/fps seconds up to its last key frame; FlugUnerreichbar + 1
// for a flight far longer than any run could draw.
long long Flugbildzahl(const Flug& flug, int fps);
inline constexpr long long FlugUnerreichbar = 1000000000000000000LL;

// The answers of frame nummer (at nummer/fps seconds): basis, then every key
// frame up to that time in order, then the flight's own keys, the frame's file
// name included.
Antworten Flugbildantworten(const Flug& flug, const Antworten& basis, int fps, long long nummer);

// The file name of a flight's frame: "Flug" and at least four digits.
QString Flugbildname(long long nummer);

struct Flugauftrag {
    Flug Weg;
    Antworten Basis;  // the answers before the first key frame
    int BilderJeSekunde = 25;
    Sprache Sprachwahl = Sprache::Deutsch;
    int Breite = 800;
    int Hoehe = 578;
    QString Zielverzeichnis;  // empty: the working directory
    QString Animationsdatei;  // all frames drawn as one looping GIF; empty: none
    int Verzoegerung = 40;    // ms each frame of it is shown
    bool Beschriftet = true;  // header and labels drawn into the frames
};

// Checks what drawing frames von to bis checks, without drawing: the answers of
// every key frame up to bis (ParameterFehler naming the line) and the first
// frame's set-up (the portrait, the picture's size in the drawing area). Stops
// early, without an error, once halt is set.
void FlugPruefen(const Flugauftrag& auftrag, long long von, long long bis, const std::atomic<bool>* halt = nullptr);

// Draws frames von to bis of the flight and writes their files (and the
// animation when one is asked for), on up to threads threads, a frame each: the
// same bytes whatever the number of threads. FlugPruefen's checks come first,
// before any file is written; the time they take grows with the flight's length
// only, and halt ends them too. After an error, or once halt is
// set, no further frame is started and the animation is not written; the first
// error is thrown. fertig is called after each frame, one call at a time.
void FlugZeichnen(const Flugauftrag& auftrag, long long von, long long bis, int threads,
                  const std::function<void(long long nummer, const QString& datei)>& fertig,
                  const std::atomic<bool>* halt = nullptr);

} // namespace lk
