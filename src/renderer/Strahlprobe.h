#pragma once
// The ray probe: one pixel's light followed back through the row renderer's own
// per-pixel steps. The row renderer runs those steps with a recorder that does
// nothing; the probe runs them with Strahlprotokoll, which keeps what each step
// found. Whatever the probe reports was worked out by the renderer's code for
// that pixel, and its colour number is the pixel's.

#include <optional>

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
    geometrie::TTreffer Treffer;      // the hit as the renderer found it
    geometrie::TVektor Quellrichtung;  // the light's direction in the frame of what it hit
    geometrie::TVektor Quellgeschwindigkeit;  // that frame's velocity relative to the camera
    int Ausgesandt = 0;  // the colour number the surface sends, markers included
    std::optional<Helligkeitsformel> Hell;  // set where the intensity scaled the number
    int NachHelligkeit = 0;
    std::optional<double> Dopplerfaktor;  // set where the Doppler shift moved the number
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
        Quellrichtung = Strahl.D;
        Quellgeschwindigkeit = u;
    }
    void Boden(const geometrie::TTreffer& b, const geometrie::TVektor& richtung, const geometrie::TVektor& v)
    {
        Treffer = b;
        Ziel = b.Getroffen ? Strahlziel::Boden : Strahlziel::Nichts;
        Quellrichtung = richtung;
        Quellgeschwindigkeit = v;
    }
    void Quelle(int c) { Ausgesandt = NachHelligkeit = Farbe = c; }
    void Helligkeit(const Helligkeitsformel& h, int c)
    {
        Hell = h;
        NachHelligkeit = Farbe = c;
    }
    void Doppler(double faktor, int c)
    {
        Dopplerfaktor = faktor;
        Farbe = c;
    }
};

// Runs the row renderer's steps for the pixel in screen row zeile, window
// column spalte of the frame, recording them; returns the pixel's colour number.
int PixelProtokollieren(const Bildauftrag& a, int zeile, int spalte, Strahlprotokoll& protokoll);

// What the probe reports of one pixel. Directions are those the light travels;
// lengths in metres, as the scene's; the light travel time in metres of light
// (c = 1) and in nanoseconds.
struct Strahlprobe {
    Strahlziel Ziel = Strahlziel::KeinStrahl;
    geometrie::TVektor Kamerarichtung;  // as the light arrives, in the camera's frame
    geometrie::TVektor Quellrichtung;   // as it left, in the frame of what it hit
    double Aberration = 0;              // degrees between the two
    geometrie::TVektor Treffpunkt;      // on the portrait or floor as they stand at the picture's moment
    geometrie::TVektor Abgangsort;      // where that point was when the light left it, camera's frame
    double Lichtweg = 0;                // light travel time, c = 1
    double LaufzeitNs = 0;
    int Ausgesandt = 0;                 // colour number sent
    std::optional<double> Helligkeitsfaktor;
    std::optional<double> Dopplerfaktor;
    std::optional<double> Ausgesandtwellenlaenge;  // nm, colour pictures with the Doppler shift
    std::optional<double> Empfangswellenlaenge;    // nm; outside 380..780 nm the pixel is black
    int Farbe = 0;  // the pixel's colour number, as the row gives it
};

// The probe of the pixel in screen row zeile, window column spalte.
Strahlprobe StrahlProben(const Bildauftrag& a, int zeile, int spalte);

} // namespace lk
