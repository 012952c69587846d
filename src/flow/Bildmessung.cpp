/*
 * Measures explorer pictures from the renderer's ray probes. ZeitVon reports the frame index, the
 * time since the first frame and the light travel time spans cached in the scene.
 * LaufzeitenErmitteln fills that cache once per scene by probing every row of an exact frame under
 * call_once. It then sets a flag with release order, so ZeitVon, reading it with acquire order,
 * sees only finished spans. StreckeMessen probes two pixel centres and derives the camera angle
 * and the distance. For two hits with equal velocity it also gives the rest-frame distance and
 * angle.
 */
#include "Bildmessung.h"

#include <algorithm>
#include <cmath>

#include "Erkundungsszene.h"
#include "errors/Fehler.h"

namespace lk {

using geometrie::TVektor;

namespace {

// The speed of light in metres per nanosecond, so Nanosekunden(0.299792458) = 1.
constexpr double MeterJeNanosekunde = 0.299792458;

TVektor Differenz(const TVektor& a, const TVektor& b) { return geometrie::Vektor(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

double WinkelInGrad(const TVektor& a, const TVektor& b)
{
    return geometrie::Zwischenwinkel(a, b) * 180.0 / geometrie::Pi;
}

bool Getroffen(const Strahlprobe& p)
{
    // Portrait front, portrait back and floor count as hits; every other target does not.
    return p.Ziel == Strahlziel::PortraitVorn || p.Ziel == Strahlziel::PortraitHinten || p.Ziel == Strahlziel::Boden;
}

void Aufnehmen(std::optional<Laufzeitspanne>& spanne, double lichtweg)
{
    // The first value opens the span at [w, w]; the min and max below then leave it as it is.
    if (!spanne)
        spanne = Laufzeitspanne{lichtweg, lichtweg};
    spanne->Kuerzeste = std::min(spanne->Kuerzeste, lichtweg);
    spanne->Laengste = std::max(spanne->Laengste, lichtweg);
}

Laufzeiten LaufzeitenRechnen(const Bildlauf& b)
{
    const Bildauftrag auftrag = AuftragVon(b);
    const Bildrechteck& r = b.Szenerie->Bild;
    Laufzeiten zeiten;
    for (int zeile = r.Oben; zeile <= r.Unten; ++zeile)
        for (const Strahlprobe& probe : ZeileProben(auftrag, zeile)) {
            // Checked before Getroffen, which is also true for the floor, so floor times never
            // land in the portrait's span.
            if (probe.Ziel == Strahlziel::Boden)
                Aufnehmen(zeiten.Boden, probe.Lichtweg);
            else if (Getroffen(probe))
                Aufnehmen(zeiten.Portrait, probe.Lichtweg);
        }
    return zeiten;
}

std::optional<std::pair<double, double>> Paar(const std::optional<Laufzeitspanne>& spanne)
{
    if (!spanne)
        return std::nullopt;
    return std::pair{spanne->Kuerzeste, spanne->Laengste};
}

// The time the body moving with u takes for the step from the first frame's
// place of the portrait to this frame's, all in the camera's frame.
std::optional<double> Schrittzeit(const Bildlauf& b)
{
    const Szene& s = *b.Szenerie;
    const TVektor& u = s.Relativgeschwindigkeit;
    const double uu = geometrie::Skalarprodukt(u, u);
    TVektor schritt;
    try {
        // When the first frame's position cannot be worked out, there is no time to give.
        schritt = Differenz(b.Treiber.Lage.Kameramitte, BildBeginnen(s, b.Werte, ErsterBildort(s)).Kameramitte);
    } catch (const GleitkommaFehler&) {
        return std::nullopt;
    }
    const double laenge = std::sqrt(geometrie::Skalarprodukt(schritt, schritt));
    // A zero step is the first frame itself: time 0, even where nothing moves.
    if (laenge == 0.0)
        return 0.0;
    if (uu == 0.0)
        return std::nullopt;
    // Projects the step onto u, so that step ≈ t·u. With u = (0.5, 0, 0) and step = (1, 0, 0): uu
    // = 0.25 and t = 0.5 / 0.25 = 2, with quer = 0.
    const double t = geometrie::Skalarprodukt(schritt, u) / uu;
    // Steps across the motion are not the motion's: they have no time.
    const TVektor quer = Differenz(schritt, geometrie::Vektor(t * u.X, t * u.Y, t * u.Z));
    // The tolerance is relative: the part across u may be at most 1e-9 of the step's length.
    if (std::sqrt(geometrie::Skalarprodukt(quer, quer)) > 1e-9 * laenge)
        return std::nullopt;
    return t;
}

// A distance between two points of a body moving with v, measured at one moment of
// the camera's frame, in that body's rest frame: stretched by γ along v.
TVektor Ruhestrecke(const TVektor& d, const TVektor& v, bool relativistisch)
{
    const double vv = geometrie::Skalarprodukt(v, v);
    if (!relativistisch || vv == 0.0)
        return d;
    // With c = 1, v = 0.6 gives γ = 1 / √0.64 = 1.25.
    const double gamma = 1.0 / std::sqrt(1.0 - vv);
    // Only the part of d along v is stretched. For d = (1, 0, 0) and v = (0.6, 0, 0): k = 0.25 ·
    // 0.6 / 0.36 ≈ 0.4167, so X = 1 + 0.4167 · 0.6 = 1.25.
    const double k = (gamma - 1.0) * geometrie::Skalarprodukt(d, v) / vv;
    return geometrie::Vektor(d.X + k * v.X, d.Y + k * v.Y, d.Z + k * v.Z);
}

bool GleichBewegt(const Strahlprobe& a, const Strahlprobe& b)
{
    const TVektor& u = a.Quellgeschwindigkeit;
    const TVektor& v = b.Quellgeschwindigkeit;
    // Exact equality: two bodies count as at rest with each other only if their velocities match
    // bit for bit.
    return u.X == v.X && u.Y == v.Y && u.Z == v.Z;
}

} // namespace

double Nanosekunden(double lichtweg) { return lichtweg / MeterJeNanosekunde; }

Bildzeit ZeitVon(const Erkundungsbild& bild)
{
    Bildzeit zeit;
    if (!bild.Szene)
        return zeit;
    const Erkundungsszene& szene = *bild.Szene;
    zeit.Bild = szene.Bildindex;
    zeit.SeitErstemBild = Schrittzeit(szene.Bild);
    // The acquire load pairs with the release store in LaufzeitenErmitteln, so the spans written
    // there are visible once this reads true.
    if (!szene.LaufzeitenBereit.load(std::memory_order_acquire))
        return zeit;
    zeit.Portraitlicht = Paar(szene.Lichtlaufzeiten.Portrait);
    zeit.Bodenlicht = Paar(szene.Lichtlaufzeiten.Boden);
    return zeit;
}

void LaufzeitenErmitteln(const Erkundungsbild& bild)
{
    // Only exact frames (Grobheit 1) that have a scene are probed.
    if (!bild.Szene || bild.Grobheit != 1)
        return;
    const Erkundungsszene& szene = *bild.Szene;
    std::call_once(szene.Laufzeitenfrage, [&] {
        szene.Lichtlaufzeiten = LaufzeitenRechnen(szene.Bild);
        szene.LaufzeitenBereit.store(true, std::memory_order_release);
    });
}

std::optional<Streckenmessung> StreckeMessen(const Erkundungsbild& bild, QPoint anfang, QPoint ende)
{
    // Adding 0.5 probes the centre of each pixel rather than its corner.
    const QPointF mitte(0.5, 0.5);
    std::optional<Strahlprobe> a = Proben(bild, QPointF(anfang) + mitte);
    std::optional<Strahlprobe> b = Proben(bild, QPointF(ende) + mitte);
    if (!a || !b)
        return std::nullopt;
    Streckenmessung m;
    m.Anfang = *a;
    m.Ende = *b;
    m.Kamerawinkel = WinkelInGrad(a->Kamerarichtung, b->Kamerarichtung);
    // If either pixel hits nothing, only the camera angle is measured.
    if (!Getroffen(*a) || !Getroffen(*b))
        return m;
    const TVektor d = Differenz(b->Treffpunkt, a->Treffpunkt);
    m.Abstand = std::sqrt(geometrie::Skalarprodukt(d, d));
    // The rest-frame values are set only when both sources move with the same velocity.
    if (GleichBewegt(*a, *b)) {
        const bool relativistisch = bild.Szene->Bild.Szenerie->Relativistisch;
        const TVektor r = Ruhestrecke(d, a->Quellgeschwindigkeit, relativistisch);
        m.Ruheabstand = std::sqrt(geometrie::Skalarprodukt(r, r));
        m.Ruhewinkel = WinkelInGrad(a->Ruherichtung, b->Ruherichtung);
    }
    return m;
}

} // namespace lk
