#include "Winkelkurven.h"

#include <algorithm>
#include <cmath>

#include "geometry/Lorentz.h"
#include "geometry/Strahl.h"

namespace lk {

using namespace geometrie;

namespace {

double Bogen(double grad) { return grad * Pi / 180.0; }
double Grad(double bogen) { return bogen * 180.0 / Pi; }

// The motion along −x: looking at θ from +x, the light arrives travelling along
// n = −(cos θ, sin θ, 0) from a source moving with u = (−β, 0, 0), so u·n = β cos θ.
struct Anordnung {
    TVektor N;
    TVektor U;
};

Anordnung Anordnen(double beta, double theta)
{
    const double t = Bogen(theta);
    return {Vektor(-std::cos(t), -std::sin(t), 0.0), Vektor(-beta, 0.0, 0.0)};
}

// The light's direction in the rest frame of the source, as the ray probe has it:
// Lorentz-transformed, or classically unit(x·n − u).
TVektor Ruherichtung(const Anordnung& a, const Kurvenlage& lage)
{
    if (lage.Relativistisch)
        return Photonenrichtung(a.N, a.U, 1.0 / Lorentzwurzel(lage.Beta, "beta"));
    TVektor r;
    Lichtrichtung(a.N, a.U, 1.0, lage.KameraBewegt, false, r);
    return r;
}

} // namespace

double Kurvenwert(Kurvengroesse groesse, const Kurvenlage& lage, double theta)
{
    const Anordnung a = Anordnen(lage.Beta, theta);
    const double wurzel = Lorentzwurzel(lage.Beta, "beta");
    const double verhaeltnis = Dopplerfaktor(a.N, a.U, lage.Relativistisch, lage.KameraBewegt, wurzel);
    switch (groesse) {
    case Kurvengroesse::Dopplerfaktor: return 1.0 / verhaeltnis;
    case Kurvengroesse::Wellenlaengenverhaeltnis: return verhaeltnis;
    case Kurvengroesse::Helligkeitsfaktor:
        return Helligkeitsfaktor({a.U, 1.0 / wurzel, lage.Relativistisch}, a.N);
    case Kurvengroesse::Aberration:
        return Grad(std::acos(std::clamp(Skalarprodukt(a.N, Ruherichtung(a, lage)), -1.0, 1.0)));
    }
    return 0;
}

std::optional<double> Blickwinkel(const Strahlprobe& probe)
{
    const TVektor& u = probe.Quellgeschwindigkeit;
    if (probe.Ziel == Strahlziel::KeinStrahl || probe.Ziel == Strahlziel::Nichts || u.Betrag == 0.0)
        return std::nullopt;
    // cos θ = u·n / β, as in the plot's arrangement.
    return Grad(std::acos(std::clamp(Skalarprodukt(u, probe.Kamerarichtung) / u.Betrag, -1.0, 1.0)));
}

} // namespace lk
