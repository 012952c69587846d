#pragma once
// The typed readers on top of the window's single text prompt, and the two
// conversions from text to number they use.

#include <QChar>
#include <QString>
#include <optional>

#include "kernel/Oberflaeche.h"
#include "kernel/Zeichenkern.h"

namespace lk {

// Leading blanks, then a signed decimal, or an unsigned hexadecimal introduced by
// "$", "x", "X", "0x" or "0X" (all 32 bits). Nothing may follow. fehlerposition is
// 0 on success, else the 1-based position of the first character that does not fit
// (past the end when the text stops too early; 1 for an empty text).
void TextZuInteger(const QString& text, int& wert, int& fehlerposition);
// Leading blanks, optional sign, digits with an optional decimal point, optional
// exponent. Nothing may follow; commas are not taken here. The value is the double
// nearest to the decimal number. A number beyond the range of a double is refused;
// one too small for it becomes 0.
void TextZuReal(const QString& text, double& wert, int& fehlerposition);

// An answer as the real-number prompts read it: commas are decimal points.
// Nothing when it is no number.
std::optional<double> RealAusAntwort(const QString& antwort);
// An answer as the whole-number prompts read it. Nothing when it is none.
std::optional<int> GanzzahlAusAntwort(const QString& antwort);

// The bell (code 7), written at the text cursor after an answer that is refused.
void Klingeln(Zeichenkern& k, const Oberflaeche& fenster);

// One letter: the last character of the confirmed answer (the preset when empty).
void ZeichenEingabe(Oberflaeche& fenster, const QString& frage, QChar& zeichen);
// Asks until the answer, with commas read as decimal points, is a number; a failed
// answer rings the bell at the text cursor. antwort keeps what the user typed.
void RealEingabe(Oberflaeche& fenster, Zeichenkern& k, const QString& frage, QString& antwort, double& wert);
// Asks until the answer is a whole number, ringing the bell after each failure.
void IntegerEingabe(Oberflaeche& fenster, Zeichenkern& k, const QString& frage, QString& antwort, int& wert);

} // namespace lk
