#pragma once
// The values a scene is made from: numbers, flags and kinds, read from the
// dialogue's answers, a parameter or scene file, a flight or the explorer's
// fields once, at that edge. Nothing after the edge reads an answer's text.

namespace lk {

struct Wert3 {
    double X = 0, Y = 0, Z = 0;
    bool operator==(const Wert3&) const = default;
};

// Small pictures (160 x 112), or large ones: the whole window for a single
// picture, 544 x 352 for the frames of an animation.
enum class Bildgroesse { Klein, Gross };
// What moves: the camera through the resting world, or the portrait past the camera.
enum class Bewegung { Kamera, Portrait };
enum class Darstellung { Relativistisch, Klassisch };
// Which portrait a picture shows: each kind of rendering its own (the window
// program's and the batch command's), or the relativistic picture's in both, so
// that a classical picture can be set beside the relativistic one.
enum class Portraitwahl { NachDarstellung, WieRelativistisch };

// What the calculation reads of the answers: numbers as their prompts read them,
// flags and kinds from their letters when the dialogue ends. Nothing reads an
// answer's letter or text after that.
struct Szenenwerte {
    double Vergroesserung = 0;
    bool Einzelbild = false;
    int Startnummer = 0;
    bool AbStartnummer = false;  // the single-picture question had a no letter: numbering starts over
    bool Schwarzweiss = false;
    Bildgroesse Groesse = Bildgroesse::Klein;
    Darstellung Art = Darstellung::Relativistisch;
    Bewegung Bewegt = Bewegung::Kamera;
    bool Doppler = false;
    Wert3 Portraitort;
    double Brennweite = 0;
    bool Nachfuehren = false;
    double xMax = 0, deltax = 0, yMin = 0, deltay = 0;
    Wert3 Kamerageschwindigkeit;
    Wert3 Portraitgeschwindigkeit;
    Portraitwahl Portrait = Portraitwahl::NachDarstellung;  // set by the explorer only, never asked
    bool operator==(const Szenenwerte&) const = default;
};

// A single picture that fills the window below the header.
inline bool GrossesEinzelbild(const Szenenwerte& e) { return e.Einzelbild && e.Groesse == Bildgroesse::Gross; }

} // namespace lk
