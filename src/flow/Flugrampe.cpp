/*
 * Blends one set of answers into another for smooth key frames, and records velocity changes as
 * ramps in a flight. Rampe reads vx, vy, vz and x, y, z as numbers and maps the velocity to
 * rapidity. It blends each vector linearly by anteil, maps the velocity back, and writes both as
 * twelve-decimal text. RampeAufnehmen needs a flight with at least one key frame, since it reads
 * the last one's time.
 */
#include "Flugrampe.h"

#include <array>
#include <cmath>

#include "Erkundung.h"
#include "Flug.h"

namespace lk {

namespace {

const std::array<QString, 3> Geschwindigkeit{QStringLiteral("vx"), QStringLiteral("vy"), QStringLiteral("vz")};
const std::array<QString, 3> Ort{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};

// Twelve decimals: far below a pixel, and the same text on every machine.
constexpr int Stellen = 12;

double Zahl(const Antworten& antworten, const QString& schluessel)
{
    // A key missing from antworten takes the German default answer, built once; an answer
    // Antwortzahl cannot read counts as 0.
    static const Antworten vorgaben = Standardantworten(Sprache::Deutsch);
    const std::optional<double> wert = Antwortzahl(antworten.value(schluessel, vorgaben.value(schluessel)));
    return wert.value_or(0.0);
}

std::array<double, 3> Vektor(const Antworten& a, const std::array<QString, 3>& schluessel)
{
    return {Zahl(a, schluessel[0]), Zahl(a, schluessel[1]), Zahl(a, schluessel[2])};
}

double Betrag(const std::array<double, 3>& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The rapidity vector atanh(|v|)·v̂ and back.
std::array<double, 3> Rapiditaet(const std::array<double, 3>& v, bool hin)
{
    const double b = Betrag(v);
    // The zero vector is its own rapidity and would divide by zero below.
    if (b == 0.0)
        return v;
    // Example: v = (0.6, 0, 0) has b = 0.6, atanh(0.6) ≈ 0.693, so the rapidity is (0.693, 0, 0);
    // tanh brings it back to 0.6.
    const double k = (hin ? std::atanh(b) : std::tanh(b)) / b;
    return {k * v[0], k * v[1], k * v[2]};
}

bool Gleich(const Antworten& a, const Antworten& b, const std::array<QString, 3>& schluessel)
{
    for (const QString& s : schluessel)
        if (a.value(s) != b.value(s))
            return false;
    return true;
}

void Setzen(Antworten& a, const std::array<QString, 3>& schluessel, const std::array<double, 3>& wert)
{
    for (std::size_t i = 0; i < 3; ++i)
        a[schluessel[i]] = Zahlantwort(wert[i], Stellen);
}

} // namespace

Antworten Rampe(const Antworten& von, const Antworten& nach, double anteil)
{
    Antworten a = von;
    const auto zwischen = [anteil](const std::array<double, 3>& p, const std::array<double, 3>& q) {
        return std::array<double, 3>{p[0] + anteil * (q[0] - p[0]), p[1] + anteil * (q[1] - p[1]),
                                     p[2] + anteil * (q[2] - p[2])};
    };
    // Keys that do not change keep their text, so a ramp of one leaves the other as it was.
    if (!Gleich(von, nach, Geschwindigkeit)) {
        // Blending rapidities keeps every speed below 1: halfway from 0 to 0.9 along x gives
        // rapidity ≈ 0.736, so speed ≈ 0.627 rather than 0.45.
        const auto w = zwischen(Rapiditaet(Vektor(von, Geschwindigkeit), true),
                                Rapiditaet(Vektor(nach, Geschwindigkeit), true));
        Setzen(a, Geschwindigkeit, Rapiditaet(w, false));
    }
    if (!Gleich(von, nach, Ort))
        Setzen(a, Ort, zwischen(Vektor(von, Ort), Vektor(nach, Ort)));
    return a;
}

void RampeAufnehmen(Flug& flug, double zeit, const Antworten& vorher, const Antworten& geaendert, double dauer)
{
    const double letzte = flug.Schritte.back().Zeit;
    // Example: the last key frame at 1.0, zeit 1.5 and dauer 1 give anfang 1.0, so no hold frame
    // is added and the ramp starts at the last key frame.
    const double anfang = std::max(letzte, zeit - dauer);
    if (anfang > letzte) {
        Antworten halten;
        for (const QString& s : Geschwindigkeit)
            halten[s] = vorher.value(s);
        // Only the velocity keys are held; Zeile 0 marks a key frame not read from a file.
        flug.Schritte.push_back({anfang, halten, 0, false});
    }
    flug.Schritte.push_back({zeit, geaendert, 0, true});
}

} // namespace lk
