#include "Zahltext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace lk {

QString Zahltext(double wert)
{
    std::array<char, 32> text{};
    const auto ende = std::to_chars(text.data(), text.data() + text.size(), wert).ptr;
    return QString::fromLatin1(text.data(), ende - text.data());
}

namespace {

// Whether wert lies exactly halfway between two numbers of stellen decimals: its
// exact decimal expansion (a double has at most 1074 decimals) ends in a 5 right
// after them.
bool GenauDazwischen(double wert, int stellen)
{
    std::array<char, 1500> genau{};
    const auto [ende, fehler] =
        std::to_chars(genau.data(), genau.data() + genau.size(), wert, std::chars_format::fixed, 1074);
    if (fehler != std::errc())
        return false;
    const std::string_view text(genau.data(), static_cast<std::size_t>(ende - genau.data()));
    const std::size_t fuenf = text.find('.') + 1 + static_cast<std::size_t>(stellen);
    return fuenf < text.size() && text[fuenf] == '5' && text.find_first_not_of('0', fuenf + 1) == std::string_view::npos;
}

} // namespace

double AufStellen(double wert, int stellen)
{
    // The texts were written rounding a tie away from zero, to_chars rounds it to
    // even: a tie is rounded from the next double outward.
    const double ausgang = GenauDazwischen(wert, stellen)
                                    ? std::nextafter(wert, std::copysign(std::numeric_limits<double>::infinity(), wert))
                                    : wert;
    // Enough room for the largest double in fixed notation.
    std::array<char, 400> text{};
    const auto [ende, fehler] =
        std::to_chars(text.data(), text.data() + text.size(), ausgang, std::chars_format::fixed, stellen);
    if (fehler != std::errc())
        return wert;
    double gerundet = 0;
    std::from_chars(text.data(), ende, gerundet);
    return gerundet == 0 ? 0.0 : gerundet;
}

} // namespace lk
