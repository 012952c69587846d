#pragma once
// The kernel as the program starts it, drawing on a surface of the test's own:
// the one way tests and benchmarks wire it.


#include "kernel/Zeichenkern.h"

namespace lk::test {

inline void KernVerdrahten(Zeichenkern& k, Flaeche& f)
{
    KernInitialisieren(k);
    FlaecheAnschliessen(k, f);
}

} // namespace lk::test
