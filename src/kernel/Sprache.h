#pragma once
// The program's two languages: the one the environment's locale asks for, and
// Qt's own texts (dialog buttons, file dialogs, command-line help) in it.

#include <QString>
#include <QTranslator>
#include <memory>

namespace lk {

enum class Sprache { Deutsch, Englisch };

// The text in language s, from the two as UTF-8.
QString Text(Sprache s, const char* deutsch, const char* englisch);

// The messages' locale as POSIX orders it: LC_ALL, then LC_MESSAGES, then LANG.
// German unless that names English, as the program's own default is German.
Sprache SpracheAusUmgebung();

// Qt's translation of its own texts into s, installed in the application until
// the translator is destroyed. Nothing for English, Qt's own language, nor when
// Qt's translations are not installed: the texts stay English then.
std::unique_ptr<QTranslator> QtTexte(Sprache s);

} // namespace lk
