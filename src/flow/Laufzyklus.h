#pragma once
// The run cycle's own logic: the window caption and the "Start" command.

#include <QString>

#include "flow/Laufzustand.h"

namespace lk {

// Programmname, or Programmname + ": " + Phasentext while a phase is named.
QString Fenstertitel(const Laufzustand& lauf);

// "Start": the step hook is held off while the start hook runs (also when it throws).
void StartBefehl(Laufzustand& lauf);

} // namespace lk
