// The number readers: an accepted real is finite and is strtod's value of the same
// text; an accepted integer is the decimal or hexadecimal value of its digits.

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "flow/Eingabe.h"

namespace {

[[noreturn]] void Verletzt(const char* was, const std::string& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", was, text.c_str());
    std::abort();
}

void PruefeReal(const std::string& text)
{
    double wert = 0;
    int position = -1;
    lk::TextZuReal(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), wert, position);
    if (position < 0 || position > static_cast<int>(text.size()) + 1)
        Verletzt("real: error position outside the text", text);
    if (position != 0)
        return;
    if (!std::isfinite(wert))
        Verletzt("real: not finite", text);
    // Only blanks, a sign, digits, a point and an exponent were accepted: strtod reads the same number.
    const double erwartet = std::strtod(text.c_str(), nullptr);
    if (std::memcmp(&wert, &erwartet, sizeof wert) != 0)
        Verletzt("real: differs from strtod", text);
}

void PruefeInteger(const std::string& text)
{
    int wert = 0;
    int position = -1;
    lk::TextZuInteger(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), wert, position);
    if (position < 0 || position > static_cast<int>(text.size()) + 1)
        Verletzt("integer: error position outside the text", text);
    if (position != 0)
        return;
    std::size_t i = text.find_first_not_of(' ');
    const bool hex = text[i] == '$' || text[i] == 'x' || text[i] == 'X' ||
                     (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'));
    if (hex) {
        i += text[i] == '0' ? 2 : 1;
        const unsigned long long bits = std::strtoull(text.c_str() + i, nullptr, 16);
        if (bits > 0xFFFFFFFFull || wert != static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)))
            Verletzt("integer: differs from its hexadecimal value", text);
        return;
    }
    const long long zahl = std::strtoll(text.c_str() + i, nullptr, 10);
    if (zahl != wert)
        Verletzt("integer: differs from its decimal value", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // Without a NUL inside, so that strtod and strtoll see the whole text.
    const std::string text(reinterpret_cast<const char*>(daten), strnlen(reinterpret_cast<const char*>(daten), groesse));
    PruefeReal(text);
    PruefeInteger(text);
    return 0;
}
