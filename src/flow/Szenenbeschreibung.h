#pragma once
// The prepared scenes shipped with the program: parameter files whose first
// comment lines give a title and a short explanation in both languages,
//
//     ; Titel: …
//     ; Title: …
//     ; Erklärung: …
//     ; Explanation: …

#include <QString>
#include <vector>

#include "flow/Parametersatz.h"

namespace lk {

struct Szenenbeschreibung {
    QString Datei;
    Textpaar Titel;
    Textpaar Erklaerung;

    // All four texts are there.
    bool Vollstaendig() const;
};

// The title and explanation of a scene file; texts it lacks stay empty. Throws
// DateiFehler when the file cannot be read.
Szenenbeschreibung LiesSzenenbeschreibung(const QString& datei);

// The directory the prepared scenes are found in, as the data files are.
QString Szenenordner();
// Every prepared scene, in the order of their file names; one that cannot be
// read is left out.
std::vector<Szenenbeschreibung> MitgelieferteSzenen();

} // namespace lk
