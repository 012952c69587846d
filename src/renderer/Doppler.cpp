#include "Doppler.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "Rampe.h"
#include "errors/Fehler.h"

namespace lk {

using geometrie::Skalarprodukt;
using geometrie::TVektor;

double Lorentzwurzel(double v, const char* wofuer)
{
    if (!(std::fabs(v) < 1.0)) {
        char zahl[32];
        std::snprintf(zahl, sizeof zahl, "%g", v);
        throw GleitkommaFehler(std::string(wofuer) + " " + zahl + " is not below the speed of light 1");
    }
    return std::sqrt(1.0 - v * v);
}

double Dopplerfaktor(const TVektor& n, const TVektor& u, bool relativistisch, bool kameraBewegt,
                     double dopplerwurzel)
{
    const double un = Skalarprodukt(u, n);
    // λ received / λ sent = γ·(1 − u·n), the inverse of D = 1/(γ(1 − u·n)).
    if (relativistisch)
        return (1.0 - un) / dopplerwurzel;
    // Classical, camera moving: light has speed 1 in the world, and the camera runs into or away from its waves.
    if (kameraBewegt)
        return 1.0 / (1.0 + un);
    // Classical, source moving: the waves are squeezed ahead of it.
    return 1.0 - un;
}

double Helligkeitsfaktor(const Helligkeitsgesetz& h, const TVektor& n)
{
    const double beta = h.U.Betrag;
    // At rest every direction keeps its brightness.
    if (beta == 0.0)
        return 1.0;
    const double un = Skalarprodukt(h.U, n);
    if (h.Relativistisch) {
        // The searchlight effect: D² with D = 1/(γ(1 − u·n)).
        const double kehrwert = h.Gamma * (1.0 - un);
        return 1.0 / (kehrwert * kehrwert);
    }
    // Galilean aberration through the same chain; rounding can push the cosine of parallel vectors past ±1.
    const double mu = std::clamp(un / beta, -1.0, 1.0);
    const double w = std::sqrt(1.0 - beta * beta * (1.0 - mu) * (1.0 + mu));
    const double x = beta * mu + w;
    return x * x / w;
}

int HelligkeitSkalieren(int c, double faktor, bool doppler)
{
    const double r = std::nearbyint(c * faktor / 8.0);
    // Black under an infinite factor (0·∞, at speeds of 1 or more in classical scenes)
    // stays black, as under every finite one.
    if (std::isnan(r))
        return 0;
    if (r > 255.0 && !doppler)
        return 255;
    // Far outside 0..255 every later step gives the same pixel; the number only has to stay an int.
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

Lichtbereich BereichVon(double nanometer)
{
    if (nanometer < 380.0)
        return Lichtbereich::Ultraviolett;
    return nanometer > 780.0 ? Lichtbereich::Infrarot : Lichtbereich::Sichtbar;
}

bool Verschiebbar(int c, const Farbverschiebungsdaten& d)
{
    // Black and white are not shifted; a floor resting with the camera sends unshifted light.
    return c != rampe::Schwarz && c != rampe::Weiss && (d.KameraBewegt || (c != d.Bodenfarbe && c != d.Karofarbe));
}

int Farbverschiebung(int c, const Farbverschiebungsdaten& d)
{
    if (!Verschiebbar(c, d))
        return c;
    if (d.Schwarzweiss) {
        // Below 0 only for a classical portrait faster than light; SetzePunkt draws that as 0 as well.
        return static_cast<int>(std::clamp(std::nearbyint(c / d.Dopplerfaktor), 0.0, 255.0));
    }
    return WellenlaengeZuFarbe(DopplerWellenlaenge(FarbeZuWellenlaenge(c), d.Dopplerfaktor));
}

double FarbeZuWellenlaenge(int c) { return c * (400.0 / 255.0) + 380.0; }

double DopplerWellenlaenge(double lambda, double dopplerfaktor) { return lambda * dopplerfaktor; }

int WellenlaengeZuFarbe(double lambda)
{
    const double k = std::nearbyint((lambda - 380.0) / 400.0 * 255.0);
    // Outside the scale the light is invisible: black.
    if (!(k >= 0.0 && k <= 252.0))
        return 0;
    return static_cast<int>(k);
}

} // namespace lk
