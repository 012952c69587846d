#pragma once
// The start dialogue's answers and every bilingual text of the program flow.
// Every answer is kept as the text the user typed and offered again the next time.

#include <QChar>
#include <QString>
#include <array>

#include "flow/Laufzustand.h"
#include "renderer/Szenenwerte.h"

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

    Szenenwerte Werte;
};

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
