#pragma once
// The start dialogue's answers by key, for a run without a window: read from a
// parameter file and from KEY=VALUE assignments, and entered as the dialogue
// enters them.

#include <QMap>
#include <QString>
#include <stdexcept>

#include "Programm.h"
#include "kernel/Sprache.h"
#include "renderer/Szenenwerte.h"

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
Antworten LiesParameterdatei(const QString& name, Sprache sprache);
// The same for a parameter file's text; quelle names it in the messages.
Antworten ParameterAusText(const QString& text, const QString& quelle, Sprache sprache);
// Enters one key's answer, replacing an earlier one. Throws ParameterFehler
// starting with wo for an unknown key or a value the key's prompt would refuse.
void Eintragen(Antworten& antworten, const QString& wo, const QString& schluessel, const QString& wert, Sprache sprache);
// The refusal of a key given a second time, starting with wo; zeile is where it was first given.
ParameterFehler SchluesselWiederholt(const QString& wo, const QString& schluessel, int zeile, Sprache sprache);
// Adds "KEY=VALUE", replacing an earlier value, checked as in a file.
void SetzeAntwort(Antworten& antworten, const QString& zuweisung, Sprache sprache);

// A complete INI file: every key with its prompt as a comment and the answer the
// dialogue presets (p after the defaults and the language choice).
QString Standardparameterdatei(const Parametersatz& p, Sprache sprache);

// The answers as the dialogue takes them, without a dialogue: each key the
// dialogue would ask, in its order, takes its given answer or keeps its preset,
// and its value is read as the dialogue reads it. The answers were checked when
// they were given; throws ParameterFehler when the three velocity components
// together reach the speed of light.
void AntwortenEintragen(Parametersatz& p, const Antworten& antworten, Sprache sprache);

// Why the velocity v is refused when its three components together reach the
// speed of light, quoting them as antworten; nothing when it is below.
void GeschwindigkeitPruefen(const Wert3& v, const Antwort3& antworten, const Texte& texte, Sprache sprache);
// The components as a scene file writes them.
Antwort3 Geschwindigkeitstexte(const Wert3& v);

// A scene as its file holds it, typed: the values, and the file name a large
// single picture is written to. Camera and portrait velocity both hold vx, vy,
// vz: the velocity of whatever moves, kept when the other one moves instead.
struct Szenenangaben {
    Szenenwerte Werte;
    QString Bildname;
    bool operator==(const Szenenangaben&) const = default;
};

// The letter answer for ja in that language.
QString Jabuchstabe(bool ja, Sprache sprache);
// The values of checked answers, each key read by its reader, asked or not;
// a key not given keeps the answer vorgaben hold.
Szenenangaben AngabenAusAntworten(const Antworten& antworten, const Parametersatz& vorgaben);
// Every key's answer for the values: numbers in the shortest text that reads
// back as the same double, flags as the language's letters.
Antworten AntwortenAusAngaben(const Szenenangaben& angaben, Sprache sprache);

} // namespace lk
