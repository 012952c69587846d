#pragma once
// The start dialogue's answers by key, for a run without a window: read from a
// parameter file and from KEY=VALUE assignments, and given to the dialogue by a window
// that answers each prompt with its key's text.

#include <QMap>
#include <QString>
#include <stdexcept>

#include "kernel/Oberflaeche.h"
#include "Programm.h"

namespace lk {

// A key the dialogue does not know, or an answer it would refuse; the text names
// the key, the value and why, in the run's language.
class ParameterFehler : public std::runtime_error {
public:
    explicit ParameterFehler(const QString& meldung) : std::runtime_error(meldung.toStdString()) {}
};

// Answer texts by key, exactly as a user would type them at the prompts.
using Antworten = QMap<QString, QString>;

// The keys in the order the dialogue asks.
QStringList Parameterschluessel();

// The keys of a parameter file, "-" for standard input. One KEY=VALUE a line, the
// value taken as it stands but for the blanks around it; empty lines and lines
// starting with ";" or "#" are comments, and a "[General]" line may stand among
// them. Throws DateiFehler when the file cannot be read, and ParameterFehler
// naming the line for a line without "=", another section, an unknown or
// repeated key, or a value that the key's prompt would refuse, whether or not the
// dialogue comes to ask it.
Antworten LiesParameterdatei(const QString& name, int sprache);
// The same for a parameter file's text; quelle names it in the messages.
Antworten ParameterAusText(const QString& text, const QString& quelle, int sprache);
// Adds "KEY=VALUE", replacing an earlier value, checked as in a file.
void SetzeAntwort(Antworten& antworten, const QString& zuweisung, int sprache);

// A complete INI file: every key with its prompt as a comment and the answer the
// dialogue presets (p after the defaults and the language choice).
QString Standardparameterdatei(const Parametersatz& p, int sprache);

// Answers each prompt with its key's text, or confirms the preset when the key is
// missing. A prompt asked again means the dialogue refused the answer: that, and
// the message about a speed of light or more, throw ParameterFehler.
class Antwortfenster : public Oberflaeche {
public:
    Antwortfenster(Antworten antworten, const Texte& texte, int sprache, int breite, int hoehe);

    int Grafikbreite() const override { return breite_; }
    int Grafikhoehe() const override { return hoehe_; }
    void StringEingabe(const QString& frage, QString& antwort) override;
    bool EingabeSichtbar() const override { return false; }
    void ZeigeTextdatei(const QString&, int) override {}
    void Meldung(const QString& text) override;
    // The command replaces the files it writes, as command-line tools do.
    bool Bestaetigen(const QString&) override { return true; }

private:
    QString Beantwortet(const QString& schluessel) const;

    Antworten antworten_;
    QMap<QString, QString> schluesselFuerFrage_;
    Antworten gegeben_;  // what each prompt was answered with
    QString letzteFrage_;
    int sprache_;
    int breite_;
    int hoehe_;
};

} // namespace lk
