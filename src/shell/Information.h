#pragma once
// Helpers of the information box and the text viewer that need no window.

#include <QFont>
#include <QStringList>

// The about text's lines: split at each "&" less the blank on either side; at
// most ten lines. An empty text has none.
QStringList Informationszeilen(const QString& text);

// The box's letters: bold "Times New Roman" of 23 px.
QFont Informationsschrift();
