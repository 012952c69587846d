#pragma once
// The parameter set of a calculation and every bilingual text of the program flow.
// Every answer is kept as the text the user typed and offered again the next time.

#include <QChar>
#include <QString>
#include <array>

#include "kernel/Laufzustand.h"

namespace lk {

struct Portraitbild;

// A text in both languages.
struct Textpaar {
    QString Deutsch;
    QString Englisch;
    const QString& operator[](Sprache s) const { return s == Sprache::Englisch ? Englisch : Deutsch; }
};

struct Texte {
    Textpaar TextEingabe, TextVergroesserung, TextEinzelbild, TextStartnummer, TextFarbig, TextGross, TextRelativ,
        TextKamera, TextDoppler, TextOrt, TextX, TextY, TextZ, TextBrennweite, TextNachfuehren, TextKamerageschw,
        TextVx, TextVy, TextVz, TextPortraitgeschw, TextBildname, TextErzeugung, TextRelDarst, TextMitKamera,
        TextMitPortrait, TextKlassDarst, TextGeschwVektor, TextAbbruchESC, TextMittelpunkt, TextBerechnung,
        TextAbgebrochen;
    Textpaar TextUeberlicht;  // %1: the speed that was refused
    Textpaar TextErsetzen;    // %1: the file a single picture would replace
};

// Prompts with one text for both languages.
inline const QString TextXMax = QStringLiteral("xMax = ");
inline const QString TextDeltaX = QStringLiteral("deltax = ");
inline const QString TextYMin = QStringLiteral("yMin = ");
inline const QString TextDeltaY = QStringLiteral("deltay = ");
inline const QString TextSprache = QStringLiteral("deutsch (1)  /  english (2) ? ");

// Three components, each with the answer text it was parsed from.
struct Antwort3 {
    QString X, Y, Z;
};
struct Wert3 {
    double X = 0, Y = 0, Z = 0;
};

// Small pictures (160 x 112), or large ones: the whole window for a single
// picture, 544 x 352 for the frames of an animation.
enum class Bildgroesse { Klein, Gross };
// What moves: the camera through the resting world, or the portrait past the camera.
enum class Bewegung { Kamera, Portrait };
enum class Darstellung { Relativistisch, Klassisch };
// Which portrait a picture shows: each kind of rendering its own (the window
// program's and the batch command's), or the relativistic picture's in both, so
// that a classical picture can be set beside the relativistic one.
enum class Portraitwahl { NachDarstellung, WieRelativistisch };

// What the calculation reads of the answers: numbers as their prompts read them,
// flags and kinds from their letters when the dialogue ends. Nothing reads an
// answer's letter or text after that.
struct Eingaben {
    double Vergroesserung = 0;
    bool Einzelbild = false;
    int Startnummer = 0;
    bool AbStartnummer = false;  // the single-picture question had a no letter: numbering starts over
    bool Schwarzweiss = false;
    Bildgroesse Groesse = Bildgroesse::Klein;
    Darstellung Art = Darstellung::Relativistisch;
    Bewegung Bewegt = Bewegung::Kamera;
    bool Doppler = false;
    Wert3 Portraitort;
    double Brennweite = 0;
    bool Nachfuehren = false;
    double xMax = 0, deltax = 0, yMin = 0, deltay = 0;
    Wert3 Kamerageschwindigkeit;
    Wert3 Portraitgeschwindigkeit;
    Portraitwahl Portrait = Portraitwahl::NachDarstellung;  // set by the explorer only, never asked
};

// The dialogue's answers as typed, offered again the next time, and the inputs read from them.
struct Parametersatz {
    Texte Text;

    QString AntwortVergroesserung;
    QChar AntwortEinzelbild;
    QString AntwortStartnummer;
    QChar AntwortFarbig;
    QChar AntwortGross;
    QChar AntwortRelativ;
    QChar AntwortKamera;
    QChar AntwortDoppler;
    Antwort3 AntwortPortraitort;
    QString AntwortBrennweite;
    QChar AntwortNachfuehren;
    QString AntwortXMax, AntwortDeltaX, AntwortYMin, AntwortDeltaY;
    // Camera and portrait velocity share one set of answer texts.
    Antwort3 AntwortGeschwindigkeit;
    QString Bildname;
    QString Sprachantwort;

    Eingaben Werte;
};

// A single picture that fills the window below the header.
inline bool GrossesEinzelbild(const Eingaben& e) { return e.Einzelbild && e.Groesse == Bildgroesse::Gross; }

// J, j, Y, y.
bool IstJa(QChar antwort);
// A yes letter, or N, n.
bool IstGueltig(QChar antwort);
// N, n.
bool IstNein(QChar antwort);

// Einzelbild, Doppler and Nachfuehren from their yes letters; Schwarzweiss
// unless AntwortFarbig is a yes letter; then ArtAusAntworten.
void FlagsAusAntworten(Parametersatz& p);
// Groesse, Bewegt, Art and AbStartnummer from their letters.
void ArtAusAntworten(Parametersatz& p);

// Every text pair in both languages.
void TexteSetzen(Texte& texte);

// The defaults routine, in its order: no language chosen, the texts, the default answers,
// an empty portrait store, the language answer "1". The values and flags are set
// to agree with the default answers.
void Standardwerte(Parametersatz& p, Laufzustand& lauf, Portraitbild& portrait);

} // namespace lk
