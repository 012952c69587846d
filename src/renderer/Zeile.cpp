#include "Szene.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "Doppler.h"
#include "Strahlprobe.h"
#include "Vektorzeile.h"

namespace lk {

using namespace geometrie;

namespace {

// Every ray of a picture starts at the aperture, the origin: its faces are
// prepared once per row for rays from there.
using Zielrechteck = TZielrechteck;

Zielrechteck Ziel(const TRechteck& f, const TVektor& aufpunkt = TVektor{}) { return BildeZielrechteck(f, aufpunkt); }

// The portrait's faces as the light leaves them, for a ray from aufpunkt along n.
struct Portraitseiten {
    Zielrechteck Vorn;
    Zielrechteck Hinten;
    bool Gueltig = false;
};

Portraitseiten Seiten(const TQuader& q, const TVektor& aufpunkt = TVektor{})
{
    return {Ziel(q.Seite[0], aufpunkt), Ziel(q.Seite[1], aufpunkt), q.Gueltig};
}

// A divisor the same for every pixel, with its reciprocal. Per pixel, a·(1/b) then
// stands in for a/b: the two differ by at most three units in the last place (one
// for each rounding), so whatever the product decides by a wider margin the
// rounded quotient decides alike; only the rest is divided.
struct Teiler {
    double Wert = 1;
    double Kehrwert = 1;  // NaN unless a normal number: then every decision divides
};

Teiler TeilerAus(double b)
{
    const double k = 1.0 / b;
    return {b, std::isnormal(k) ? k : std::numeric_limits<double>::quiet_NaN()};
}

// How far, relative to it, the product may lie from the quotient for a safe decision.
constexpr double Rundungsabstand = 1e-14;

// static_cast<long>(|a / t.Wert|): the product decides unless it lies that near a whole number.
inline long Ganzzahlteil(double a, const Teiler& t)
{
    const double q = std::fabs(a * t.Kehrwert);
    const double ganz = std::floor(q);
    if (q - ganz > q * Rundungsabstand && ganz + 1.0 - q > q * Rundungsabstand)
        return static_cast<long>(ganz);
    return static_cast<long>(std::fabs(a / t.Wert));
}

// a / t.Wert < grenze: the product decides unless it lies that near the bound.
inline bool Kleiner(double a, const Teiler& t, double grenze)
{
    const double q = a * t.Kehrwert;
    if (std::fabs(q - grenze) > std::fabs(q) * Rundungsabstand)
        return q < grenze;
    return a / t.Wert < grenze;
}

// The light direction d in the portrait's frame: n itself at rest. False when no light arrives.
inline bool Portraitrichtung(const TVektor& n, const TVektor& u, bool relativistisch, bool kameraBewegt, double c,
                             TVektor& d)
{
    d = n;
    return u.Betrag == 0.0 || Lichtrichtung(n, u, c, kameraBewegt, relativistisch, d);
}

inline TTreffer PortraitTrefferAus(const Portraitseiten& q, const TVektor& d, int& trefferseite)
{
    trefferseite = 0;
    if (!q.Gueltig)
        return TTreffer{};
    // Only the front face and, behind it, the back face; the slab's narrow sides are never tested.
    TTreffer t = Schneide(q.Vorn, d);
    if (t.Getroffen) {
        trefferseite = 1;
        return t;
    }
    t = Schneide(q.Hinten, d);
    if (t.Getroffen)
        trefferseite = 2;
    return t;
}

// What the floor needs of the scene, the same for every ray.
struct Bodenwerte {
    Zielrechteck Rechteck;
    double SX = 20, SY = 20, OX = 100000, OY = 100000;  // square size and offset
    Teiler TeilerX, TeilerY;  // SX and SY
    double PX = 0, PY = 0;  // where the squares travel with the portrait
    TVektor V;              // the floor's velocity relative to the camera
    bool WieDasPortrait = false;  // its light direction is the portrait's
    int Karofarbe = 0;
};

Bodenwerte Boden(const Szene& s, const Bildlage& lage)
{
    Bodenwerte b;
    b.Rechteck = Ziel(s.Bodenrechteck);
    // Squares of 20 by 20, contracted along the motion when the camera moves relativistically.
    if (s.Relativistisch && s.KameraBewegt) {
        b.SX = 20.0 / s.Gamma.X;
        b.SY = 20.0 / s.Gamma.Y;
        b.OX = 100000.0 / s.Gamma.X;
        b.OY = 100000.0 / s.Gamma.Y;
    }
    // With a moving camera the floor moves with the world and its squares travel with the portrait.
    if (s.KameraBewegt) {
        b.V = s.Relativgeschwindigkeit;
        if (b.V.X != 0.0)
            b.PX = lage.Portraitort.X;
        if (b.V.X == 0.0 || b.V.Y != 0.0)
            b.PY = lage.Portraitort.Y;
    }
    b.WieDasPortrait = s.KameraBewegt && s.Relativgeschwindigkeit.Betrag != 0.0;
    b.Karofarbe = s.Karofarbe;
    b.TeilerX = TeilerAus(b.SX);
    b.TeilerY = TeilerAus(b.SY);
    return b;
}

// The floor hit for light arriving along d, the direction in the floor's frame.
inline TTreffer BodenTrefferAus(const Bodenwerte& w, const TVektor& d)
{
    TTreffer b = Schneide(w.Rechteck, d);
    if (!b.Getroffen)
        return b;
    const long i = Ganzzahlteil(b.Punkt.X - w.OX - w.PX, w.TeilerX);
    const long j = Ganzzahlteil(b.Punkt.Y - w.OY - w.PY, w.TeilerY);
    if (i % 2 + j % 2 == 1)
        b.Farbe = w.Karofarbe;
    return b;
}

// Without a light direction in the floor's frame the ray keeps its own.
inline TVektor Bodenrichtung(const Bodenwerte& w, const Szene& s, const TVektor& n)
{
    TVektor d = n;
    Lichtrichtung(n, w.V, 1.0, s.KameraBewegt, s.Relativistisch, d);
    return d;
}

// What BodenMarke needs of the scene, the same for every ray.
struct Bodenmarken {
    bool Markiert = false;  // a world moving along the viewing axis alone
    double PortraitX = 0;
    Teiler Laenge;  // Quadermass.X
    Teiler Breite;  // Quadermass.Y / 5
};

Bodenmarken Marken(const Szene& s, const Bildlage& lage)
{
    const TVektor& u = s.Relativgeschwindigkeit;
    return {s.KameraBewegt && u.X != 0.0 && u.Y == 0.0, lage.Portraitort.X, TeilerAus(s.Quadermass.X),
            TeilerAus(s.Quadermass.Y / 5.0)};
}

inline int BodenMarkeAus(const Bodenmarken& m, const TVektor& punkt, int farbe)
{
    if (!m.Markiert)
        return farbe;
    // The portrait is seen where its light left it; a white line under where it
    // stands now shows how far light travel time and aberration displace it.
    if (std::fabs(punkt.X - m.PortraitX) < 0.1)
        farbe = rampe::Weiss;
    // Aberration shows the floor beneath a fast camera well ahead of straight down; a
    // black patch marks where the camera itself is.
    if (Kleiner(std::fabs(punkt.X), m.Laenge, 0.15) && Kleiner(std::fabs(punkt.Y), m.Breite, 0.15))
        farbe = rampe::Schwarz;
    return farbe;
}

// What a row needs, the same for each of its pixels.
struct Zeilenwerte {
    TVektor U;  // relative velocity of the portrait
    double Gamma = 1;
    Helligkeitsgesetz Hell;
    Portraitseiten Portrait;
    Bodenwerte Flur;
    Bodenmarken Marken;
    Farbverschiebungsdaten Verschiebung;
};

// The recorder of the rows: it keeps nothing, and its empty hooks compile away.
struct OhneProtokoll {
    void Portrait(const TTreffer&, int, const TVektor&) {}
    void Boden(const TTreffer&, const TVektor&) {}
    void Quelle(int) {}
    void Helligkeit(double, int) {}
    void Doppler(double, int) {}
};

// Colour number of one pixel whose light arrives along the unit direction r.N.
// The intensity and the Doppler factor are worked out only where they change it.
// Each step is told to the recorder (the probe's keeps them).
template <typename Protokoll>
inline int Pixelfarbe(const Bildauftrag& a, const Zeilenwerte& z, const Pixelstrahl& r, Protokoll& protokoll)
{
    const Szene& s = a.Szenerie;
    const Szenenwerte& p = a.Werte;
    const bool schwarzweiss = p.Schwarzweiss;
    const TVektor& n = r.N;
    const TVektor& d = r.D;
    int seite = 0;
    const TTreffer t = r.Licht ? PortraitTrefferAus(z.Portrait, d, seite) : TTreffer{};
    int c = 0;
    bool hell = false;  // scaled by the intensity in a black-and-white picture
    if (t.Getroffen) {
        c = PortraitFarbe(a.Portrait, t, seite, s.Portraitbreite, s.Portraithoehe);
        hell = schwarzweiss;
        protokoll.Portrait(t, seite, z.U);
    } else {
        // Light that cannot reach the portrait still meets the floor along the ray.
        const TVektor boden = z.Flur.WieDasPortrait ? d : Bodenrichtung(z.Flur, s, n);
        const TTreffer b = BodenTrefferAus(z.Flur, boden);
        protokoll.Boden(b, z.Flur.V);
        // Light from above the horizon, or from beyond the floor.
        if (!b.Getroffen)
            return 0;
        c = BodenMarkeAus(z.Marken, b.Punkt, b.Farbe);
        // A floor resting with the camera keeps its brightness.
        hell = schwarzweiss && s.KameraBewegt;
    }
    protokoll.Quelle(c);
    if (hell) {
        const double faktor = Helligkeitsfaktor(z.Hell, n);
        c = HelligkeitSkalieren(c, faktor, p.Doppler);
        protokoll.Helligkeit(faktor, c);
    }
    if (p.Doppler && Verschiebbar(c, z.Verschiebung)) {
        Farbverschiebungsdaten v = z.Verschiebung;
        v.Dopplerfaktor = Dopplerfaktor(n, z.U, s.Relativistisch, s.KameraBewegt, s.Dopplerwurzel);
        c = Farbverschiebung(c, v);
        protokoll.Doppler(v.Dopplerfaktor, c);
    }
    return c;
}

} // namespace

TTreffer PortraitTreffer(const TStrahl& strahl, const TQuader& quader, const TVektor& u, bool relativistisch,
                         bool kameraBewegt, double c, int& trefferseite)
{
    trefferseite = 0;
    TVektor d;
    // The light left the moving portrait in the direction the portrait's frame sees (aberration).
    // Classical light that cannot catch up with the camera comes from nowhere on the portrait.
    if (!strahl.Gueltig || !Portraitrichtung(strahl.Richtung, u, relativistisch, kameraBewegt, c, d))
        return TTreffer{};
    return PortraitTrefferAus(Seiten(quader), d, trefferseite);
}

TTreffer BodenTreffer(const Szene& s, const Bildlage& lage, const TStrahl& strahl)
{
    if (!strahl.Gueltig)
        return TTreffer{};
    const Bodenwerte w = Boden(s, lage);
    return BodenTrefferAus(w, Bodenrichtung(w, s, strahl.Richtung));
}

int BodenMarke(const Szene& s, const Bildlage& lage, const TVektor& punkt, int farbe)
{
    return BodenMarkeAus(Marken(s, lage), punkt, farbe);
}

namespace {

Zeilenwerte Werte(const Bildauftrag& a)
{
    const Szene& s = a.Szenerie;
    Zeilenwerte z;
    z.U = s.Relativgeschwindigkeit;
    z.Gamma = s.Relativgamma;
    z.Hell = {z.U, z.Gamma, s.Relativistisch};
    z.Portrait = Seiten(a.Lage.Portraitquader, a.Lage.Ruheaufpunkt);
    z.Flur = Boden(s, a.Lage);
    z.Marken = Marken(s, a.Lage);
    z.Verschiebung = {1.0, a.Werte.Schwarzweiss, s.KameraBewegt, s.Bodenfarbe, s.Karofarbe};
    return z;
}

} // namespace

namespace {

// WeltX's film mapping of a row's columns, without its check for a zero scale, in
// locals that the stores into the row cannot change.
struct Spalten {
    double WeltLinks;
    double BildschirmLinks;
    double Massstab;
    int Links;

