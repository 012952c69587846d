#include "Doppler.h"

#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "errors/Fehler.h"
#include "kernel/Palette.h"

namespace lk {

using geometrie::Pi;
using geometrie::Skalarprodukt;
using geometrie::TVektor;

double Lorentzwurzel(double v, const char* wofuer)
{
    if (!(std::fabs(v) < 1.0))
        throw GleitkommaFehler(std::string(wofuer) + " " + QString::number(v).toStdString() +
                               " is not below the speed of light 1");
    return std::sqrt(1.0 - v * v);
}

double Dopplerfaktor(const TVektor& n, const TVektor& u, bool relativistisch, bool kameraBewegt,
                     double dopplerwurzel)
{
    const double un = Skalarprodukt(u, n);
    // Relativistic Doppler factor γ·(1 − u·n).
    if (relativistisch)
        return (1.0 - un) / dopplerwurzel;
    // Classical, camera moving: light has speed 1 in the world, and the camera runs into or away from its waves.
    if (kameraBewegt)
        return 1.0 / (1.0 + un);
    // Classical, source moving: the waves are squeezed ahead of it.
    return 1.0 - un;
}

double Aberrationswinkel(double psi, double gamma, double betragU)
{
    const double x = psi * Pi / 180.0;
    const double c = std::cos(x);
    const double s = std::sin(x) - gamma * gamma * betragU * c * c;
    // No real aberrated direction: 91 marks it, and its light is drawn black.
    if (std::fabs(s) > 1.0)
        return 91.0;
    return geometrie::ArcSin(s) * 180.0 / Pi;
}

double Intensitaetsfaktor(double beta, double winkel, double gamma)
{
    if (winkel > 90.0)
        return 0.0;
    const double x = winkel * Pi / 180.0;
    const double s = std::sin(x);
    double c = std::cos(x);
    // Keeps T finite at exactly ±90°.
    if (c == 0.0)
        c = 0.0001;
    const double t = gamma * (s + beta) / c;
    return c * c * c * std::pow(1.0 + t * t, 1.5) / (gamma * (1.0 + beta * s));
}

double Intensitaet(const TVektor& n, const TVektor& u, double gamma)
{
    // At rest the angle to u is undefined, and the factor is 1 for every angle.
    if (u.Betrag == 0.0)
        return 1.0;
    // Rounding can push the cosine of parallel vectors just past ±1.
    const double cosAlpha = std::clamp(Skalarprodukt(u, n) / u.Betrag, -1.0, 1.0);
    const double psi = 90.0 - geometrie::ArcCos(cosAlpha) * 180.0 / Pi;
    return Intensitaetsfaktor(u.Betrag, Aberrationswinkel(psi, gamma, u.Betrag), gamma);
}

int HelligkeitSkalieren(int c, double intensitaet, bool doppler)
{
    const double r = std::nearbyint(c * intensitaet / 8.0);
    // Black under an infinite factor (0·∞, at speeds of 1 or more in classical scenes)
    // stays black, as under every finite one.
    if (std::isnan(r))
        return 0;
    if (r > 255.0 && !doppler)
        return 255;
    // Far outside 0..255 every later step gives the same pixel; the number only has to stay an int.
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

Helligkeitsformel HelligkeitsformelFuer(const TVektor& u, double gamma)
{
    Helligkeitsformel h;
    h.U = u;
    h.Gamma = gamma;
    const double beta = u.Betrag;
    const double g2 = gamma * gamma;
    h.GammaQuadratBeta = g2 * beta;
    // Faster than light (classically) the factor has poles; Intensitaet alone decides there.
    if (!(beta > 0.0 && beta < 1.0))
        return h;
    // Both ways err in s and in cos² of the aberrated angle by a few units of 1e-16
    // times 1 + γ²; the factor magnifies that by 1.5·(1 + 4γ²)/Q + β/(1 + βs), largest
    // at s = −1, where Q = γ²(1 − β)² and 1 + βs = 1 − β. The differences measured over
    // millions of directions, at speeds from 0.001 to 0.9999, stay ten thousand times
    // below this bound.
    h.Toleranz = 1e-12 * (1.0 + g2) * ((1.0 + 4.0 * g2) / (g2 * (1.0 - beta) * (1.0 - beta)) + 1.0 / (1.0 - beta));
    h.Randabstand = 1e-12 * (1.0 + g2);
    // Near the speed of light most colour numbers would fall within the bound anyway.
    h.Anwendbar = h.Toleranz < 1e-4;
    return h;
}

int Helligkeit(const Helligkeitsformel& h, int c, const TVektor& n, bool doppler)
{
    // Black stays black under every factor, even an infinite one.
    if (c == 0)
        return 0;
    if (h.Anwendbar && c > 0) {
        const double beta = h.U.Betrag;
        // The cosine exactly as Intensitaet takes it.
        const double k = std::clamp(Skalarprodukt(h.U, n) / beta, -1.0, 1.0);
        const double s = k - h.GammaQuadratBeta * ((1.0 - k) * (1.0 + k));
        if (std::fabs(s) < 1.0 - h.Randabstand) {
            const double sb = s + beta;
            const double q = (1.0 - s) * (1.0 + s) + h.Gamma * h.Gamma * sb * sb;
            const double faktor = q * std::sqrt(q) / (h.Gamma * (1.0 + beta * s));
            // Both factors round to the same number unless a half lies between them.
            const double v = c * faktor / 8.0;
            if (std::fabs(v - std::floor(v) - 0.5) > v * h.Toleranz)
                return HelligkeitSkalieren(c, faktor, doppler);
        }
    }
    return HelligkeitSkalieren(c, Intensitaet(n, h.U, h.Gamma), doppler);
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
