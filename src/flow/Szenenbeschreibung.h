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
// The same for the text of the scene file datei.
Szenenbeschreibung SzenenbeschreibungAusText(const QString& text, const QString& datei);

// Every prepared scene, in the order of their file names, each file looked up
// as a data file is (a scene in the working directory's szenen/ takes the place
// of the shipped one of its name, not of them all); one that cannot be read is
// left out.
std::vector<Szenenbeschreibung> MitgelieferteSzenen();

} // namespace lk
