#pragma once
// Doppler colour shift and intensity factor. Velocities in multiples of the
// speed of light; n is the unit direction the light travels as the camera sees
// it; angles in degrees unless said otherwise.

#include "geometry/Vektor.h"

namespace lk {

// √(1 − v²) for a speed below that of light. Throws GleitkommaFehler naming
// wofuer when |v| >= 1, where no Lorentz factor exists.
double Lorentzwurzel(double v, const char* wofuer);

// Ratio of received to sent wavelength, λ received / λ sent = ν sent / ν received
// (below 1: shift toward blue); the inverse of the Doppler factor D.
double Dopplerfaktor(const geometrie::TVektor& n, const geometrie::TVektor& u, bool relativistisch, bool kameraBewegt,
                     double dopplerwurzel);

// The brightness factor of light arriving along the unit direction n from a
// source moving with u relative to the camera (1 at u = 0). Relativistic: the
// searchlight law D² with D = 1/(γ(1 − u·n)) = ν received / ν sent; for a
// relative speed β and θ the angle between n and u, D = 1/(γ(1 − β cos θ)).
// Classical: the same chain of aberration and solid angle with Galilean
// aberration, (βμ + w)²/w with μ = cos θ and w = √(1 − β² sin² θ); βμ + w is the
// speed of light along n as a classically moving camera measures it.
struct Helligkeitsgesetz {
    geometrie::TVektor U;
    double Gamma = 1;
    bool Relativistisch = true;
};
double Helligkeitsfaktor(const Helligkeitsgesetz& h, const geometrie::TVektor& n);
// A black-and-white colour number times faktor / 8, rounded; above 255 it is
// limited to 255 unless the Doppler shift still divides it. Black stays 0 even
// under an infinite factor.
int HelligkeitSkalieren(int c, double faktor, bool doppler);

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

// Where a wavelength lies against the visible 380–780 nm.
enum class Lichtbereich { Ultraviolett, Sichtbar, Infrarot };
Lichtbereich BereichVon(double nanometer);

} // namespace lk
