#include <gtest/gtest.h>

#include <QStringList>
#include <climits>

#include "flow/Eingabe.h"

namespace {

// Answers the prompts from a script; a prompt beyond the script is cancelled.
class Skript : public lk::Oberflaeche {
public:
    explicit Skript(QStringList antworten) : antworten_(std::move(antworten)) {}

    int Grafikbreite() const override { return 320; }
    int Grafikhoehe() const override { return 218; }
    void StringEingabe(const QString& frage, QString& antwort) override
    {
        Fragen.append(frage);
        Vorgaben.append(antwort);
        if (antworten_.isEmpty())
            throw lk::ProgrammAbbruch();
        antwort = antworten_.takeFirst();
    }
    bool EingabeSichtbar() const override { return false; }
    void ZeigeTextdatei(const QString&, int) override {}
    void Meldung(const QString&) override {}

    QStringList Fragen;    // every prompt shown
    QStringList Vorgaben;  // the answer each prompt was preset with

private:
    QStringList antworten_;
};

class LeserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lk::KernInitialisieren(k, lauf, QStringLiteral("/opt/lk/bin/lorentzkamera"));
        k.Zeichenflaeche = &flaeche;
        k.Bildschirmbreite = 320;
        k.Bildschirmhoehe = 240;
        lk::MissTextzelle(k);
        lk::SetzeTextcursor(k, k.Text.Zeichenbreite, k.Text.Zeilenhoehe);
    }

    // The bell is written at the text cursor, which moves on by its width.
    int Klingelbreite() const { return lk::Textbreite(flaeche.Schrift, QString(QChar(7))); }

    lk::Flaeche flaeche = lk::NeueFlaeche(320, 240);
    lk::Zeichenkern k;
    lk::Laufzustand lauf;
};

struct Ganzzahlfall {
    const char* text;
    int wert;
    int fehlerposition;
};

TEST(TextZuInteger, GrammarValueRangeAndErrorPositions)
{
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

TEST(TextZuReal, GrammarAndErrorPositions)
{
    const Realfall faelle[] = {
        {"1.5", 1.5, 0},     {" -2.5e3", -2500, 0}, {"+.5", 0.5, 0},   {"5.", 5, 0},      {"1E-2", 0.01, 0},
        {"1e+2", 100, 0},    {"0.1", 0.1, 0},       {"-0", 0, 0},      {"  7", 7, 0},     {"1e-400", 0, 0},
        // Errors.
        {"", 0, 1},          {"  ", 0, 3},          {"-", 0, 2},       {".", 0, 2},       {"1,5", 0, 2},
        {"1.5.0", 0, 4},     {"1e", 0, 3},          {"1e+", 0, 4},     {"abc", 0, 1},     {"1.5 ", 0, 4},
        {"e5", 0, 1},        {"--1", 0, 2},         {"1e400", 0, 5},
    };
    for (const Realfall& f : faelle) {
        double wert = -99;
        int position = -99;
        lk::TextZuReal(QString::fromLatin1(f.text), wert, position);
        EXPECT_EQ(position, f.fehlerposition) << '"' << f.text << '"';
        if (f.fehlerposition == 0) {
            EXPECT_DOUBLE_EQ(wert, f.wert) << '"' << f.text << '"';
        }
    }
}

TEST_F(LeserTest, RealEingabeReadsCommasAsPointsAndKeepsTheAnswer)
{
    Skript fenster({QStringLiteral("1,5")});
    QString antwort = QStringLiteral("0");
    double wert = 0;
    lk::RealEingabe(fenster, k, QStringLiteral("v = "), antwort, wert);
    EXPECT_DOUBLE_EQ(wert, 1.5);
    EXPECT_EQ(antwort, QStringLiteral("1,5"));
    EXPECT_EQ(fenster.Fragen.size(), 1);
}

TEST_F(LeserTest, RejectedAnswersRingAndAreOfferedAgain)
{
    Skript fenster({QStringLiteral("1,5,0"), QString(), QStringLiteral("2")});
    QString antwort = QStringLiteral("0");
    double wert = 0;
    const int x = k.Text.TextcursorX;
    lk::RealEingabe(fenster, k, QStringLiteral("v = "), antwort, wert);
    EXPECT_DOUBLE_EQ(wert, 2);
    EXPECT_EQ(fenster.Vorgaben, (QStringList{QStringLiteral("0"), QStringLiteral("1,5,0"), QString()}));
    EXPECT_EQ(fenster.Fragen, QStringList(3, QStringLiteral("v = ")));
    // One bell for each of the two failures.
    ASSERT_GT(Klingelbreite(), 0);
    EXPECT_EQ(k.Text.TextcursorX, x + 2 * Klingelbreite());
}

TEST_F(LeserTest, IntegerEingabeAsksUntilTheAnswerIsWhole)
{
    Skript fenster({QStringLiteral("42 "), QStringLiteral("12a"), QStringLiteral(" 42")});
    QString antwort = QStringLiteral("1");
    int wert = 0;
    lk::IntegerEingabe(fenster, k, QStringLiteral("deutsch (1)  /  english (2) ? "), antwort, wert);
    EXPECT_EQ(wert, 42);
    EXPECT_EQ(antwort, QStringLiteral(" 42"));
    EXPECT_EQ(fenster.Fragen.size(), 3);
}

TEST_F(LeserTest, ZeichenEingabeTakesTheLastCharacterOrKeepsThePreset)
{
    Skript fenster({QStringLiteral("yes"), QString()});
    QChar zeichen = QLatin1Char('J');
    lk::ZeichenEingabe(fenster, QStringLiteral("farbig ? "), zeichen);
    EXPECT_EQ(zeichen, QLatin1Char('s'));
    EXPECT_EQ(fenster.Vorgaben.front(), QStringLiteral("J"));
    lk::ZeichenEingabe(fenster, QStringLiteral("farbig ? "), zeichen);
    EXPECT_EQ(zeichen, QLatin1Char('s'));
}

TEST_F(LeserTest, CancellingReachesTheCaller)
{
    Skript fenster({QStringLiteral("x")});
    QString antwort;
    int wert = 0;
    EXPECT_THROW(lk::IntegerEingabe(fenster, k, QStringLiteral("n = "), antwort, wert), lk::ProgrammAbbruch);
}

} // namespace