    // −WeltX(welt, Links + i): the same operations.
    double X0(int i) const { return -(WeltLinks + (double(Links + i) - BildschirmLinks) / Massstab); }
};

// The film directions (f, x0, y0) of a row's columns made unit vectors n as Normiere
// does, and their lengths: in a loop without a branch, so that two pixels go
// through each square root and division. That divides every direction, and
// Normiere only one of positive length: where a length is not positive, n is not
// yet right. The arrays are distinct (__restrict), which the compiler would
// otherwise have to check first.
void Normieren(const Spalten spalten, double f, double y0, int breite, double* __restrict nx,
               double* __restrict ny, double* __restrict nz, double* __restrict laenge)
{
    const double ff = f * f;
    const double zz = y0 * y0;
    for (int i = 0; i < breite; ++i) {
        const double x0 = spalten.X0(i);
        const double betrag = std::sqrt(ff + x0 * x0 + zz);
        laenge[i] = betrag;
        nx[i] = f / betrag;
        ny[i] = x0 / betrag;
        nz[i] = y0 / betrag;
    }
}

// Lichtrichtung at the speed of light 1 for each pixel, unit(n − u) (x·n − u with
// x = 1), and the length of n − u, as Normieren works them out.
void Lichtrichtungen(const double ux, const double uy, const double uz, int breite, const double* __restrict nx,
                     const double* __restrict ny, const double* __restrict nz, double* __restrict dx,
                     double* __restrict dy, double* __restrict dz, double* __restrict laenge)
{
    for (int i = 0; i < breite; ++i) {
        const double ex = nx[i] - ux;
        const double ey = ny[i] - uy;
        const double ez = nz[i] - uz;
        const double b = std::sqrt(ex * ex + ey * ey + ez * ez);
        laenge[i] = b;
        dx[i] = ex / b;
        dy[i] = ey / b;
        dz[i] = ez / b;
    }
}

// Strecke for each pixel's direction, as Dehne works it out, in a loop without a branch.
void Strecken(const TKontraktion& k, int breite, double* __restrict dx, double* __restrict dy,
              double* __restrict dz)
{
    const double ex = k.Richtung.X, ey = k.Richtung.Y, ez = k.Richtung.Z;
    const double f = k.Gamma - 1.0;
    for (int i = 0; i < breite; ++i) {
        const double laengs = f * (dx[i] * ex + dy[i] * ey + dz[i] * ez);
        dx[i] = dx[i] + laengs * ex;
        dy[i] = dy[i] + laengs * ey;
        dz[i] = dz[i] + laengs * ez;
    }
}

// The camera turn m for each pixel's n.
void Drehen(const TMatrix3& m, int breite, double* __restrict nx, double* __restrict ny, double* __restrict nz)
{
    for (int i = 0; i < breite; ++i) {
        const double x = nx[i];
        const double y = ny[i];
        const double z = nz[i];
        nx[i] = m.M[0][0] * x + m.M[0][1] * y + m.M[0][2] * z;
        ny[i] = m.M[1][0] * x + m.M[1][1] * y + m.M[1][2] * z;
        nz[i] = m.M[2][0] * x + m.M[2][1] * y + m.M[2][2] * z;
    }
}

} // namespace

void Zeilenrechner::Richtungen(const Bildauftrag& a, int zeile)
{
    const Szene& s = a.Szenerie;
    const Weltabbildung& welt = s.Film;
    const int breite = s.Bild.Breite();
    const auto anzahl = static_cast<std::size_t>(breite);
    Zeilenstrahlen& r = strahlen_;
    for (std::vector<double>* v : {&r.NX, &r.NY, &r.NZ, &r.DX, &r.DY, &r.DZ})
        v->resize(anzahl + Vektorrand);
    r.Laenge.resize(anzahl + Vektorrand);
    r.Strahl.resize(anzahl);
    r.Licht.resize(anzahl);
    double* const nx = r.NX.data();
    double* const ny = r.NY.data();
    double* const nz = r.NZ.data();
    std::uint8_t* const strahl = r.Strahl.data();
    // The light reaching film point (Brennweite, −w, −h) passed the aperture at the origin;
    // the film image is inverted, so the screen shows the scene upright.
    const double f = a.Werte.Brennweite;
    const double y0 = -WeltY(welt, zeile);
    // WeltX's check, once for the row: a zero scale throws for every column alike.
    if (breite > 0 && welt.MassstabX == 0.0)
        MassstabNull("x");
    const Spalten spalten{welt.WeltLinks, double(welt.BildschirmLinks), welt.MassstabX, s.Bild.Links};
    // BildeStrahl, then Normiere. Only a focal length of 0 leaves a direction
    // without a positive length; those few pixels are put right one by one.
    double* const laenge = r.Laenge.data();
    bool allePositiv = false;
    if (weg_ == Rechenweg::Vektoren)
        allePositiv = VektorNormieren(
            {spalten.WeltLinks, spalten.BildschirmLinks, spalten.Massstab, double(spalten.Links), f, y0}, anzahl, nx,
            ny, nz, laenge);
    else
        Normieren(spalten, f, y0, breite, nx, ny, nz, laenge);
    if (allePositiv)
        std::fill_n(strahl, breite, std::uint8_t{1});
    for (int i = 0; i < breite && !allePositiv; ++i) {
        // A zero direction gives no ray, and no ray gives black.
        strahl[i] = laenge[i] != 0.0;
        if (!(laenge[i] > 0.0)) {
            nx[i] = f;
            ny[i] = spalten.X0(i);
            nz[i] = y0;
        }
    }
    if (!a.Werte.Nachfuehren)
        return;
    if (weg_ == Rechenweg::Vektoren)
        VektorDrehen(a.Lage.Nachfuehrmatrix.M, anzahl, nx, ny, nz);
    else
        Drehen(a.Lage.Nachfuehrmatrix, breite, nx, ny, nz);
}

void Zeilenrechner::Portraitrichtungen(const Bildauftrag& a)
{
    const Szene& s = a.Szenerie;
    const TVektor u = s.Relativgeschwindigkeit;
    Zeilenstrahlen& r = strahlen_;
    const auto breite = static_cast<int>(r.Strahl.size());
    const double* const nx = r.NX.data();
    const double* const ny = r.NY.data();
    const double* const nz = r.NZ.data();
    double* const dx = r.DX.data();
    double* const dy = r.DY.data();
    double* const dz = r.DZ.data();
    std::uint8_t* const licht = r.Licht.data();
    // Portraitrichtung pixel by pixel, as every pixel's is worked out where the loop below does not apply.
    const auto einzeln = [&](int i) {
        TVektor d;
        licht[i] = Portraitrichtung(TVektor{1.0, nx[i], ny[i], nz[i]}, u, s.Relativistisch, s.KameraBewegt, 1.0, d);
        dx[i] = d.X;
        dy[i] = d.Y;
        dz[i] = d.Z;
    };
    // At rest, and for classical light that may not catch up with the camera.
    if (u.Betrag == 0.0 || (s.KameraBewegt && !s.Relativistisch)) {
        for (int i = 0; i < breite; ++i)
            einzeln(i);
        return;
    }
    // Otherwise the light arrives for every pixel. Only a portrait at the speed of
    // light leaves an n − u without a positive length, for a pixel or two.
    double* const laenge = r.Laenge.data();
    bool allePositiv = false;
    if (weg_ == Rechenweg::Vektoren)
        allePositiv = VektorLichtrichtungen(u.X, u.Y, u.Z, r.Strahl.size(), nx, ny, nz, dx, dy, dz, laenge);
    else
        Lichtrichtungen(u.X, u.Y, u.Z, breite, nx, ny, nz, dx, dy, dz, laenge);
    if (allePositiv)
        std::fill_n(licht, breite, std::uint8_t{1});
    for (int i = 0; i < breite && !allePositiv; ++i) {
        licht[i] = 1;
        if (!(laenge[i] > 0.0))
            einzeln(i);
    }
    if (!s.Ruhekoordinaten)
        return;
    const TKontraktion& k = *s.Ruhekoordinaten;
    if (weg_ == Rechenweg::Vektoren)
        VektorStrecken(k.Richtung.X, k.Richtung.Y, k.Richtung.Z, k.Gamma, r.Strahl.size(), dx, dy, dz);
    else
        Strecken(k, breite, dx, dy, dz);
}

// Inside the pixel loop: defined here, before its callers, to be inlined there.
inline Pixelstrahl Zeilenrechner::StrahlAn(std::size_t i) const
{
    const Zeilenstrahlen& r = strahlen_;
    return {TVektor{1.0, r.NX[i], r.NY[i], r.NZ[i]}, TVektor{1.0, r.DX[i], r.DY[i], r.DZ[i]}, r.Strahl[i] != 0,
            r.Licht[i] != 0};
}

namespace {

Vektorrechteck VektorrechteckAus(const Zielrechteck& z)
{
    const TRechteck& f = *z.Rechteck;
    Vektorrechteck v;
    v.Gueltig = f.Gueltig;
    v.AX = z.Aufpunkt.X;
    v.AY = z.Aufpunkt.Y;
    v.AZ = z.Aufpunkt.Z;
    v.Abstand = z.Abstand;
    v.NX = f.Normale.X;
    v.NY = f.Normale.Y;
    v.NZ = f.Normale.Z;
    v.A1X = f.Achse1.X;
    v.A1Y = f.Achse1.Y;
    v.A1Z = f.Achse1.Z;
    v.A2X = f.Achse2.X;
    v.A2Y = f.Achse2.Y;
    v.A2Z = f.Achse2.Z;
    v.MX = f.Mitte.X;
    v.MY = f.Mitte.Y;
    v.MZ = f.Mitte.Z;
    v.Halbachse1 = f.Halbachse1;
    v.Halbachse2 = f.Halbachse2;
    v.Farbe = f.Farbe;
    return v;
}

Vektorteiler VektorteilerAus(const Teiler& t) { return {t.Wert, t.Kehrwert}; }

Vektorwerte VektorwerteAus(const Bildauftrag& a, const Zeilenwerte& z)
{
    const Szene& s = a.Szenerie;
    const Portraitbild& bild = a.Portrait;
    Vektorwerte w;
    w.PortraitGueltig = z.Portrait.Gueltig;
    w.Vorn = VektorrechteckAus(z.Portrait.Vorn);
    w.Hinten = VektorrechteckAus(z.Portrait.Hinten);
    w.Texturiert = bild.LetzteSpalte >= 1 && bild.LetzteZeile >= 1;
    w.Texel = bild.Pixel.data();
    w.Zeilenlaenge = bild.LetzteSpalte + 1;
    w.LetzteSpalte = bild.LetzteSpalte;
    w.LetzteZeile = bild.LetzteZeile;
    w.Portraitbreite = s.Portraitbreite;
    w.Portraithoehe = s.Portraithoehe;
    const Bodenwerte& b = z.Flur;
    w.Boden = VektorrechteckAus(b.Rechteck);
    w.BodenWieDasPortrait = b.WieDasPortrait;
    w.VX = b.V.X;
    w.VY = b.V.Y;
    w.VZ = b.V.Z;
    w.OX = b.OX;
    w.OY = b.OY;
    w.PX = b.PX;
    w.PY = b.PY;
    w.QuadratX = VektorteilerAus(b.TeilerX);
    w.QuadratY = VektorteilerAus(b.TeilerY);
    w.Karofarbe = b.Karofarbe;
    w.Markiert = z.Marken.Markiert;
    w.MarkeX = z.Marken.PortraitX;
    w.Laenge = VektorteilerAus(z.Marken.Laenge);
    w.Breite = VektorteilerAus(z.Marken.Breite);
    w.Schwarzweiss = a.Werte.Schwarzweiss;
    w.Doppler = a.Werte.Doppler;
    w.KameraBewegt = s.KameraBewegt;
    w.Relativistisch = s.Relativistisch;
    w.UX = z.U.X;
    w.UY = z.U.Y;
    w.UZ = z.U.Z;
    w.Beta = z.Hell.U.Betrag;
    w.Gamma = z.Hell.Gamma;
    w.Dopplerwurzel = s.Dopplerwurzel;
    w.Bodenfarbe = s.Bodenfarbe;
    w.Szenenkarofarbe = s.Karofarbe;
    return w;
}

// The floor's light direction needs the classical moving camera's speed of light,
// a quadratic the vectors leave to the pixel-by-pixel path.
bool BodenMitLichtgeschwindigkeit(const Szene& s, const Zeilenwerte& z)
{
    return s.KameraBewegt && !s.Relativistisch && !z.Flur.WieDasPortrait;
}

} // namespace

void Zeilenrechner::Faerben(const Bildauftrag& a, int zeile, std::span<std::uint8_t> nummern)
{
    assert(nummern.size() == static_cast<std::size_t>(a.Szenerie.Bild.Breite()));
    // The directions of the whole row come first, in loops without branches: the
    // square roots and divisions of several pixels go through one instruction,
    // and those of one pixel need not wait for the branches of the one before.
    Richtungen(a, zeile);
    Portraitrichtungen(a);
    if (weg_ == Rechenweg::Vektoren)
        Vektoriell(a, nummern);
    else
        Einzeln(a, nummern);
}

void Zeilenrechner::Einzeln(const Bildauftrag& a, std::span<std::uint8_t> nummern)
{
    const Zeilenwerte z = Werte(a);
    OhneProtokoll ohne;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        if (!strahlen_.Strahl[i]) {
            nummern[i] = 0;
            continue;
        }
        nummern[i] = static_cast<std::uint8_t>(std::clamp(Pixelfarbe(a, z, StrahlAn(i), ohne), 0, 255));
    }
}

