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

#include "Vektor.h"

namespace lk::geometrie {

struct TStrahl {
    TVektor Aufpunkt;
    TVektor Richtung;      // unit vector, Betrag 1
    bool Gueltig = false;  // built from a direction of non-zero Betrag
};

struct TFlaeche {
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
    std::array<TFlaeche, 6> Seite{};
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
TFlaeche BildeFlaeche(const TVektor& a, const TVektor& b, const TVektor& c, int farbe);

// Extents: breite along y, tiefe along x, hoehe along z; angles in degrees,
// turned first about x, then y, then z.
TQuader BildeQuader(const TVektor& mitte, double breite, double tiefe, double hoehe, double winkelX,
                    double winkelY, double winkelZ, const Seitenfarben& farben);

TTreffer SchneideFlaeche(const TStrahl& strahl, const TFlaeche& flaeche);

// The x with |x·n - u| = c (n the ray's Richtung); returns the number of roots
// and writes x (the larger root) only when there is one.
int Lichtgeschwindigkeit(const TVektor& u, const TStrahl& strahl, double c, double& x);

// The light direction unit(x·n - u) with x = c, or, for a classical picture with a
// moving camera, the speed of light along n as the camera measures it. Returns
// false (ergebnis untouched) when that speed does not exist. ergebnis may be the
// Richtung of strahl itself.
bool Lichtrichtung(TStrahl strahl, const TVektor& u, double c, bool kameraBewegt, bool relativistisch,
                   TVektor& ergebnis);

} // namespace lk::geometrie
