#pragma once
// A probe as its values by key, in the one order every reader shows them: the
// explorer's table, lorentzkamera-render --probe (lines or JSON) and the web
// page's probe. The keys are for scripts (lower case, words joined by '_'); the
// names, units and words in a language are the readers'.

#include <variant>
#include <vector>

#include "Strahlprobe.h"

namespace lk {

using Probenfeldwert = std::variant<Strahlziel, Lichtbereich, int, double, geometrie::TVektor>;

struct Probenfeld {
    const char* Schluessel;
    Probenfeldwert Wert;
};

// Every value the probe has, after "pixel" (which the reader knows): what it
// hits, the directions the light comes from, and for a hit the rest.
std::vector<Probenfeld> Probenfelder(const Strahlprobe& p);

} // namespace lk
