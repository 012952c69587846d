#pragma once
// The explorer's frame source: the large single picture of a scene's values for
// a drawing area, exactly as the batch command draws it, or a coarse preview of
// it; and what the explorer needs besides of the program flow: the default and
// last answers, the scene file's text, the animation's frames, the picture and
// the animation written as the batch command writes them.
//
// Everything the explorer asks of the scene set-up, the renderer and the batch
// engine goes through this interface; it speaks in values, sizes and pictures,
// and in answers where scene files and the batch engine need them.

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QTransform>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Bildbeschriftung.h"
#include "Parameterdatei.h"
#include "kernel/Sprache.h"
#include "renderer/Strahlprobe.h"

class QThreadPool;

namespace lk {

struct Parametersatz;

// What a frame is asked for.
struct Bildwunsch {
    Szenenwerte Werte;  // as a scene file gives them; Einzelbild and Gross are taken as yes
    QSize Zeichenbereich{800, 578};  // the window's drawing area the picture is laid out in
    Sprache Sprachwahl = Sprache::Deutsch;
    int Grobheit = 1;     // 1: exact; k: every k-th pixel of every k-th row
    int Bildindex = 0;  // the animation frame whose portrait position is drawn
    // A classical picture with the relativistic picture's portrait, to be set
    // beside it; the window program and the batch command each draw their own.
    bool GleichesPortrait = false;
};

// What the readout asks of a frame; opaque outside the frame source.
struct Erkundungsszene;

// A frame, or why there is none.
struct Erkundungsbild {
    QImage Bild;        // Format_RGB32; with a coarseness of k, smaller by k each way
    QSize Bildgroesse;  // the picture's own size in pixels, whatever the coarseness
    QSize Zeichenbereich;  // the drawing area it was laid out in
    int Grobheit = 1;
    // Exact frames only: the colour numbers as the batch command's GIF holds
    // them, row by row, and that file's colour table (red, green, blue).
    std::vector<std::uint8_t> Nummern;
    std::vector<std::uint8_t> Farbtabelle;
    // Exact frames only: the labels apart, for a screen that draws them at its own size.
    Bildbeschriftung Beschriftung;
    int Bildanzahl = 1;  // frames of the animation these answers describe
    QString Fehler;      // why there is no picture, in the wish's language
    bool Abgebrochen = false;  // given up on request: neither picture nor error
    std::shared_ptr<const Erkundungsszene> Szene;

    bool Gueltig() const { return Fehler.isEmpty() && !Abgebrochen && !Bild.isNull(); }
};

// The physics at one pixel of a frame; what does not apply there is empty.
struct Messwerte {
    double Beta = 0;   // speed of whatever moves
    double Gamma = 1;  // its Lorentz factor; 1 classically
    double V[3] = {0, 0, 0};
    bool KameraBewegt = true;
    bool Relativistisch = true;
    std::optional<double> Dopplerfaktor;      // D = ν received / ν sent, where light from a hit arrives
    std::optional<double> Wellenlaenge;       // nm, of the pixel's colour, with Doppler shift on
    std::optional<double> Helligkeitsfaktor;  // brightness factor of black-and-white pictures
};

// The readout of bild at a point of its picture, in the picture's own pixels
// (whatever the coarseness); only velocity and speed outside the picture. The
// pixel's values are its ray probe's.
Messwerte Messen(const Erkundungsbild& bild, QPointF punkt);

// The ray probe of the pixel at punkt, in the picture's own pixels: the
// renderer's steps for that pixel. Nothing outside the picture or without a scene.
std::optional<Strahlprobe> Proben(const Erkundungsbild& bild, QPointF punkt);

// The floor from above at the picture's moment, measured in the camera's frame:
// metres, the aperture at the origin, x along the camera's axis (it looks along
// −x), y to the side. The moving bodies' lengths are contracted along the motion.
struct Draufsicht {
    QPointF Portraitmitte;  // where the portrait stands
    QPointF Halbbreite;     // from its centre to its right edge, (0, half its width) at rest
    std::optional<QPointF> Lichtabgang;  // where its centre was when the light now arriving left it
    QPointF Geschwindigkeit;      // of whatever moves, x and y, multiples of c
    bool KameraBewegt = true;
    double Blickrichtung = 0;     // the optical axis's angle from +x, radians (π: along −x)
    double Halbwinkel = 0;        // half the horizontal field of view, radians
    // A move of the portrait in the camera's frame as a move of the position as
    // entered: a moving camera's contracted world stretched back by γ along the
    // motion in a relativistic picture, else unchanged.
    QTransform Dehnung;
};
std::optional<Draufsicht> DraufsichtVon(const Erkundungsbild& bild);

// Works out frames, one at a time. Keeps what frames of the same drawing area
// and language share, so frames after the first cost the scene and the rows.
class Erkundung {
public:
    Erkundung();
    ~Erkundung();
    Erkundung(const Erkundung&) = delete;
    Erkundung& operator=(const Erkundung&) = delete;

