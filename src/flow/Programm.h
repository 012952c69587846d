#pragma once
// The window program's object: owns every module's state for one run of the
// window program. Runs without a window draw their frames from a Bildlauf.

#include "Ablaufzustand.h"
#include "Animationsspeicher.h"
#include "Bildtreiber.h"
#include "flow/Laufzustand.h"
#include "kernel/Tastenpuffer.h"
#include "kernel/Zeichenkern.h"
#include "flow/Parametersatz.h"
#include "renderer/Portraitbild.h"
#include "renderer/Szene.h"

namespace lk {

struct Programm {
    Laufzustand Lauf;
    Zeichenkern Kern;
    Tastenpuffer Tasten;
    Parametersatz Parameter;
    Szene Szenerie;       // set up when the dialogue ends, then only read
    Portraitbild Portrait;  // read with the scene
    Bildtreiber Treiber;
    Ablaufzustand Ablauf;
    Animationsspeicher Animation;  // the frames kept for "Animation speichern"
};

} // namespace lk