void Zeilenrechner::Vektoriell(const Bildauftrag& a, std::span<std::uint8_t> nummern)
{
    const Zeilenwerte z = Werte(a);
    if (BodenMitLichtgeschwindigkeit(a.Szenerie, z)) {
        Einzeln(a, nummern);
        return;
    }
    const Zeilenstrahlen& r = strahlen_;
    farben_.resize(nummern.size() + Vektorrand);
    const bool sorgfaeltig =
        VektorFarben(VektorwerteAus(a, z), {r.NX.data(), r.NY.data(), r.NZ.data(), r.DX.data(), r.DY.data(),
                                            r.DZ.data()},
                     nummern.size(), farben_.data());
    const std::size_t n = nummern.size();
    if (!sorgfaeltig && !std::memchr(r.Strahl.data(), 0, n) && !std::memchr(r.Licht.data(), 0, n)) {
        std::transform(farben_.begin(), farben_.begin() + static_cast<std::ptrdiff_t>(n), nummern.begin(),
                       [](std::int32_t c) { return static_cast<std::uint8_t>(c); });
        return;
    }
    // The vectors assume light from the portrait's frame; a pixel without it, and
    // one the vectors leave, goes the careful way.
    OhneProtokoll ohne;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        if (!r.Strahl[i])
            nummern[i] = 0;
        else if (r.Licht[i] && farben_[i] >= 0)
            nummern[i] = static_cast<std::uint8_t>(farben_[i]);
        else
            nummern[i] = static_cast<std::uint8_t>(std::clamp(Pixelfarbe(a, z, StrahlAn(i), ohne), 0, 255));
    }
}

