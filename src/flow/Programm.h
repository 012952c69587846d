#pragma once
// The program object: owns every module's state for one run of the program.

#include <QString>
#include <atomic>

#include "Bildtreiber.h"
#include "kernel/Laufzustand.h"
#include "kernel/Tastenpuffer.h"
#include "kernel/Zeichenkern.h"
#include "flow/Parametersatz.h"
#include "renderer/Portraitbild.h"
#include "renderer/Szene.h"

namespace lk {

// State of the program flow between frames and prompts.
struct Ablaufzustand {
    QString OrtText[3];    // Anzeigeort as the frame header wrote it
    QString Nummerntext;   // the frame number inside a file name
    QString Textdatei;     // introductory text shown after the language choice
    QString Zielverzeichnis;  // where frame files go; empty: the working directory
    // The header and the coordinate labels drawn over the frame; without them the
    // file holds the scene's pixels alone, as the web page saves a picture.
    bool Beschriftet = true;
    // Set by whoever runs the frames to give them up; it also ends a wait for the
    // reader of a named pipe the frame is written to.
    const std::atomic<bool>* Halt = nullptr;
};

struct Programm {
    Laufzustand Lauf;
    Zeichenkern Kern;
    Tastenpuffer Tasten;
    Parametersatz Parameter;
    Szene Szenerie;       // set up when the dialogue ends, then only read
    Portraitbild Portrait;  // read with the scene
    Bildtreiber Treiber;
    Ablaufzustand Ablauf;
};

} // namespace lk
