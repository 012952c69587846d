#pragma once
// Doppler colour shift and intensity factor. Velocities in multiples of the
// speed of light; n is the unit direction the light travels as the camera sees
// it; angles in degrees unless said otherwise.

#include "geometry/Vektor.h"

namespace lk {

// √(1 − v²) for a speed below that of light. Throws GleitkommaFehler naming
// wofuer when |v| >= 1, where no Lorentz factor exists.
double Lorentzwurzel(double v, const char* wofuer);

// Ratio of observed to emitted wavelength (below 1: shift toward blue).
double Dopplerfaktor(const geometrie::TVektor& n, const geometrie::TVektor& u, bool relativistisch, bool kameraBewegt,
                     double dopplerwurzel);

// Aberrated angle against the plane perpendicular to u, or 91 when undefined.
double Aberrationswinkel(double psi, double gamma, double betragU);
double Intensitaetsfaktor(double beta, double winkel, double gamma);
// The whole intensity factor for direction n and velocity u (1 at u = 0).
double Intensitaet(const geometrie::TVektor& n, const geometrie::TVektor& u, double gamma);
// A black-and-white colour number times intensitaet / 8, rounded; above 255 it is
// limited to 255 unless the Doppler shift still divides it. Black stays 0 even
// under an infinite factor.
int HelligkeitSkalieren(int c, double intensitaet, bool doppler);

// What Farbverschiebung needs of the scene; the floor colours are the Szene's.
struct Farbverschiebungsdaten {
    double Dopplerfaktor = 1;
    bool Schwarzweiss = false;
    bool KameraBewegt = false;
    int Bodenfarbe = 0;
    int Karofarbe = 0;
};
// False for the colour numbers that no Doppler factor shifts.
bool Verschiebbar(int c, const Farbverschiebungsdaten& d);
int Farbverschiebung(int c, const Farbverschiebungsdaten& d);
// Colour number k stands for 380 + k · 400/255 nm.
double FarbeZuWellenlaenge(int c);
double DopplerWellenlaenge(double lambda, double dopplerfaktor);
// The nearest colour number, 0 (black) outside 0..252.
int WellenlaengeZuFarbe(double lambda);

} // namespace lk
