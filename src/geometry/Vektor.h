#pragma once
// Vectors with a cached length, 3x3 matrices and rotations. Angles in radians.
//
// TVektor::Betrag is a cache, not a derived value: the operations that build a
// vector from components set it, Normiere sets it to 1, Skaliere scales it, and
// everything that needs a length reads it instead of measuring again. Code that
// writes components directly is responsible for it.

#include <cmath>

namespace lk::geometrie {

struct TVektor {
    double Betrag = 0.0;  // length as last established by an operation
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// Row-major: M[i][j] is row i, column j (zero-based). Acts on column vectors.
struct TMatrix3 {
    double M[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

inline constexpr double Pi = 3.14159265358979323846;

// Inverse sine built on the arc tangent; |x| > 1 has no real result and throws
// GleitkommaFehler.
double ArcSin(double x);
// Inverse cosine built on the arc tangent; |x| > 1 has no real result and throws
// GleitkommaFehler.
double ArcCos(double x);
// Angle of the point (x, y) in (-pi, pi]; ordinate first. Never divides by zero.
double ArcTan2(double y, double x);

inline TVektor Vektor(double x, double y, double z)
{
    return TVektor{std::sqrt(x * x + y * y + z * z), x, y, z};
}

// Divides by the cached Betrag (stale or not); a zero vector stays zero. Betrag becomes 1.
inline void Normiere(TVektor& v)
{
    if (v.Betrag > 0.0) {
        const double b = v.Betrag;
        v.X /= b;
        v.Y /= b;
        v.Z /= b;
    }
    v.Betrag = 1.0;
}

inline TVektor Addiere(TVektor a, TVektor b) { return Vektor(a.X + b.X, a.Y + b.Y, a.Z + b.Z); }

inline TVektor Subtrahiere(TVektor a, TVektor b) { return Vektor(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// Scales all four fields; the components are not measured again.
inline void Skaliere(TVektor& v, double f)
{
    v.X *= f;
    v.Y *= f;
    v.Z *= f;
    v.Betrag = std::fabs(v.Betrag * f);
}

inline TVektor Kreuzprodukt(TVektor a, TVektor b)
{
    return Vektor(a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X);
}

inline double Skalarprodukt(const TVektor& a, const TVektor& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// The angle between two directions, in radians. atan2 of sine and cosine stays
// exact near 0 and π, where acos of a dot product rounded just below 1 is not.
inline double Zwischenwinkel(const TVektor& a, const TVektor& b)
{
    return std::atan2(Kreuzprodukt(a, b).Betrag, Skalarprodukt(a, b));
}

// v := M·v, with Betrag recomputed.
inline void MatrixMalVektor(const TMatrix3& m, TVektor& v)
{
    const double s1 = m.M[0][0] * v.X + m.M[0][1] * v.Y + m.M[0][2] * v.Z;
    const double s2 = m.M[1][0] * v.X + m.M[1][1] * v.Y + m.M[1][2] * v.Z;
    const double s3 = m.M[2][0] * v.X + m.M[2][1] * v.Y + m.M[2][2] * v.Z;
    v = Vektor(s1, s2, s3);
}

// Right-handed turns by w about the x, y and z axis.
TMatrix3 DrehmatrixX(double w);
TMatrix3 DrehmatrixY(double w);
TMatrix3 DrehmatrixZ(double w);

// A·B; either input may be the place the result is stored.
TMatrix3 MatrixMalMatrix(const TMatrix3& a, const TMatrix3& b);

} // namespace lk::geometrie
