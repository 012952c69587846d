#pragma once
// A pixel's probe as rows for a person or a script: each value with a stable key,
// a name in the user's language that says in which frame it is measured, and
// its unit. The explorer shows them as a table, lorentzkamera-render --probe
// prints them as "key: value" lines or a JSON object.

#include <QList>
#include <QPoint>
#include <QString>
#include <variant>

#include "kernel/Sprache.h"
#include "renderer/Strahlprobe.h"

namespace lk {

using Probenwert = std::variant<QString, int, double, geometrie::TVektor>;

struct Probenzeile {
    const char* Schluessel;  // for scripts: lower case, words joined by '_'
    QString Name;
    Probenwert Wert;
    QString Einheit;  // empty for plain numbers
};

// Where a wavelength lies for the eye: visible is 380–780 nm.
// "ultraviolett" or "infrarot" in the user's language; empty for visible light.
QString Unsichtbarname(Lichtbereich bereich, Sprache sprache);

QList<Probenzeile> Probenzeilen(const Strahlprobe& p, QPoint pixel, Sprache sprache);

// The value as text with stellen digits after the point; a negative number of
// digits gives the shortest text that reads back as the same double.
QString Wertetext(const Probenwert& wert, int stellen);

// The rows as "key: value" lines, every number exact.
QString ProbeAlsText(const QList<Probenzeile>& zeilen);
// The rows as one JSON object: numbers as numbers, vectors as arrays of three.
QString ProbeAlsJson(const QList<Probenzeile>& zeilen);
// The rows as tab-separated lines for a spreadsheet: a heading line, then name,
// value (a vector's components in three columns), unit and key. Numbers exact,
// with a decimal comma in German, as a German spreadsheet reads them.
QString ProbeAlsTabelle(const QList<Probenzeile>& zeilen, Sprache sprache);

} // namespace lk
