#pragma once
// A frame's own value: what one frame of a run without a window needs, and
// nothing of the dialogue. The batch command, the flights, the animation writer
// and the explorer draw each frame from one; the frames of a run share its scene
// and portrait, which nothing changes once they are set up.

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "Ablaufzustand.h"
#include "Bildrahmen.h"
#include "Bildtreiber.h"
#include "flow/Parametersatz.h"
#include "kernel/Zeichenkern.h"
#include "renderer/Szene.h"

namespace lk {

struct Bildlauf {
    std::shared_ptr<const Szene> Szenerie;
    std::shared_ptr<const Portraitbild> Portrait;
    Szenenwerte Werte;
    Kopftexte Kopf;     // the header's texts, made with the scene
    QString Bildname;   // a large single picture's file name
    Bildtreiber Treiber;  // the frame's position, its next row and its number
    Zeichenkern Kern;     // draws the header and the labels on the surface it is given
    Ablaufzustand Ablauf;
};

// The parts the frame driver draws b with.
Bildteile TeileVon(Bildlauf& b);
// What every row of b reads; valid once its first row has worked out its position.
Bildauftrag AuftragVon(const Bildlauf& b);
// The labels b's picture gets once finished, their text and where they stand.
std::vector<Beschriftung> Beschriftungen(const Bildlauf& b);
// The name of the frame b is about to finish.
QString Bilddateiname(const Bildlauf& b);

// What the frames of a run without a window start from: the dialogue's defaults
// in the run's language, and the drawing kernel as the window has it after its
// introductory text (which sets the height of the header's lines), in the ramp
// palette every scene draws in.
class Laufgrund {
public:
    // The introductory text is drawn on a drawing area of breite x hoehe of its
    // own, which is not kept. Throws std::bad_alloc when there is no memory for it.
    Laufgrund(Sprache sprache, int breite, int hoehe);

    Sprache Sprachwahl() const { return sprache_; }
    // The dialogue's texts and default answers in the run's language.
    const Parametersatz& Vorgaben() const { return vorgaben_; }

    // The first frame of a calculation with these values; brennweite as typed for
    // the header. Each portrait file is read once per run. Throws DateiFehler when
    // the portrait cannot be read, GleitkommaFehler for a drawing area too small for
    // the picture or a speed of light or more. The frame is given no surface: its
    // picture is all it writes, and every pixel of it is drawn.
    Bildlauf Einrichten(const Szenenwerte& werte, const QString& brennweite, const QString& bildname,
                        const Ablaufzustand& ablauf);

private:
    std::shared_ptr<const Portraitbild> Portrait(const Szenenwerte& werte);

    Sprache sprache_;
    Parametersatz vorgaben_;
    Zeichenkern kern_;
    int breite_;
    int hoehe_;
    std::map<QString, std::shared_ptr<const Portraitbild>> portraits_;  // by file
};

} // namespace lk
