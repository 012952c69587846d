// Compiled once for each instruction set Highway targets (foreach_target.h
// includes this file again for each); the program picks one when it runs.
// Every step below is the pixel-by-pixel path's operation on each lane, in its
// order; nothing is contracted (-ffp-contract=off for this file), so each lane
// rounds as the scalar code does. Decisions that branch there are masks here:
// both sides are worked out and the lane takes the side the scalar code takes.

#include "Vektorzeile.h"

#include <climits>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "renderer/Vektorzeile.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lk {
namespace HWY_NAMESPACE {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using M = hn::Mask<D>;

static_assert(HWY_MAX_BYTES / sizeof(double) <= Vektorrand, "a vector holds more doubles than the arrays spare");

// How far, relative to it, a product may lie from the quotient for a safe decision (as Zeile.cpp).
constexpr double Rundungsabstand = 1e-14;
// From 2^52 on every double is a whole number.
constexpr double Ganzzahlgrenze = 4503599627370496.0;

HWY_INLINE V Wert(double x) { return hn::Set(D(), x); }

HWY_INLINE M Keiner() { return hn::FirstN(D(), 0); }

// std::nearbyint in the default rounding mode: adding and taking away 2^52 (with
// the sign of v) leaves no fraction, rounded to even. Highway's own Round adds
// one half on some targets, which rounds differently just below a half.
HWY_INLINE V Runde(V v)
{
    const V grenze = Wert(Ganzzahlgrenze);
    const V gross = hn::CopySignToAbs(grenze, v);
    return hn::IfThenElse(hn::Lt(hn::Abs(v), grenze), hn::Sub(hn::Add(v, gross), gross), v);
}

// std::clamp: a NaN stays NaN.
HWY_INLINE V Begrenze(V v, double unten, double oben)
{
    return hn::IfThenElse(hn::Lt(v, Wert(unten)), Wert(unten), hn::IfThenElse(hn::Lt(Wert(oben), v), Wert(oben), v));
}

// a·x + b·y + c·z as Skalarprodukt adds it.
HWY_INLINE V Skalar(double a, double b, double c, V x, V y, V z)
{
    return hn::Add(hn::Add(hn::Mul(Wert(a), x), hn::Mul(Wert(b), y)), hn::Mul(Wert(c), z));
}

struct Treffer {
    M Getroffen;
    V PX, PY, U, V_;
};

// Schneide.
HWY_INLINE Treffer Schneide(const Vektorrechteck& f, V rx, V ry, V rz)
{
    const V null = hn::Zero(D());
    if (!f.Gueltig)
        return {Keiner(), null, null, null, null};
    const V dn = hn::Add(hn::Add(hn::Mul(rx, Wert(f.NX)), hn::Mul(ry, Wert(f.NY))), hn::Mul(rz, Wert(f.NZ)));
    // The face turned away from every lane: no division needed.
    if (hn::AllTrue(D(), hn::Le(dn, null)))
        return {Keiner(), null, null, null, null};
    const V s = hn::Div(Wert(f.Abstand), dn);
    const M quelle = hn::AndNot(hn::Le(dn, null), hn::Not(hn::Ge(s, null)));
    const V px = hn::Add(Wert(f.AX), hn::Mul(rx, s));
    const V py = hn::Add(Wert(f.AY), hn::Mul(ry, s));
    const V pz = hn::Add(Wert(f.AZ), hn::Mul(rz, s));
    const V ex = hn::Sub(px, Wert(f.MX));
    const V ey = hn::Sub(py, Wert(f.MY));
    const V ez = hn::Sub(pz, Wert(f.MZ));
    const V u = Skalar(f.A1X, f.A1Y, f.A1Z, ex, ey, ez);
    const V v = Skalar(f.A2X, f.A2Y, f.A2Z, ex, ey, ez);
    const M innen = hn::And(hn::Le(hn::Abs(u), Wert(f.Halbachse1)), hn::Le(hn::Abs(v), Wert(f.Halbachse2)));
    return {hn::And(quelle, innen), px, py, u, v};
}

// Ganzzahlteil, reduced to what the squares need: whether the whole number is odd.
// From 2^53 on every double is even; past the range of long the scalar cast gives
// LONG_MIN, even too, and so does a NaN.
HWY_INLINE M Ungerade(V a, const Vektorteiler& t)
{
    const V q = hn::Abs(hn::Mul(a, Wert(t.Kehrwert)));
    const V ganz = hn::Floor(q);
    const V abstand = hn::Mul(q, Wert(Rundungsabstand));
    const M sicher = hn::And(hn::Gt(hn::Sub(q, ganz), abstand), hn::Gt(hn::Sub(hn::Add(ganz, Wert(1.0)), q), abstand));
    V zahl = ganz;
    if (!hn::AllTrue(D(), sicher))
        zahl = hn::IfThenElse(sicher, ganz, hn::Floor(hn::Abs(hn::Div(a, Wert(t.Wert)))));
    const V rest = hn::Sub(zahl, hn::Mul(Wert(2.0), hn::Floor(hn::Mul(zahl, Wert(0.5)))));
    return hn::And(hn::Lt(zahl, Wert(2 * Ganzzahlgrenze)), hn::Eq(rest, Wert(1.0)));
}

// Kleiner.
HWY_INLINE M Kleiner(V a, const Vektorteiler& t, double grenze)
{
    const V q = hn::Mul(a, Wert(t.Kehrwert));
    const M sicher = hn::Gt(hn::Abs(hn::Sub(q, Wert(grenze))), hn::Mul(hn::Abs(q), Wert(Rundungsabstand)));
    const M kleiner = hn::Lt(q, Wert(grenze));
    if (hn::AllTrue(D(), sicher))
        return kleiner;
    const M geteilt = hn::Lt(hn::Div(a, Wert(t.Wert)), Wert(grenze));
    return hn::Or(hn::And(sicher, kleiner), hn::AndNot(sicher, geteilt));
}

// PortraitFarbe for faces 1 and 2 (hinten): the bilinear texel on the grey or the
// blue ramp. Lanes outside gueltig read the picture's first texel. zuGross: lanes
// whose place in the picture lies beyond an int, which the careful path takes.
HWY_INLINE V Texel(const Vektorwerte& w, M gueltig, M hinten, V u, V v, M& zuGross)
{
    const D d;
    if (!w.Texturiert)
        return hn::Zero(d);
    const V breite = Wert(w.LetzteSpalte);
    const V hoehe = Wert(w.LetzteZeile);
    V x = hn::Mul(hn::Add(hn::Div(u, Wert(w.Portraitbreite)), Wert(0.5)), breite);
    const V y = hn::Mul(hn::Add(hn::Div(hn::Neg(v), Wert(w.Portraithoehe)), Wert(0.5)), hoehe);
    x = hn::IfThenElse(hinten, hn::Sub(breite, x), x);
    const V intGrenze = Wert(2147483648.0);
    const M imInt = hn::And(hn::Lt(hn::Abs(x), intGrenze), hn::Lt(hn::Abs(y), intGrenze));
    zuGross = hn::AndNot(imInt, gueltig);
    // static_cast<int> cuts toward zero; the fractions are taken before the clamping.
    V ix = hn::Trunc(x);
    V iy = hn::Trunc(y);
    const V fx = hn::Sub(x, ix);
    const V fy = hn::Sub(y, iy);
    const V null = hn::Zero(d);
    ix = hn::Min(hn::Max(ix, null), hn::Sub(breite, Wert(1.0)));
    iy = hn::Min(hn::Max(iy, null), hn::Sub(hoehe, Wert(1.0)));
    const V ort = hn::IfThenElseZero(hn::And(gueltig, imInt), hn::Add(hn::Mul(iy, Wert(w.Zeilenlaenge)), ix));

    HWY_ALIGN double orte[Vektorrand];
    HWY_ALIGN double obenLinks[Vektorrand], obenRechts[Vektorrand], untenLinks[Vektorrand], untenRechts[Vektorrand];
    hn::Store(ort, d, orte);
    const auto zeile = static_cast<std::size_t>(w.Zeilenlaenge);
    for (std::size_t k = 0; k < hn::Lanes(d); ++k) {
        const std::uint8_t* oben = w.Texel + static_cast<std::size_t>(orte[k]);
        obenLinks[k] = oben[0];
        obenRechts[k] = oben[1];
        untenLinks[k] = oben[zeile];
        untenRechts[k] = oben[zeile + 1];
    }
    const V eins = Wert(1.0);
    const V gx = hn::Sub(eins, fx);
    const V gy = hn::Sub(eins, fy);
    const V obenMitte = hn::Add(hn::Mul(gx, hn::Load(d, obenLinks)), hn::Mul(fx, hn::Load(d, obenRechts)));
    const V untenMitte = hn::Add(hn::Mul(gx, hn::Load(d, untenLinks)), hn::Mul(fx, hn::Load(d, untenRechts)));
    const V g = hn::Add(hn::Mul(gy, obenMitte), hn::Mul(fy, untenMitte));
    const V c = Runde(hn::Mul(Wert(0.245), g));
    return hn::IfThenElse(hinten, hn::Add(c, Wert(193.0)), c);
}

// Bodenrichtung without the classical moving camera's speed of light: unit(n − V).
HWY_INLINE void Bodenrichtung(const Vektorwerte& w, V& x, V& y, V& z)
{
    const V ex = hn::Sub(x, Wert(w.VX));
    const V ey = hn::Sub(y, Wert(w.VY));
    const V ez = hn::Sub(z, Wert(w.VZ));
    const V b = hn::Sqrt(hn::Add(hn::Add(hn::Mul(ex, ex), hn::Mul(ey, ey)), hn::Mul(ez, ez)));
    const M positiv = hn::Gt(b, hn::Zero(D()));
    x = hn::IfThenElse(positiv, hn::Div(ex, b), ex);
    y = hn::IfThenElse(positiv, hn::Div(ey, b), ey);
    z = hn::IfThenElse(positiv, hn::Div(ez, b), ez);
}

// BodenTrefferAus and BodenMarkeAus: the floor's colour where getroffen.
HWY_INLINE V Bodenfarbe(const Vektorwerte& w, V nx, V ny, V nz, V dx, V dy, V dz, M& getroffen)
{
    if (!w.BodenWieDasPortrait) {
        dx = nx;
        dy = ny;
        dz = nz;
        Bodenrichtung(w, dx, dy, dz);
    }
    const Treffer t = Schneide(w.Boden, dx, dy, dz);
    getroffen = t.Getroffen;
    const M i = Ungerade(hn::Sub(hn::Sub(t.PX, Wert(w.OX)), Wert(w.PX)), w.QuadratX);
    const M j = Ungerade(hn::Sub(hn::Sub(t.PY, Wert(w.OY)), Wert(w.PY)), w.QuadratY);
    V farbe = hn::IfThenElse(hn::Xor(i, j), Wert(w.Karofarbe), Wert(w.Boden.Farbe));
    if (!w.Markiert)
        return farbe;
    farbe = hn::IfThenElse(hn::Lt(hn::Abs(hn::Sub(t.PX, Wert(w.MarkeX))), Wert(0.1)), Wert(63.0), farbe);
    const M schwarz = hn::And(Kleiner(hn::Abs(t.PX), w.Laenge, 0.15), Kleiner(hn::Abs(t.PY), w.Breite, 0.15));
    return hn::IfThenElseZero(hn::Not(schwarz), farbe);
}

// U·n as Skalarprodukt(u, n) gives it.
HWY_INLINE V UMalN(const Vektorwerte& w, V nx, V ny, V nz) { return Skalar(w.UX, w.UY, w.UZ, nx, ny, nz); }

// Helligkeitsfaktor.
HWY_INLINE V Helligkeitsfaktor(const Vektorwerte& w, V nx, V ny, V nz)
{
    const V eins = Wert(1.0);
    if (w.Beta == 0.0)
        return eins;
    const V un = UMalN(w, nx, ny, nz);
    if (w.Relativistisch) {
        const V kehrwert = hn::Mul(Wert(w.Gamma), hn::Sub(eins, un));
        return hn::Div(eins, hn::Mul(kehrwert, kehrwert));
    }
    const V beta = Wert(w.Beta);
    const V mu = Begrenze(hn::Div(un, beta), -1.0, 1.0);
    const V quer = hn::Mul(hn::Mul(hn::Mul(beta, beta), hn::Sub(eins, mu)), hn::Add(eins, mu));
    const V wurzel = hn::Sqrt(hn::Sub(eins, quer));
    const V x = hn::Add(hn::Mul(beta, mu), wurzel);
    return hn::Div(hn::Mul(x, x), wurzel);
}

// HelligkeitSkalieren, the int it returns as a double.
HWY_INLINE V HelligkeitSkalieren(const Vektorwerte& w, V c, V faktor)
{
    V r = Runde(hn::Div(hn::Mul(c, faktor), Wert(8.0)));
    r = hn::IfThenElseZero(hn::Eq(r, r), r);
    if (!w.Doppler)
        r = hn::IfThenElse(hn::Gt(r, Wert(255.0)), Wert(255.0), r);
    return Begrenze(r, double(INT_MIN), double(INT_MAX));
}

// Dopplerfaktor.
HWY_INLINE V Dopplerfaktor(const Vektorwerte& w, V nx, V ny, V nz)
{
    const V un = UMalN(w, nx, ny, nz);
    const V eins = Wert(1.0);
    if (w.Relativistisch)
        return hn::Div(hn::Sub(eins, un), Wert(w.Dopplerwurzel));
    if (w.KameraBewegt)
        return hn::Div(eins, hn::Add(eins, un));
    return hn::Sub(eins, un);
}

// Verschiebbar.
HWY_INLINE M Verschiebbar(const Vektorwerte& w, V c)
{
    M ja = hn::And(hn::Ne(c, hn::Zero(D())), hn::Ne(c, Wert(63.0)));
    if (!w.KameraBewegt)
        ja = hn::And(ja, hn::And(hn::Ne(c, Wert(w.Bodenfarbe)), hn::Ne(c, Wert(w.Szenenkarofarbe))));
    return ja;
}

// Farbverschiebung of a shiftable colour number; NaN where the scalar cast has no result.
HWY_INLINE V Farbverschiebung(const Vektorwerte& w, V c, V dopplerfaktor)
{
    if (w.Schwarzweiss)
        return Begrenze(Runde(hn::Div(c, dopplerfaktor)), 0.0, 255.0);
    const V lambda = hn::Mul(hn::Add(hn::Mul(c, Wert(400.0 / 255.0)), Wert(380.0)), dopplerfaktor);
    const V k = Runde(hn::Mul(hn::Div(hn::Sub(lambda, Wert(380.0)), Wert(400.0)), Wert(255.0)));
    return hn::IfThenElseZero(hn::And(hn::Ge(k, hn::Zero(D())), hn::Le(k, Wert(252.0))), k);
}

// Pixelfarbe for the lanes of one vector, then clamped to 0..255; −1 for the careful path.
HWY_INLINE V Farben(const Vektorwerte& w, V nx, V ny, V nz, V dx, V dy, V dz)
{
    M vorn = Keiner(), hinten = Keiner();
    V u = hn::Zero(D()), v = u;
    if (w.PortraitGueltig) {
        const Treffer a = Schneide(w.Vorn, dx, dy, dz);
        const Treffer b = Schneide(w.Hinten, dx, dy, dz);
        vorn = a.Getroffen;
        hinten = hn::AndNot(vorn, b.Getroffen);
        u = hn::IfThenElse(vorn, a.U, b.U);
        v = hn::IfThenElse(vorn, a.V_, b.V_);
    }
    const M portrait = hn::Or(vorn, hinten);
    M zuGross = Keiner();
    V c = hn::Zero(D());
    if (!hn::AllFalse(D(), portrait))
        c = Texel(w, portrait, hinten, u, v, zuGross);
    M boden = Keiner();
    if (!hn::AllTrue(D(), portrait)) {
        const V b = Bodenfarbe(w, nx, ny, nz, dx, dy, dz, boden);
        boden = hn::AndNot(portrait, boden);
        c = hn::IfThenElse(portrait, c, b);
    }
    const M gesehen = hn::Or(portrait, boden);
    if (w.Schwarzweiss) {
        const M hell = w.KameraBewegt ? gesehen : portrait;
        if (!hn::AllFalse(D(), hell))
            c = hn::IfThenElse(hell, HelligkeitSkalieren(w, c, Helligkeitsfaktor(w, nx, ny, nz)), c);
    }
    if (w.Doppler) {
        const M verschoben = hn::And(gesehen, Verschiebbar(w, c));
        if (!hn::AllFalse(D(), verschoben))
            c = hn::IfThenElse(verschoben, Farbverschiebung(w, c, Dopplerfaktor(w, nx, ny, nz)), c);
    }
    c = Begrenze(hn::IfThenElseZero(gesehen, c), 0.0, 255.0);
    return hn::IfThenElse(hn::Or(zuGross, hn::Ne(c, c)), Wert(-1.0), c);
}

} // namespace

