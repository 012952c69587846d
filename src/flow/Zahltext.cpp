#include "Zahltext.h"

#include <array>
#include <charconv>
#include <system_error>

namespace lk {

QString Zahltext(double wert)
{
    std::array<char, 32> text{};
    const auto ende = std::to_chars(text.data(), text.data() + text.size(), wert).ptr;
    return QString::fromLatin1(text.data(), ende - text.data());
}

double AufStellen(double wert, int stellen)
{
    // Enough room for the largest double in fixed notation.
    std::array<char, 400> text{};
    const auto [ende, fehler] =
        std::to_chars(text.data(), text.data() + text.size(), wert, std::chars_format::fixed, stellen);
    if (fehler != std::errc())
        return wert;
    double gerundet = 0;
    std::from_chars(text.data(), ende, gerundet);
    return gerundet == 0 ? 0.0 : gerundet;
}

} // namespace lk