    // The frame for wunsch, its rows shared out among the calling thread and the
    // pool's free threads. Throws nothing: a speed of light or more or a missing
    // portrait file come back as Fehler. Once halt is set the frame is given up after the rows in hand.
    Erkundungsbild Rechnen(const Bildwunsch& wunsch, QThreadPool& pool, const std::atomic<bool>* halt = nullptr);

private:
    struct Vorlage;
    std::unique_ptr<Vorlage> vorlage_;
};

// --- Answers and scene files ---------------------------------------------------

// The dialogue's default answers in that language (English presets yes as y).
Antworten Standardantworten(Sprache sprache);
// The same as values.
Szenenangaben Standardangaben(Sprache sprache);
// Checked answers as values, each key read once; a key not given takes its default.
Szenenangaben AngabenAusAntworten(const Antworten& antworten, Sprache sprache);
// The answers a finished dialogue leaves behind, as the next one presets them;
// the defaults where they cannot be read.
Antworten LetzteAntworten(const Parametersatz& p, Sprache sprache);
// A complete scene file in the batch command's format: every key with its prompt
// as a comment, the value given in antworten or else the default.
QString Szenendatei(const Antworten& antworten, Sprache sprache);
// The scene file of the values: every key written from them.
QString Szenendatei(const Szenenangaben& angaben, Sprache sprache);
// An answer's number as the dialogue reads it (a point or a comma), if it is one.
std::optional<double> Antwortzahl(const QString& antwort);
// A number as an answer: at most stellen decimals, without trailing zeros.
QString Zahlantwort(double wert, int stellen);

// --- Files as the batch command writes them ---------------------------------------

// An exact frame as a GIF file: the same colour table, colour numbers and
// writer as the batch command's, so the same bytes for the same answers and
// drawing area. Throws DateiFehler when the file cannot be written and
// std::invalid_argument for a coarse frame or none.
void BildSchreiben(const Erkundungsbild& bild, const QString& datei);

// An animation of the answers (Einzelbild taken as no) drawn by the batch
// engine into a directory, with one looping GIF beside the frames.
class Animationsrechnung {
public:
    // Sets the calculation up; throws ParameterFehler, DateiFehler or GleitkommaFehler,
    // and ParameterFehler for an animation named as one of its frames or a file
    // the program reads, as the batch command refuses them.
    Animationsrechnung(const Antworten& antworten, QSize zeichenbereich, Sprache sprache, const QString& verzeichnis,
                       const QString& animationsdatei, int verzoegerung);
    ~Animationsrechnung();
    Animationsrechnung(const Animationsrechnung&) = delete;
    Animationsrechnung& operator=(const Animationsrechnung&) = delete;

    // The files the run writes, frames first, each with its full path.
    QStringList Dateien() const;
    // Draws every frame on up to threads threads; fortschritt hears of each frame
    // done (from the drawing threads). Stops without the animation file once halt
    // is set; throws the first error.
    void Zeichnen(int threads, const std::function<void(int fertig, int gesamt)>& fortschritt,
                  const std::atomic<bool>* halt);

private:
    struct Vorhaben;  // the batch run, its order and its frames
    std::unique_ptr<Vorhaben> vorhaben_;
};

} // namespace lk