bool NormierenZiel(const Filmzeile& z, std::size_t anzahl, double* nx, double* ny, double* nz, double* laenge)
{
    M positiv = hn::FirstN(D(), hn::Lanes(D()));
    const D d;
    const V f = Wert(z.Brennweite);
    const V y0 = Wert(z.Y0);
    const V ff = hn::Mul(f, f);
    const V zz = hn::Mul(y0, y0);
    const std::size_t schritt = hn::Lanes(d);
    for (std::size_t i = 0; i < anzahl; i += schritt) {
        const V spalte = hn::Iota(d, z.Links + double(i));
        const V x0 = hn::Neg(hn::Add(Wert(z.WeltLinks), hn::Div(hn::Sub(spalte, Wert(z.BildschirmLinks)),
                                                             Wert(z.Massstab))));
        const V betrag = hn::Sqrt(hn::Add(hn::Add(ff, hn::Mul(x0, x0)), zz));
        positiv = hn::And(positiv, hn::Gt(betrag, hn::Zero(d)));
        hn::StoreU(betrag, d, laenge + i);
        hn::StoreU(hn::Div(f, betrag), d, nx + i);
        hn::StoreU(hn::Div(x0, betrag), d, ny + i);
        hn::StoreU(hn::Div(y0, betrag), d, nz + i);
    }
    return hn::AllTrue(d, positiv);
}

