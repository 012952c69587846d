#include "Strahlprobe.h"

#include <cmath>

namespace lk {

using namespace geometrie;

namespace {

// Metres light travels in a nanosecond.
constexpr double MeterJeNanosekunde = 0.299792458;

// The speed of the light arriving along n as the camera measures it: 1, but in a
// classical picture with a moving camera the light has speed 1 in the world
// (Lichtrichtung's own case). 0 where no such light exists.
double Ankunftsgeschwindigkeit(const Szene& s, const TVektor& n, const TVektor& v)
{
    if (!s.KameraBewegt || s.Relativistisch)
        return 1.0;
    TStrahl strahl;
    strahl.Richtung = n;
    double x = 0.0;
    return Lichtgeschwindigkeit(v, strahl, 1.0, x) > 0 ? x : 0.0;
}

// The light's direction in the rest frame of what moves with v relative to the
// camera: Lorentz-transformed, or classically unit(x·n − v).
TVektor Ruherichtung(const Szene& s, const TVektor& n, const TVektor& v, double x)
{
    if (s.Relativistisch)
        return Photonenrichtung(n, v, 1.0 / std::sqrt(1.0 - v.Betrag * v.Betrag));
    TVektor d = Vektor(x * n.X - v.X, x * n.Y - v.Y, x * n.Z - v.Z);
    Normiere(d);
    return d;
}

double Grad(double bogen) { return bogen * 180.0 / Pi; }

// What the probe reports of the pixel whose steps p recorded and whose colour number is farbe.
Strahlprobe ProbeAus(const Bildauftrag& a, const Strahlprotokoll& p, int farbe)
{
    const Szene& s = a.Szenerie;
    Strahlprobe probe;
    probe.Farbe = farbe;
    probe.Ziel = p.Ziel;
    probe.Kamerarichtung = p.Strahl.N;
    probe.Ruherichtung = p.Strahl.N;
    probe.Ausgesandt = p.Ausgesandt;
    probe.Helligkeitsfaktor = p.Helligkeitsfaktor;
    if (p.Ziel == Strahlziel::KeinStrahl || p.Ziel == Strahlziel::Nichts)
        return probe;

    const TVektor& n = p.Strahl.N;
    const TVektor& v = p.Quellgeschwindigkeit;
    probe.Quellgeschwindigkeit = v;
    const double x = Ankunftsgeschwindigkeit(s, n, v);
    probe.Ruherichtung = Ruherichtung(s, n, v, x);
    probe.Aberration = Grad(Zwischenwinkel(probe.Kamerarichtung, probe.Ruherichtung));

    // The hit point at the picture's moment lies at −t·(x·n − v) for the light travel
    // time t; when it sent the light it stood at −t·x·n, where the light left.
    const bool portrait = p.Ziel != Strahlziel::Boden;
    const TVektor h = ImKamerasystem(s, a.Lage, p.Treffer.Punkt, portrait);
    const TVektor q = Vektor(h.X, h.Y, h.Z);
    probe.Treffpunkt = q;
    const TVektor e = Vektor(x * n.X - v.X, x * n.Y - v.Y, x * n.Z - v.Z);
    probe.Lichtweg = e.Betrag > 0.0 ? q.Betrag / e.Betrag : 0.0;
    probe.LaufzeitNs = probe.Lichtweg / MeterJeNanosekunde;
    probe.Abgangsort = Vektor(q.X - v.X * probe.Lichtweg, q.Y - v.Y * probe.Lichtweg, q.Z - v.Z * probe.Lichtweg);

    // The renderer's wavelength ratio where it shifted the colour; else the same formula.
    const double verhaeltnis = p.Wellenlaengenverhaeltnis.value_or(
        Dopplerfaktor(n, v, s.Relativistisch, s.KameraBewegt, std::sqrt(1.0 - v.Betrag * v.Betrag)));
    probe.Wellenlaengenverhaeltnis = verhaeltnis;
    probe.Dopplerfaktor = 1.0 / verhaeltnis;
    if (p.Wellenlaengenverhaeltnis && !a.Werte.Schwarzweiss) {
        probe.Ausgesandtwellenlaenge = FarbeZuWellenlaenge(p.NachHelligkeit);
        probe.Empfangswellenlaenge = DopplerWellenlaenge(*probe.Ausgesandtwellenlaenge, verhaeltnis);
    }
    return probe;
}

} // namespace

Strahlprobe StrahlProben(const Bildauftrag& a, int zeile, int spalte)
{
    Strahlprotokoll p;
    const int farbe = PixelProtokollieren(a, zeile, spalte, p);
    return ProbeAus(a, p, farbe);
}

std::vector<Strahlprobe> ZeileProben(const Bildauftrag& a, int zeile)
{
    const auto breite = static_cast<std::size_t>(a.Szenerie.Bild.Breite());
    std::vector<Strahlprotokoll> protokolle(breite);
    std::vector<int> farben(breite);
    Zeilenrechner rechner;
    rechner.ZeileProtokollieren(a, zeile, protokolle, farben);
    std::vector<Strahlprobe> proben;
    proben.reserve(breite);
    for (std::size_t i = 0; i < breite; ++i)
        proben.push_back(ProbeAus(a, protokolle[i], farben[i]));
    return proben;
}

} // namespace lk
