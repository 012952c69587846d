#pragma once
// Finding and reading the files the program ships and the user names.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

#include "errors/Fehler.h"

namespace lk {

// Where a data file or directory of that name is looked for, in order: the
// working directory, the installed layout beside the executable
// (<prefix>/bin/program and <prefix>/share/lorentzkamera/), the installed data
// directory.
QStringList Datenorte(const QString& name);

// The first of Datenorte that is a readable file, else the bare name (so that
// the error names it).
QString Datenpfad(const QString& name);

// True for an existing, readable regular file; false for an empty name.
bool DateiVorhanden(const QString& name);

// Every byte of a file; throws DateiFehler naming the file when it cannot be read.
QByteArray DateiinhaltLesen(const QString& name);

// The lines of a text file, decoded as UTF-8 when valid, else Latin-1, without
// their line ends. Throws DateiFehler when the file cannot be read.
QStringList Textdateizeilen(const QString& name);

// A text file's bytes as text: UTF-8 when they are valid UTF-8, else Latin-1.
QString TextAusBytes(const QByteArray& bytes);

// File name in the form the operating system takes.
std::string Dateiname(const QString& name);

// The error for a file that could not be read or written, naming it and the reason.
DateiFehler DateifehlerFuer(const QString& name, const QString& grund);

} // namespace lk