void DrehenZiel(const double (&m)[3][3], std::size_t anzahl, double* nx, double* ny, double* nz)
{
    const D d;
    const std::size_t schritt = hn::Lanes(d);
    for (std::size_t i = 0; i < anzahl; i += schritt) {
        const V x = hn::LoadU(d, nx + i);
        const V y = hn::LoadU(d, ny + i);
        const V z = hn::LoadU(d, nz + i);
        hn::StoreU(Skalar(m[0][0], m[0][1], m[0][2], x, y, z), d, nx + i);
        hn::StoreU(Skalar(m[1][0], m[1][1], m[1][2], x, y, z), d, ny + i);
        hn::StoreU(Skalar(m[2][0], m[2][1], m[2][2], x, y, z), d, nz + i);
    }
}

bool LichtrichtungenZiel(double ux, double uy, double uz, std::size_t anzahl, const double* nx, const double* ny,
                         const double* nz, double* dx, double* dy, double* dz, double* laenge)
{
    const D d;
    M positiv = hn::FirstN(d, hn::Lanes(d));
    const std::size_t schritt = hn::Lanes(d);
    for (std::size_t i = 0; i < anzahl; i += schritt) {
        const V ex = hn::Sub(hn::LoadU(d, nx + i), Wert(ux));
        const V ey = hn::Sub(hn::LoadU(d, ny + i), Wert(uy));
        const V ez = hn::Sub(hn::LoadU(d, nz + i), Wert(uz));
        const V b = hn::Sqrt(hn::Add(hn::Add(hn::Mul(ex, ex), hn::Mul(ey, ey)), hn::Mul(ez, ez)));
        positiv = hn::And(positiv, hn::Gt(b, hn::Zero(d)));
        hn::StoreU(b, d, laenge + i);
        hn::StoreU(hn::Div(ex, b), d, dx + i);
        hn::StoreU(hn::Div(ey, b), d, dy + i);
        hn::StoreU(hn::Div(ez, b), d, dz + i);
    }
    return hn::AllTrue(d, positiv);
}

