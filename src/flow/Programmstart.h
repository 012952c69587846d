#pragma once
// Start-up before the windows exist: the drawing kernel, the about text and the
// defaults of every answer.

#include <QString>

#include "Programm.h"

namespace lk {

// The about text of the information box: its lines separated by " & ", the second empty.
QString Informationstext();

// Kernel initialisation, the about text, then the defaults routine (Sprache 0).
void Programmvorbereitung(Programm& p, const QString& programmpfad);

} // namespace lk
