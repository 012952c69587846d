#pragma once
// Ray primitives: ray, rectangle, box of six faces, hit record, the ray-face
// intersection, a quadratic solver and the change of a light direction by a
// relative velocity.
//
// A ray's Aufpunkt is where the light arrives and its Richtung the direction the
// light travels, so the scene lies at negative ray parameters. A face is seen only
// from the side its Normale points to. These primitives report failures through
// the records' flags, never by an exception; of the vector operations beneath
// them only ArcSin and ArcCos throw.

#include <array>
#include <cmath>

#include "Vektor.h"

namespace lk::geometrie {

struct TStrahl {
    TVektor Aufpunkt;
    TVektor Richtung;      // unit vector, Betrag 1
    bool Gueltig = false;  // built from a direction of non-zero Betrag
};

// A rectangle in space, seen from one side: a face of a box or the floor.
struct TRechteck {
    TVektor Mitte;
    TVektor Achse1;  // unit vector along the first edge
    TVektor Achse2;  // unit vector along the second edge
    TVektor Normale; // Kreuzprodukt(Achse1, Achse2): the visible side
    double Halbachse1 = 0.0;
    double Halbachse2 = 0.0;
    bool Gueltig = false;  // two non-degenerate, perpendicular edges
    int Farbe = 0;         // colour number
};

struct TQuader {
    // Faces 1 to 6 at indices 0 to 5; face 1 is the +x face, face 2 the -x face.
    std::array<TRechteck, 6> Seite{};
    bool Gueltig = false;  // three non-zero extents
};

struct TTreffer {
    TVektor Punkt;           // where the ray's line meets the face's plane
    bool Getroffen = false;  // Punkt lies inside the rectangle (edges included)
    int Farbe = 0;
    double U = 0.0;          // along Achse1, from Mitte
    double V = 0.0;          // along Achse2, from Mitte
};

// Colour numbers of the six box faces, Seitenfarbe1 to Seitenfarbe6.
using Seitenfarben = std::array<int, 6>;

// a·t² + b·t + c = 0. With a = b = 0 nothing is written. Otherwise anzahl is
// 0, 1 or 2 and t1 <= t2 (both 0 without a real root).
void LoeseQuadratisch(double a, double b, double c, int& anzahl, double& t1, double& t2);

TStrahl BildeStrahl(const TVektor& aufpunkt, const TVektor& richtung);

// B is the corner shared by both edges: Achse1 along C - B, Achse2 along A - B.
TRechteck BildeRechteck(const TVektor& a, const TVektor& b, const TVektor& c, int farbe);

// Extents: breite along y, tiefe along x, hoehe along z; angles in degrees,
// turned first about x, then y, then z.
TQuader BildeQuader(const TVektor& mitte, double breite, double tiefe, double hoehe, double winkelX,
                    double winkelY, double winkelZ, const Seitenfarben& farben);

// r·(a − b) from the plain component differences, in Skalarprodukt's order. Building
// a − b with Subtrahiere would measure its length, which no one reads here, on up to
// three faces per pixel.
inline double SkalarproduktDifferenz(const TVektor& r, const TVektor& a, const TVektor& b)
{
    return r.X * (a.X - b.X) + r.Y * (a.Y - b.Y) + r.Z * (a.Z - b.Z);
}

// A face as the rays from one Aufpunkt meet it. A renderer sends every ray from the
// same point (the aperture), so the numerator of the ray parameter is worked out
// once here instead of once per ray. Refers to the face: it must outlive this.
struct TZielrechteck {
    const TRechteck* Rechteck = nullptr;
    TVektor Aufpunkt;
    double Abstand = 0.0;  // −Normale·(Aufpunkt − Mitte)
};

inline TZielrechteck BildeZielrechteck(const TRechteck& rechteck, const TVektor& aufpunkt)
{
    return {&rechteck, aufpunkt, -SkalarproduktDifferenz(rechteck.Normale, aufpunkt, rechteck.Mitte)};
}

// SchneideRechteck for the ray from the prepared Aufpunkt along richtung, with the
// same operations in the same order, so the hit has the same bits. Runs per pixel,
// so Punkt's length is not measured: its Betrag stays 0.
inline TTreffer Schneide(const TZielrechteck& ziel, const TVektor& richtung)
{
    TTreffer t;
    const TRechteck& f = *ziel.Rechteck;
    if (!f.Gueltig)
        return t;
    // No hit for light that does not leave the visible side, or runs parallel to the face.
    const double dn = Skalarprodukt(richtung, f.Normale);
    if (dn <= 0.0)
        return t;
    const double s = ziel.Abstand / dn;
    // Only points the light came from, behind the arrival point, are sources.
    if (s >= 0.0)
        return t;
    // Aufpunkt + s·richtung, as Skaliere and Addiere give it.
    t.Punkt.X = ziel.Aufpunkt.X + richtung.X * s;
    t.Punkt.Y = ziel.Aufpunkt.Y + richtung.Y * s;
    t.Punkt.Z = ziel.Aufpunkt.Z + richtung.Z * s;
    t.U = SkalarproduktDifferenz(f.Achse1, t.Punkt, f.Mitte);
    t.V = SkalarproduktDifferenz(f.Achse2, t.Punkt, f.Mitte);
    t.Getroffen = std::fabs(t.U) <= f.Halbachse1 && std::fabs(t.V) <= f.Halbachse2;
    t.Farbe = f.Farbe;
    return t;
}

TTreffer SchneideRechteck(const TStrahl& strahl, const TRechteck& rechteck);

// The x with |x·n - u| = c (n the ray's Richtung); returns the number of roots
// and writes x (the larger root) only when there is one.
int Lichtgeschwindigkeit(const TVektor& u, const TStrahl& strahl, double c, double& x);

// Lichtrichtung for the direction n itself, for callers that hold no ray. The
// result's Betrag is 1 and no length of an intermediate vector is cached: the
// same bits as Skaliere, Subtrahiere and Normiere give. ergebnis may be n.
inline bool Lichtrichtung(const TVektor& n, const TVektor& u, double c, bool kameraBewegt, bool relativistisch,
                          TVektor& ergebnis)
{
    double x = c;
    // Classical picture, moving camera: light has speed c in the world, not in the camera's frame.
    if (kameraBewegt && !relativistisch) {
        TStrahl strahl;
        strahl.Richtung = n;
        if (Lichtgeschwindigkeit(u, strahl, c, x) == 0)
            return false;
    }
    double ex = n.X * x - u.X;
    double ey = n.Y * x - u.Y;
    double ez = n.Z * x - u.Z;
    // Normiere: a zero vector stays zero.
    const double b = std::sqrt(ex * ex + ey * ey + ez * ez);
    if (b > 0.0) {
        ex /= b;
        ey /= b;
        ez /= b;
    }
    ergebnis = TVektor{1.0, ex, ey, ez};
    return true;
}

// The light direction unit(x·n - u) with x = c, or, for a classical picture with a
// moving camera, the speed of light along n as the camera measures it. Returns
// false (ergebnis untouched) when that speed does not exist. ergebnis may be the
// Richtung of strahl itself.
bool Lichtrichtung(TStrahl strahl, const TVektor& u, double c, bool kameraBewegt, bool relativistisch,
                   TVektor& ergebnis);

} // namespace lk::geometrie