void StreckenZiel(double ex, double ey, double ez, double gamma, std::size_t anzahl, double* dx, double* dy,
                  double* dz)
{
    const D d;
    const V f = Wert(gamma - 1.0);
    const std::size_t schritt = hn::Lanes(d);
    for (std::size_t i = 0; i < anzahl; i += schritt) {
        const V x = hn::LoadU(d, dx + i);
        const V y = hn::LoadU(d, dy + i);
        const V z = hn::LoadU(d, dz + i);
        const V laengs = hn::Mul(f, hn::Add(hn::Add(hn::Mul(x, Wert(ex)), hn::Mul(y, Wert(ey))), hn::Mul(z, Wert(ez))));
        hn::StoreU(hn::Add(x, hn::Mul(laengs, Wert(ex))), d, dx + i);
        hn::StoreU(hn::Add(y, hn::Mul(laengs, Wert(ey))), d, dy + i);
        hn::StoreU(hn::Add(z, hn::Mul(laengs, Wert(ez))), d, dz + i);
    }
}

bool VektorFarbenZiel(const Vektorwerte& w, const Vektorstrahlen& r, std::size_t anzahl, std::int32_t* farben)
{
    const D d;
    const hn::Rebind<std::int32_t, D> d32;
    const std::size_t schritt = hn::Lanes(d);
    M sorgfaeltig = Keiner();
    for (std::size_t i = 0; i < anzahl; i += schritt) {
        const V c = Farben(w, hn::LoadU(d, r.NX + i), hn::LoadU(d, r.NY + i), hn::LoadU(d, r.NZ + i),
                           hn::LoadU(d, r.DX + i), hn::LoadU(d, r.DY + i), hn::LoadU(d, r.DZ + i));
        sorgfaeltig = hn::Or(sorgfaeltig, hn::Lt(c, hn::Zero(d)));
        hn::StoreU(hn::DemoteTo(d32, c), d32, farben + i);
    }
    return !hn::AllFalse(d, sorgfaeltig);
}

} // namespace HWY_NAMESPACE
} // namespace lk
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lk {

// Where the processor is asked what it offers (x86-64), the table of every
// compiled target picks the best; elsewhere (WebAssembly) the one target compiled is it.
#if HWY_HAVE_RUNTIME_DISPATCH
HWY_EXPORT(NormierenZiel);
HWY_EXPORT(DrehenZiel);
HWY_EXPORT(LichtrichtungenZiel);
HWY_EXPORT(StreckenZiel);
HWY_EXPORT(VektorFarbenZiel);
#define LK_ZIEL(funktion) HWY_DYNAMIC_DISPATCH(funktion)
#else
#define LK_ZIEL(funktion) HWY_STATIC_DISPATCH(funktion)
#endif

bool VektorNormieren(const Filmzeile& z, std::size_t anzahl, double* nx, double* ny, double* nz, double* laenge)
{
    return LK_ZIEL(NormierenZiel)(z, anzahl, nx, ny, nz, laenge);
}

void VektorDrehen(const double (&m)[3][3], std::size_t anzahl, double* nx, double* ny, double* nz)
{
    LK_ZIEL(DrehenZiel)(m, anzahl, nx, ny, nz);
}

bool VektorLichtrichtungen(double ux, double uy, double uz, std::size_t anzahl, const double* nx, const double* ny,
                           const double* nz, double* dx, double* dy, double* dz, double* laenge)
{
    return LK_ZIEL(LichtrichtungenZiel)(ux, uy, uz, anzahl, nx, ny, nz, dx, dy, dz, laenge);
}

void VektorStrecken(double ex, double ey, double ez, double gamma, std::size_t anzahl, double* dx, double* dy,
                    double* dz)
{
    LK_ZIEL(StreckenZiel)(ex, ey, ez, gamma, anzahl, dx, dy, dz);
}

bool VektorFarben(const Vektorwerte& w, const Vektorstrahlen& r, std::size_t anzahl, std::int32_t* farben)
{
    return LK_ZIEL(VektorFarbenZiel)(w, r, anzahl, farben);
}

} // namespace lk
#endif
