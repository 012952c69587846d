#pragma once
// Doppler colour shift and intensity factor. Velocities in multiples of the
// speed of light; n is the unit direction the light travels as the camera sees
// it; angles in degrees unless said otherwise.

#include "geometry/Vektor.h"

namespace lk {

// Ratio of observed to emitted wavelength (below 1: shift toward blue).
double Dopplerfaktor(const geometrie::TVektor& n, const geometrie::TVektor& u, bool relativistisch, bool kameraBewegt,
                     double dopplerwurzel);

// Aberrated angle against the plane perpendicular to u, or 91 when undefined.
double Aberrationswinkel(double psi, double gamma, double betragU);
double Intensitaetsfaktor(double beta, double winkel, double gamma);
// The whole intensity factor for direction n and velocity u (1 at u = 0).
double Intensitaet(const geometrie::TVektor& n, const geometrie::TVektor& u, double gamma);

struct Farbverschiebungsdaten {
    double Dopplerfaktor = 1;
    bool Schwarzweiss = false;
    bool KameraBewegt = false;
    int Bodenfarbe = 110;
    int Karofarbe = 100;
};
int Farbverschiebung(int c, const Farbverschiebungsdaten& d);
double FarbeZuWellenlaenge(int c);
double DopplerWellenlaenge(double lambda, double dopplerfaktor);
int WellenlaengeZuFarbe(double lambda);

} // namespace lk