int Zeilenrechner::Protokollieren(const Bildauftrag& a, int zeile, int spalte, Strahlprotokoll& protokoll)
{
    // The pixel's rays exactly as its row works them out, then its colour step by step.
    Richtungen(a, zeile);
    Portraitrichtungen(a);
    const Pixelstrahl strahl = StrahlAn(static_cast<std::size_t>(spalte - a.Szenerie.Bild.Links));
    protokoll.Ankunft(strahl);
    return strahl.Strahl ? std::clamp(Pixelfarbe(a, Werte(a), strahl, protokoll), 0, 255) : 0;
}

void Zeilenrechner::ZeileProtokollieren(const Bildauftrag& a, int zeile, std::span<Strahlprotokoll> protokolle,
                                        std::span<int> farben)
{
    assert(protokolle.size() == static_cast<std::size_t>(a.Szenerie.Bild.Breite()));
    assert(farben.size() == protokolle.size());
    Richtungen(a, zeile);
    Portraitrichtungen(a);
    const Zeilenwerte z = Werte(a);
    for (std::size_t i = 0; i < protokolle.size(); ++i) {
        const Pixelstrahl strahl = StrahlAn(i);
        protokolle[i].Ankunft(strahl);
        farben[i] = strahl.Strahl ? std::clamp(Pixelfarbe(a, z, strahl, protokolle[i]), 0, 255) : 0;
    }
}

int PixelProtokollieren(const Bildauftrag& a, int zeile, int spalte, Strahlprotokoll& protokoll)
{
    Zeilenrechner rechner;
    return rechner.Protokollieren(a, zeile, spalte, protokoll);
}

std::span<const std::uint8_t> Zeilenrechner::Faerben(const Bildauftrag& a, int zeile)
{
    nummern_.resize(static_cast<std::size_t>(a.Szenerie.Bild.Breite()));
    Faerben(a, zeile, nummern_);
    return nummern_;
}

} // namespace lk
