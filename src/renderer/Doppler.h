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

// The intensity factor without angles. For the angle α between n and u it is
//   (1 − s² + γ²(s + β)²)^1.5 / (γ(1 + βs)),   s = cos α − γ²β sin²α,
// the sine of the aberrated angle; Intensitaet reaches it through five angle
// functions and differs from it only by rounding. What one velocity needs of it:
struct Helligkeitsformel {
    geometrie::TVektor U;
    double Gamma = 1;
    double GammaQuadratBeta = 0;
    double Toleranz = 0;     // bound on the relative difference from Intensitaet
    double Randabstand = 0;  // how near |s| may come to 1, where Intensitaet turns black
    bool Anwendbar = false;  // false where the bound grows too large to be of use
};
Helligkeitsformel HelligkeitsformelFuer(const geometrie::TVektor& u, double gamma);
// HelligkeitSkalieren(c, Intensitaet(n, u, gamma), doppler), bit for bit, without
// the angle functions wherever the rounded colour number cannot depend on which
// of the two ways gave the factor.
int Helligkeit(const Helligkeitsformel& h, int c, const geometrie::TVektor& n, bool doppler);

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
