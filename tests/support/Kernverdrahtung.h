#pragma once
// The kernel as the program starts it, drawing on a surface of the test's own:
// the one way tests and benchmarks wire it.

#include <QString>

#include "kernel/Laufzustand.h"
#include "kernel/Zeichenkern.h"

namespace lk::test {

inline void KernVerdrahten(Zeichenkern& k, Laufzustand& lauf, Flaeche& f)
{
    KernInitialisieren(k, lauf, QStringLiteral("/opt/lk/bin/lorentzkamera"));
    FlaecheAnschliessen(k, f);
}

} // namespace lk::test
