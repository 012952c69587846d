#include "Strahlprobe.h"

#include <algorithm>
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

} // namespace

Strahlprobe StrahlProben(const Bildauftrag& a, int zeile, int spalte)
{
    Strahlprotokoll p;
    Strahlprobe probe;
    probe.Farbe = PixelProtokollieren(a, zeile, spalte, p);
    probe.Ziel = p.Ziel;
    probe.Kamerarichtung = p.Strahl.N;
    if (p.Ziel == Strahlziel::KeinStrahl || p.Ziel == Strahlziel::Nichts) {
        probe.Quellrichtung = p.Strahl.Licht ? p.Strahl.D : p.Strahl.N;
    } else {
        probe.Quellrichtung = p.Quellrichtung;
        probe.Treffpunkt = p.Treffer.Punkt;
        // The renderer found the hit along d = unit(x·n − v) from the aperture, in
        // the frame of what it hit, as it stands at the picture's moment: the point
        // is −t·(x·n − v) for the light travel time t, and it stood at −t·x·n, the
        // place the light left, when it sent the light.
        const TVektor& n = p.Strahl.N;
        const TVektor& v = p.Quellgeschwindigkeit;
        const double x = Ankunftsgeschwindigkeit(a.Szenerie, n, v);
        const TVektor e = Vektor(x * n.X - v.X, x * n.Y - v.Y, x * n.Z - v.Z);
        const TVektor& q = probe.Treffpunkt;
        const double abstand = std::sqrt(q.X * q.X + q.Y * q.Y + q.Z * q.Z);
        probe.Lichtweg = e.Betrag > 0.0 ? abstand / e.Betrag : 0.0;
        probe.LaufzeitNs = probe.Lichtweg / MeterJeNanosekunde;
        probe.Abgangsort = Vektor(q.X - v.X * probe.Lichtweg, q.Y - v.Y * probe.Lichtweg, q.Z - v.Z * probe.Lichtweg);
    }
    const double cosinus = std::clamp(Skalarprodukt(probe.Kamerarichtung, probe.Quellrichtung), -1.0, 1.0);
    probe.Aberration = std::acos(cosinus) * 180.0 / Pi;

    probe.Ausgesandt = p.Ausgesandt;
    if (p.Hell)
        probe.Helligkeitsfaktor = Intensitaet(p.Strahl.N, p.Hell->U, p.Hell->Gamma);
    probe.Dopplerfaktor = p.Dopplerfaktor;
    if (p.Dopplerfaktor && !a.Werte.Schwarzweiss) {
        probe.Ausgesandtwellenlaenge = FarbeZuWellenlaenge(p.NachHelligkeit);
        probe.Empfangswellenlaenge = DopplerWellenlaenge(*probe.Ausgesandtwellenlaenge, *p.Dopplerfaktor);
    }
    return probe;
}

} // namespace lk
