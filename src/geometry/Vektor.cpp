/*
 * Inverse trigonometric functions derived from the arc tangent, the three axis rotations and the
 * 3×3 matrix product; an argument without a real angle throws GleitkommaFehler naming the function
 * and the argument.
 */
#include "Vektor.h"

#include <string>

#include "errors/Fehler.h"

namespace lk::geometrie {

namespace {
[[noreturn]] void KeinReellerWinkel(const char* funktion, double x)
{
    throw GleitkommaFehler(std::string(funktion) + ": argument " + std::to_string(x) + " lies outside -1..1");
}
} // namespace

double ArcSin(double x)
{
    // At ±1, 1 − x² is 0; below 1e-7 the relative gap between x and asin x, about x²/6, stays
    // under 2e-15.
    if (std::fabs(x) == 1.0)
        return x * Pi / 2.0;
    if (std::fabs(x) <= 1e-7)
        return x;
    const double r = 1.0 - x * x;
    if (r < 0.0)
        KeinReellerWinkel("ArcSin", x);
    return std::atan(x / std::sqrt(r));
}

double ArcCos(double x)
{
    if (x == 0.0)
        return Pi / 2.0;
    // r is tan² of the angle and is negative only for |x| > 1; x = −0.5 gives r = 3, h = π/3 and a
    // result of 2π/3.
    const double r = 1.0 / (x * x) - 1.0;
    if (r < 0.0)
        KeinReellerWinkel("ArcCos", x);
    const double h = std::atan(std::sqrt(r));
    return x > 0.0 ? h : Pi - h;
}

double ArcTan2(double y, double x)
{
    if (x == 0.0 && y == 0.0)
        return 0.0;
    const double a = std::fabs(x);
    const double b = std::fabs(y);
    // Divide by the larger magnitude, so nothing is divided by zero.
    double h = a > b ? std::atan(b / a) : Pi / 2.0 - std::atan(a / b);
    // x = −1, y = 1: h = π/4 becomes 3π/4; y = 0 is not negative, so (−1, 0) gives π.
    if (x < 0.0)
        h = Pi - h;
    if (y < 0.0)
        h = -h;
    return h;
}

TMatrix3 DrehmatrixX(double w)
{
    const double s = std::sin(w), c = std::cos(w);
    return TMatrix3{{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

TMatrix3 DrehmatrixY(double w)
{
    const double s = std::sin(w), c = std::cos(w);
    return TMatrix3{{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

TMatrix3 DrehmatrixZ(double w)
{
    const double s = std::sin(w), c = std::cos(w);
    return TMatrix3{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

TMatrix3 MatrixMalMatrix(const TMatrix3& a, const TMatrix3& b)
{
    TMatrix3 c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k)
                s += a.M[i][k] * b.M[k][j];
            c.M[i][j] = s;
        }
    return c;
}

} // namespace lk::geometrie
