/*
 * Checks the readers that turn typed text into an integer, a real or a character, and the question
 * helpers built on them. TextZuInteger and TextZuReal take a whole text and report an error
 * position that is 0 on success. They are checked against tables, and the real reader is also
 * checked against strtod on random decimals. RealEingabe, IntegerEingabe and ZeichenEingabe are
 * driven by a Skriptfenster whose scripted answers play the user. A refused answer rings the bell
 * at the text cursor and is offered again. The LeserTest fixture wires a drawing core to a 320 by
 * 240 surface so that the bell's advance can be measured.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>
#include <string>

#include "Skriptfenster.h"
#include "flow/Eingabe.h"
#include "support/Kernverdrahtung.h"

namespace {

using lk::test::Skriptfenster;

class LeserTest : public ::testing::Test {
protected:
    // The bell test measures the cursor's advance, so the cursor starts at a known point, one
    // character and one line in.
    void SetUp() override
    {
        lk::test::KernVerdrahten(k, flaeche);
        lk::SetzeTextcursor(k, k.Text.Zeichenbreite, k.Text.Zeilenhoehe);
    }

    // The bell is written at the text cursor, which moves on by its width.
    int Klingelbreite() const { return lk::Textbreite(flaeche.Schrift, QString(QChar(7))); }

    // A window of the surface's size that gives these answers to whatever it asks.
    Skriptfenster Fenster(const QStringList& antworten) const
    {
        Skriptfenster fenster(lauf);
        fenster.Breite = 320;
        fenster.Hoehe = 218;
        for (const QString& antwort : antworten)
            fenster.Skript.push_back(lk::test::Tippe(QString(), antwort));
        return fenster;
    }

    lk::Flaeche flaeche = lk::NeueFlaeche(320, 240);
    lk::Zeichenkern k;
    lk::Laufzustand lauf;
};

// An error position of 0 means accepted; otherwise it is the 1-based index of the first character
// that does not fit, or the length plus one when the text stops early.
struct Ganzzahlfall {
    const char* text;
    int wert;
    int fehlerposition;
};

TEST(TextZuInteger, GrammarValueRangeAndErrorPositions)
{
    // "42 " fails at 3 on its trailing blank; "-0x10" fails at 3, as a sign and a hex prefix do
    // not mix; "2147483648" fails at 10, the digit that overflows; hex is a 32-bit pattern, so
    // "$80000000" gives INT_MIN, and leading zeros never count, as "$000000001" shows.
    const Ganzzahlfall faelle[] = {
        {"42", 42, 0},          {" 42", 42, 0},          {"   -17", -17, 0},        {"+5", 5, 0},
        {"007", 7, 0},          {"-0", 0, 0},            {"$1F", 31, 0},           {"x1f", 31, 0},
        {"X10", 16, 0},         {"0x10", 16, 0},         {"0XfF", 255, 0},         {"  $a", 10, 0},
        {"2147483647", INT_MAX, 0},   {"-2147483648", INT_MIN, 0},
        {"$7FFFFFFF", INT_MAX, 0},    {"$80000000", INT_MIN, 0},    {"$FFFFFFFF", -1, 0},
        {"$000000001", 1, 0},
        // Errors: the first character that does not fit, past the end when the text stops early.
        {"", 0, 1},             {"   ", 0, 4},           {"42 ", 0, 3},            {"12a", 0, 3},
        {"1 2", 0, 2},          {"-", 0, 2},             {"+", 0, 2},              {"-0x10", 0, 3},
        {"+$10", 0, 2},         {"$", 0, 2},             {"0x", 0, 3},             {"$1G", 0, 3},
        {"abc", 0, 1},          {"1.0", 0, 2},           {"2147483648", 0, 10},    {"-2147483649", 0, 11},
        {"$100000000", 0, 10},  {"99999999999", 0, 10},
    };
    for (const Ganzzahlfall& f : faelle) {
        // -99 shows whether anything was written; the value is checked only for accepted texts.
        int wert = -99, position = -99;
        lk::TextZuInteger(QString::fromLatin1(f.text), wert, position);
        EXPECT_EQ(position, f.fehlerposition) << '"' << f.text << '"';
        if (f.fehlerposition == 0) {
            EXPECT_EQ(wert, f.wert) << '"' << f.text << '"';
        }
    }
}

struct Realfall {
    const char* text;
    double wert;
    int fehlerposition;
};

enum class Genauigkeit { Bitgenau, VierEinheiten };

// Reads each text and checks its error position and, where it is accepted, its
// value: bit for bit, or within four units in the last place.
void PruefeTextZuReal(std::span<const Realfall> faelle, Genauigkeit genauigkeit)
{
    for (const Realfall& f : faelle) {
        double wert = -99;
        int position = -99;
        lk::TextZuReal(QString::fromLatin1(f.text), wert, position);
        EXPECT_EQ(position, f.fehlerposition) << '"' << f.text << '"';
        if (f.fehlerposition != 0)
            continue;
        if (genauigkeit == Genauigkeit::Bitgenau)
            EXPECT_EQ(wert, f.wert) << '"' << f.text << '"';
        else
            EXPECT_DOUBLE_EQ(wert, f.wert) << '"' << f.text << '"';
    }
}

TEST(TextZuReal, GrammarAndErrorPositions)
{
    // A comma is refused here ("1,5" at 2), though RealEingabe takes one; too large a value is
    // refused at its last character, "1e400" at 5.
    const Realfall faelle[] = {
        {"1.5", 1.5, 0},     {" -2.5e3", -2500, 0}, {"+.5", 0.5, 0},   {"5.", 5, 0},      {"1E-2", 0.01, 0},
        {"1e+2", 100, 0},    {"0.1", 0.1, 0},       {"-0", 0, 0},      {"  7", 7, 0},     {"1e-400", 0, 0},
        // Below the range of a double: 0, not refused.
        {"1e-4950", 0, 0},   {"-1e-99999", 0, 0},   {"0.0001e-4946", 0, 0},
        // Errors.
        {"", 0, 1},          {"  ", 0, 3},          {"-", 0, 2},       {".", 0, 2},       {"1,5", 0, 2},
        {"1.5.0", 0, 4},     {"1e", 0, 3},          {"1e+", 0, 4},     {"abc", 0, 1},     {"1.5 ", 0, 4},
        {"e5", 0, 1},        {"--1", 0, 2},         {"1e400", 0, 5},   {"1e99999", 0, 7},
        {"0.001e5000", 0, 10},
    };
    PruefeTextZuReal(faelle, Genauigkeit::VierEinheiten);
}

// Bit for bit the nearest double, also where rounding through a wider type misses it.
TEST(TextZuReal, ValuesAreCorrectlyRoundedUpToTheLargestDouble)
{
    // 9007199254740993 lies halfway between 2^53 and 2^53+2, where ties go to the even 2^53; the
    // tail digits put it just above, giving 2^53+2.
    const Realfall faelle[] = {
        {"9007199254740993.0000000001", 9007199254740994.0, 0},
        {"1.7976931348623158e308", DBL_MAX, 0},
        {"-1.7976931348623158e308", -DBL_MAX, 0},
        {"4.9406564584124654e-324", 4.9406564584124654e-324, 0},
        // Just above and just below half the smallest double.
        {"2.4703282292062328e-324", 4.9406564584124654e-324, 0},
        {"2.4703282292062327e-324", 0, 0},
        {"0.1", 0.1, 0},
        // Beyond the largest double once rounded: refused at the last character.
        {"1.7976931348623159e308", 0, 22},
    };
    PruefeTextZuReal(faelle, Genauigkeit::Bitgenau);
}

// Any accepted decimal text gives strtod's value (which rounds correctly); any text
// that strtod takes beyond the range of a double is refused.
TEST(TextZuReal, AgreesWithStrtodOnRandomDecimals)
{
    std::mt19937 zufall(8);
    const auto ziffern = [&](int anzahl) {
        std::string s;
        for (int i = 0; i < anzahl; ++i)
            s += static_cast<char>('0' + zufall() % 10);
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        // An optional minus, 1 to 30 digits, maybe a point with 0 to 29 more, and an exponent from
        // -350 to 349, so both overflow to infinity and underflow to zero occur.
        std::string text = (zufall() % 2 ? "-" : "") + ziffern(1 + static_cast<int>(zufall() % 30));
        if (zufall() % 2)
            text += "." + ziffern(static_cast<int>(zufall() % 30));
        text += "e" + std::to_string(static_cast<int>(zufall() % 700) - 350);

        const double erwartet = std::strtod(text.c_str(), nullptr);
        double wert = -99;
        int position = -99;
        lk::TextZuReal(QString::fromStdString(text), wert, position);
        if (std::isinf(erwartet)) {
            EXPECT_NE(position, 0) << text;
            continue;
        }
        ASSERT_EQ(position, 0) << text;
        // memcmp compares bit patterns, so even the sign of a zero must match.
        EXPECT_EQ(std::memcmp(&wert, &erwartet, sizeof wert), 0) << text << ": " << wert << " vs " << erwartet;
    }
}

TEST_F(LeserTest, RealEingabeReadsCommasAsPointsAndKeepsTheAnswer)
{
    Skriptfenster fenster = Fenster({QStringLiteral("1,5")});
    QString antwort = QStringLiteral("0");
    double wert = 0;
    lk::RealEingabe(fenster, k, QStringLiteral("v = "), antwort, wert);
    EXPECT_DOUBLE_EQ(wert, 1.5);
    // The answer text keeps the comma as typed, while the value reads it as a point.
    EXPECT_EQ(antwort, QStringLiteral("1,5"));
    EXPECT_EQ(fenster.Fragen.size(), 1u);
}

TEST_F(LeserTest, RejectedAnswersRingAndAreOfferedAgain)
{
    Skriptfenster fenster = Fenster({QStringLiteral("1,5,0"), QString(), QStringLiteral("2")});
    QString antwort = QStringLiteral("0");
    double wert = 0;
    const int x = k.Text.TextcursorX;
    lk::RealEingabe(fenster, k, QStringLiteral("v = "), antwort, wert);
    EXPECT_DOUBLE_EQ(wert, 2);
    // Each new question offers the text of the answer before, starting with the preset "0"; the
    // empty answer is refused too.
    EXPECT_EQ(fenster.Vorgaben(), (QStringList{QStringLiteral("0"), QStringLiteral("1,5,0"), QString()}));
    EXPECT_EQ(fenster.Fragetexte(), QStringList(3, QStringLiteral("v = ")));
    // One bell for each of the two failures.
    ASSERT_GT(Klingelbreite(), 0);
    EXPECT_EQ(k.Text.TextcursorX, x + 2 * Klingelbreite());
}

TEST_F(LeserTest, IntegerEingabeAsksUntilTheAnswerIsWhole)
{
    // "42 " fails on its trailing blank and "12a" on the letter; leading blanks are allowed, so "
    // 42" is taken and kept as typed.
    Skriptfenster fenster = Fenster({QStringLiteral("42 "), QStringLiteral("12a"), QStringLiteral(" 42")});
    QString antwort = QStringLiteral("1");
    int wert = 0;
    lk::IntegerEingabe(fenster, k, QStringLiteral("deutsch (1)  /  english (2) ? "), antwort, wert);
    EXPECT_EQ(wert, 42);
    EXPECT_EQ(antwort, QStringLiteral(" 42"));
    EXPECT_EQ(fenster.Fragen.size(), 3u);
}

TEST_F(LeserTest, ZeichenEingabeTakesTheLastCharacterOrKeepsThePreset)
{
    Skriptfenster fenster = Fenster({QStringLiteral("yes"), QString()});
    QChar zeichen = QLatin1Char('J');
    lk::ZeichenEingabe(fenster, QStringLiteral("farbig ? "), zeichen);
    // Only the last character of "yes" is kept; the empty second answer leaves it unchanged.
    EXPECT_EQ(zeichen, QLatin1Char('s'));
    EXPECT_EQ(fenster.Vorgaben().front(), QStringLiteral("J"));
    lk::ZeichenEingabe(fenster, QStringLiteral("farbig ? "), zeichen);
    EXPECT_EQ(zeichen, QLatin1Char('s'));
}

TEST_F(LeserTest, CancellingReachesTheCaller)
{
    Skriptfenster fenster = Fenster({QStringLiteral("x")});
    fenster.Skript.push_back(lk::test::Abbruch());
    QString antwort;
    int wert = 0;
    // The refused "x" makes the reader ask again, and the scripted cancel then leaves
    // IntegerEingabe as ProgrammAbbruch instead of another question.
    EXPECT_THROW(lk::IntegerEingabe(fenster, k, QStringLiteral("n = "), antwort, wert), lk::ProgrammAbbruch);
}

} // namespace
