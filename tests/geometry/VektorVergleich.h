#pragma once
// Vector comparison for the geometry tests. Betrag is compared like the
// components: its cache rules are part of a vector's contract.

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "geometry/Vektor.h"

namespace lk::geometrie {

inline std::ostream& operator<<(std::ostream& os, const TVektor& v)
{
    return os << "(Betrag " << v.Betrag << "; " << v.X << ", " << v.Y << ", " << v.Z << ")";
}

// All four fields within toleranz (0: exactly equal).
inline ::testing::AssertionResult GleicherVektor(const TVektor& ist, const TVektor& soll, double toleranz = 0.0)
{
    const bool gleich = std::fabs(ist.Betrag - soll.Betrag) <= toleranz && std::fabs(ist.X - soll.X) <= toleranz
                        && std::fabs(ist.Y - soll.Y) <= toleranz && std::fabs(ist.Z - soll.Z) <= toleranz;
    if (gleich)
        return ::testing::AssertionSuccess();
    std::ostringstream text;
    text.precision(17);
    text << "is " << ist << ", expected " << soll << " within " << toleranz;
    return ::testing::AssertionFailure() << text.str();
}

} // namespace lk::geometrie
