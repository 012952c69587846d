// Numbers between values and text: a scene file's number reads back as the same
// double, and a value rounded to a field's decimals is the double its text reads as.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "flow/Erkundermodell.h"
#include "flow/Erkundung.h"
#include "flow/Zahltext.h"

namespace lk::test {
namespace {

// What the explorer did before it kept values: the value written with that many
// decimals, trailing zeros dropped, and read back as the dialogue reads it.
double UeberText(double wert, int stellen) { return Antwortzahl(Zahlantwort(wert, stellen)).value(); }

// Bit for bit, so that -0 and +0 differ.
void GleicheBits(double a, double b) { EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << a << " " << b; }

TEST(Zahltext, ReadsBackAsTheSameDouble)
{
    std::mt19937_64 zufall(23);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const double wert = std::bit_cast<double>(bits(zufall));
        if (!std::isfinite(wert))
            continue;
        GleicheBits(Antwortzahl(Zahltext(wert)).value(), wert);
    }
    EXPECT_EQ(Zahltext(-0.9), QStringLiteral("-0.9"));
    EXPECT_EQ(Zahltext(0.025), QStringLiteral("0.025"));
    EXPECT_EQ(Zahltext(-200), QStringLiteral("-200"));
}

// Ties at the last decimal (exact binary values such as 1/1024), values that
// round to zero from below, large and tiny ones, and the fields' everyday values.
TEST(Zahltext, RoundedToDecimalsIsWhatTheTextReadsAs)
{
    const double faelle[] = {1.0 / 1024, 3.0 / 1024, -5.0 / 1024, 0.0029296875, -1e-12, 1e-12, -0.0,
                             0.1 + 0.2,  -0.899999999999, 0.9999, 12345.675,   -70 - 2.294, 1e17, 2.5e-10};
    for (int stellen : {2, 3, 4, 6, 9})
        for (double wert : faelle) {
            SCOPED_TRACE(stellen);
            GleicheBits(AufStellen(wert, stellen), UeberText(wert, stellen));
        }
    std::mt19937_64 zufall(5);
    std::uniform_real_distribution<double> gleich(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const double wert = gleich(zufall) * std::pow(10.0, i % 7 - 2);
        GleicheBits(AufStellen(wert, 9), UeberText(wert, 9));
        GleicheBits(AufStellen(wert, 2), UeberText(wert, 2));
    }
}

// Every slider position in directions along the axes and oblique ones: the
// components are the doubles their 9-decimal texts gave.
TEST(Zahltext, SliderVelocityIsThatOfItsNineDecimalTexts)
{
    const geometrie::Bewegungsrichtung richtungen[] = {{180, 0}, {90, 0}, {0, 90}, {135, 0}, {-33.3, 12.5}, {180, -45}};
    for (const auto& richtung : richtungen)
        for (int regler = 0; regler <= 1000; ++regler) {
            const double beta = std::round(std::tanh(regler * std::atanh(0.9999) / 1000) * 1e6) / 1e6;
            const geometrie::TVektor v = geometrie::GeschwindigkeitAus(beta, richtung);
            const Wert3 w = Geschwindigkeitskomponenten(beta, richtung);
            GleicheBits(w.X, UeberText(v.X, 9));
            GleicheBits(w.Y, UeberText(v.Y, 9));
            GleicheBits(w.Z, UeberText(v.Z, 9));
        }
}

} // namespace
} // namespace lk::test
