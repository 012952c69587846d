#pragma once
// The ray probe: one pixel's light followed back through the row renderer's own
// per-pixel steps. The row renderer runs those steps with a recorder that does
// nothing; the probe runs them with Strahlprotokoll, which keeps what each step
// found. Whatever the probe reports was worked out by the renderer's code for
// that pixel, and its colour number is the pixel's.

#include <optional>
#include <vector>

#include "Doppler.h"
#include "Szene.h"

namespace lk {

// Where the light of a pixel comes from.
enum class Strahlziel {
    KeinStrahl,      // the film point gives no ray: black
    Nichts,          // sky above the horizon, or beyond the floor's edge
    PortraitVorn,    // the portrait's picture side
    PortraitHinten,  // its back face
    Boden,
};

// What the per-pixel steps pass by, in their order. Every hook only stores.
struct Strahlprotokoll {
    Pixelstrahl Strahl;
    Strahlziel Ziel = Strahlziel::KeinStrahl;
    geometrie::TTreffer Treffer;  // the hit as the renderer found it, in the coordinates it hit in
    geometrie::TVektor Quellgeschwindigkeit;  // velocity of what it hit relative to the camera
    int Ausgesandt = 0;  // the colour number the surface sends, markers included
    std::optional<double> Helligkeitsfaktor;  // set where the brightness factor scaled the number
    int NachHelligkeit = 0;
    std::optional<double> Wellenlaengenverhaeltnis;  // set where the Doppler shift moved the number
    int Farbe = 0;  // the number after both, before the row's limit to 0..255

    void Ankunft(const Pixelstrahl& r)
    {
        Strahl = r;
        Ziel = r.Strahl ? Strahlziel::Nichts : Strahlziel::KeinStrahl;
    }
    void Portrait(const geometrie::TTreffer& t, int seite, const geometrie::TVektor& u)
    {
        Treffer = t;
        Ziel = seite == 2 ? Strahlziel::PortraitHinten : Strahlziel::PortraitVorn;
        Quellgeschwindigkeit = u;
    }
    void Boden(const geometrie::TTreffer& b, const geometrie::TVektor& v)
    {
        Treffer = b;
        Ziel = b.Getroffen ? Strahlziel::Boden : Strahlziel::Nichts;
        Quellgeschwindigkeit = v;
    }
    void Quelle(int c) { Ausgesandt = NachHelligkeit = Farbe = c; }
    void Helligkeit(double faktor, int c)
    {
        Helligkeitsfaktor = faktor;
        NachHelligkeit = Farbe = c;
    }
    void Doppler(double verhaeltnis, int c)
    {
        Wellenlaengenverhaeltnis = verhaeltnis;
        Farbe = c;
    }
};

// Runs the row renderer's steps for the pixel in screen row zeile, window
// column spalte of the frame, recording them; returns the pixel's colour number.
int PixelProtokollieren(const Bildauftrag& a, int zeile, int spalte, Strahlprotokoll& protokoll);

// What the probe reports of one pixel, each value in the frame it names.
// Directions are those the light travels; lengths in metres; the light travel
// time in metres of light (c = 1) and in nanoseconds.
struct Strahlprobe {
    Strahlziel Ziel = Strahlziel::KeinStrahl;
    geometrie::TVektor Kamerarichtung;  // in the camera's frame
    // In the rest frame of what it hit: the Lorentz-transformed direction
    // (Galilean in a classical picture). The camera's for the sky.
    geometrie::TVektor Ruherichtung;
    double Aberration = 0;  // degrees between the two
    geometrie::TVektor Quellgeschwindigkeit;  // of what it hit, relative to the camera
    // In the camera's frame: the hit point where it stands at the picture's moment,
    // and where it was when the light left it.
    geometrie::TVektor Treffpunkt;
    geometrie::TVektor Abgangsort;
    double Lichtweg = 0;  // light travel time, c = 1
    double LaufzeitNs = 0;
    int Ausgesandt = 0;  // colour number sent
    // Where it scaled the colour number of a black-and-white picture: relativistic, D².
    std::optional<double> Helligkeitsfaktor;
    // D = ν received / ν sent and its inverse λ received / λ sent, for light from a hit.
    std::optional<double> Dopplerfaktor;
    std::optional<double> Wellenlaengenverhaeltnis;
    std::optional<double> Ausgesandtwellenlaenge;  // nm, colour pictures with the Doppler shift
    std::optional<double> Empfangswellenlaenge;    // nm; outside 380..780 nm the pixel is black
    int Farbe = 0;  // the pixel's colour number, as the row gives it
};

// The probe of the pixel in screen row zeile, window column spalte.
Strahlprobe StrahlProben(const Bildauftrag& a, int zeile, int spalte);
// The probes of every pixel of screen row zeile, left to right across the picture.
std::vector<Strahlprobe> ZeileProben(const Bildauftrag& a, int zeile);

} // namespace lk
