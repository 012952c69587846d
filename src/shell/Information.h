#pragma once
// Helpers of the information box and the text viewer that need no window.

#include <QFont>
#include <QStringList>

// The about text's lines: split at each "&" less the blank on either side; at
// most ten lines. An empty text has none.
QStringList Informationszeilen(const QString& text);

// The box's letters: bold "Times New Roman" of 23 px.
QFont Informationsschrift();

// The lines of a text file, decoded as UTF-8 when valid, else Latin-1.
// Throws lk::DateiFehler when the file cannot be read.
QStringList Textdateizeilen(const QString& name);
