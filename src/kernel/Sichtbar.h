#pragma once
// Text from files and the command line shown in a message: control characters
// escaped, so that they can neither cut the message (a NUL byte) nor move the
// cursor or change the terminal, and long values cut.

#include <QString>

#include "Sprache.h"

namespace lk {

// The text with control characters written as \n, \t or \xNN.
QString Sichtbar(const QString& text);

// A value quoted in the language's quotes, visible and at most 80 characters
// long, the rest given as "…".
QString Zitat(const QString& text, Sprache sprache);

} // namespace lk
