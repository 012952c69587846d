#pragma once
// A calculation without a window: the start dialogue's answers taken from keys,
// then the frames drawn by the frame driver and written as the window writes
// them, several at once. Every frame starts from a value of its own (Bildlauf),
// so the files are the same whatever the number of threads.

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

#include "Bildlauf.h"
#include "Bildschleife.h"
#include "Parameterdatei.h"

namespace lk {

// What a run is asked to do.
struct Stapelauftrag {
    Antworten Antworttexte;  // answer texts by key
    Sprache Sprachwahl = Sprache::Deutsch;
    int Breite = 800;  // the window's client width
    int Hoehe = 578;   // its drawing area's height (client height less the status bar)
    QString Zielverzeichnis;  // empty: the working directory
    QString Animationsdatei;  // all frames drawn as one looping GIF; empty: none
    int Verzoegerung = 100;   // ms each frame of it is shown
    bool Beschriftet = true;  // header and labels drawn into the frames
};

// One frame of the calculation.
struct Bildeintrag {
    int Index = 0;   // position in the animation, from 0
    Wert3 Ort;       // the portrait position the frame's header states
    QString Datei;   // the file's name as the window gives it
};

// Called after each frame, in order, on the calling thread. The frame's kernel
// holds it finished on its drawing surface, to be read (reading colour numbers
// fills the surface's cache, hence not const).
using Bildfertig = std::function<void(const Bildeintrag& bild, Bildlauf& b)>;

class Stapellauf {
public:
    // An animation that has not ended after so many frames never ends.
    static constexpr int Hoechstzahl = 100000;

    // Answers the dialogue and sets up the scene, reading the portrait. Throws
    // ParameterFehler, DateiFehler or GleitkommaFehler; nothing is drawn then.
    explicit Stapellauf(const Stapelauftrag& auftrag);
    ~Stapellauf();
    Stapellauf(const Stapellauf&) = delete;
    Stapellauf& operator=(const Stapellauf&) = delete;

    // The frames from the first to bis, or to the animation's end when it comes
    // first. Throws ParameterFehler when the animation reaches bis = Hoechstzahl.
    std::vector<Bildeintrag> Bilder(int bis = Hoechstzahl) const;

    // Draws the frames (consecutive entries of Bilder) and writes their files,
    // as BilderZeichnen does; the frames drawn also go into the animation file when
    // one is asked for. After an error, or once halt is set, no further frame is
    // started; frames finished stay, the animation file is not written, and the
    // first error is thrown.
    void Zeichnen(const std::vector<Bildeintrag>& bilder, int threads, const Bildfertig& fertig,
                  const std::atomic<bool>* halt = nullptr);

    // The same for frames that each start from a state of their own: anfang gives
    // frame n's (n from 0), in order, one call at a time.
    void Zeichnen(std::size_t anzahl, const Bildanfang& anfang, int threads, const Bildende& ende,
                  const std::atomic<bool>* halt = nullptr);

    // The first frame of a run of other answers, set up with this run's
    // language, introductory text and portraits: a flight's frames need no run of
    // their own. Throws as the constructor does.
    Bildlauf Einrichten(const Antworten& eingaben);

    const Bildlauf& Vorlage() const { return vorlage_; }

private:
    Stapelauftrag auftrag_;
    Ablaufzustand ablauf_;  // where the files go, whether they are labelled
    Laufgrund grund_;       // before the answers: after the introductory text
    Bildlauf vorlage_;      // set up, at the first frame
};

} // namespace lk
