/*
 * Builds the primitives declared beside it: unit-direction rays, rectangles from three corners,
 * boxes of six outward-facing rectangles turned and placed in space, single ray-face hits through
 * Schneide, and the light speed and direction against a relative velocity, which rests on the
 * quadratic solver. Failures show in Gueltig flags, in anzahl or in a false return.
 */
#include "Strahl.h"

namespace lk::geometrie {

void LoeseQuadratisch(double a, double b, double c, int& anzahl, double& t1, double& t2)
{
    // Without a quadratic term this is b·t + c = 0; with b also 0 the outputs keep what the caller
    // put in.
    if (a == 0.0) {
        if (b == 0.0)
            return;
        anzahl = 1;
        t1 = t2 = -c / b;
        return;
    }
    // Monic form t² + p·t + q: for 1, −3, 2 this gives p = −3, q = 2 and d = 0.25, so t1 = 1 and
    // t2 = 2.
    const double p = b / a;
    const double q = c / a;
    const double d = (p / 2.0) * (p / 2.0) - q;
    if (d > 0.0) {
        const double w = std::sqrt(d);
        const double r1 = -p / 2.0 + w;
        const double r2 = -p / 2.0 - w;
        anzahl = 2;
        t1 = r1 < r2 ? r1 : r2;
        t2 = r1 < r2 ? r2 : r1;
    } else if (d == 0.0) {
        anzahl = 1;
        t1 = t2 = -p / 2.0;
    } else {
        anzahl = 0;
        t1 = t2 = 0.0;
    }
}

TStrahl BildeStrahl(const TVektor& aufpunkt, const TVektor& richtung)
{
    TStrahl s;
    // A zero direction gives no ray.
    if (richtung.Betrag == 0.0)
        return s;
    s.Gueltig = true;
    s.Aufpunkt = aufpunkt;
    s.Richtung = richtung;
    // Normiere divides by the cached Betrag, so the caller's direction must carry a current
    // length.
    Normiere(s.Richtung);
    return s;
}

TRechteck BildeRechteck(const TVektor& a, const TVektor& b, const TVektor& c, int farbe)
{
    TRechteck f;
    f.Farbe = farbe;
    const TVektor e1 = Subtrahiere(c, b);
    const TVektor e2 = Subtrahiere(a, b);
    // A zero edge gives no face.
    if (e1.Betrag == 0.0 || e2.Betrag == 0.0)
        return f;
    f.Achse1 = e1;
    Normiere(f.Achse1);
    f.Achse2 = e2;
    Normiere(f.Achse2);
    f.Normale = Kreuzprodukt(f.Achse1, f.Achse2);
    // Edges more than about a quarter of a degree off a right angle give no face.
    if (std::fabs(f.Normale.Betrag - 1.0) > 1e-5)
        return f;
    Normiere(f.Normale);
    f.Halbachse1 = e1.Betrag / 2.0;
    f.Halbachse2 = e2.Betrag / 2.0;
    TVektor h1 = e1;
    Skaliere(h1, 0.5);
    TVektor h2 = e2;
    Skaliere(h2, 0.5);
    f.Mitte = Addiere(b, Addiere(h1, h2));
    f.Gueltig = true;
    return f;
}

TQuader BildeQuader(const TVektor& mitte, double breite, double tiefe, double hoehe, double winkelX,
                    double winkelY, double winkelZ, const Seitenfarben& farben)
{
    TQuader q;
    // The product is zero when any one extent is.
    if (breite * hoehe * tiefe == 0.0)
        return q;

    TVektor k[8];
    // Corners 0 to 3 lie on the +x face and 4 to 7 on the −x face, each set running from the
    // bottom −y corner round through +y.
    k[0] = Vektor(tiefe / 2.0, -breite / 2.0, -hoehe / 2.0);
    k[1] = Addiere(k[0], Vektor(0, breite, 0));
    k[2] = Addiere(k[1], Vektor(0, 0, hoehe));
    k[3] = Addiere(k[0], Vektor(0, 0, hoehe));
    k[4] = Subtrahiere(k[0], Vektor(tiefe, 0, 0));
    k[5] = Addiere(k[4], Vektor(0, breite, 0));
    k[6] = Addiere(k[5], Vektor(0, 0, hoehe));
    k[7] = Addiere(k[4], Vektor(0, 0, hoehe));

    const double grad = Pi / 180.0;
    // On column vectors, Rz·Ry·Rx turns about x first, then y, then z.
    const TMatrix3 r = MatrixMalMatrix(MatrixMalMatrix(DrehmatrixZ(winkelZ * grad), DrehmatrixY(winkelY * grad)),
                                       DrehmatrixX(winkelX * grad));
    for (TVektor& ecke : k) {
        MatrixMalVektor(r, ecke);
        ecke = Addiere(ecke, mitte);
    }

    // The corner order makes each Normale point out of the box; for face 0, Achse1 is +y, Achse2
    // is +z and Normale is +x before turning.
    q.Seite[0] = BildeRechteck(k[3], k[0], k[1], farben[1]);
    q.Seite[1] = BildeRechteck(k[6], k[5], k[4], farben[0]);
    q.Seite[2] = BildeRechteck(k[2], k[1], k[5], farben[3]);
    q.Seite[3] = BildeRechteck(k[7], k[4], k[0], farben[2]);
    q.Seite[4] = BildeRechteck(k[7], k[3], k[2], farben[4]);
    q.Seite[5] = BildeRechteck(k[0], k[4], k[5], farben[5]);
    q.Gueltig = true;
    return q;
}

TTreffer SchneideRechteck(const TStrahl& strahl, const TRechteck& rechteck)
{
    if (!strahl.Gueltig)
        return TTreffer{};
    TTreffer t = Schneide(BildeZielrechteck(rechteck, strahl.Aufpunkt), strahl.Richtung);
    // Punkt as Addiere builds it, with its length.
    t.Punkt = Vektor(t.Punkt.X, t.Punkt.Y, t.Punkt.Z);
    return t;
}

int Lichtgeschwindigkeit(const TVektor& u, const TStrahl& strahl, double c, double& x)
{
    int anzahl = 0;
    double t1 = 0.0, t2 = 0.0;
    // For a unit n, |x·n − u|² = c² expands to x² − 2(u·n)x + |u|² − c² = 0; u = 0 and c = 1 give
    // the roots ±1, and x becomes 1.
    LoeseQuadratisch(1.0, -2.0 * Skalarprodukt(u, strahl.Richtung), u.Betrag * u.Betrag - c * c, anzahl, t1, t2);
    if (anzahl > 0)
        x = t2;
    return anzahl;
}

bool Lichtrichtung(TStrahl strahl, const TVektor& u, double c, bool kameraBewegt, bool relativistisch,
                   TVektor& ergebnis)
{
    // strahl is a copy, so n stays intact when ergebnis is the caller's own Richtung.
    return Lichtrichtung(strahl.Richtung, u, c, kameraBewegt, relativistisch, ergebnis);
}

} // namespace lk::geometrie
