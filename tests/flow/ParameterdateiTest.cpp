// The parameter file's dialect: values taken as they stand, comments and the one
// section, and every refusal naming its line.

#include <gtest/gtest.h>

#include "flow/Parameterdatei.h"

namespace lk::test {
namespace {

struct Lesefall {
    const char* Text;
    const char* Schluessel;
    const char* Wert;
};

// Nothing of a value is an escape, a quote, a list or a comment.
TEST(Parameterdatei, ValuesAreTakenAsTheyStandButForTheBlanksAroundThem)
{
    const Lesefall faelle[] = {
        {"Bildname=C:\\new.gif\n", "Bildname", "C:\\new.gif"},
        {"Bildname=my;file.gif\n", "Bildname", "my;file.gif"},
        {"Bildname=\"unterminated.gif\n", "Bildname", "\"unterminated.gif"},
        {"Bildname=a, b.gif\n", "Bildname", "a, b.gif"},
        {"Bildname=x #1.gif", "Bildname", "x #1.gif"},
        {"  vx =  -0,5 \r\n", "vx", "-0,5"},
        {"\xEF\xBB\xBFx=-60\n", "x", "-60"},
        {"; a comment\n# another\n\n[General]\nz=1e-3\n", "z", "1e-3"},
        {"Bildname=Größe.gif\n", "Bildname", "Größe.gif"},
    };
    for (const Lesefall& f : faelle) {
        SCOPED_TRACE(f.Text);
        const Antworten a = ParameterAusText(QString::fromUtf8(f.Text), QStringLiteral("p.ini"), Sprache::Englisch);
        EXPECT_EQ(a.size(), 1);
        EXPECT_EQ(a.value(QLatin1String(f.Schluessel)), QString::fromUtf8(f.Wert));
    }
}

struct Fehlerfall {
    const char* Text;
    const char* Meldung;
};

// Each refusal names the file and the line; a key the chosen kind of picture does
// not ask is checked all the same.
TEST(Parameterdatei, RefusalsNameTheLine)
{
    const Fehlerfall faelle[] = {
        {"vx=0.5\n\nvx=0.6\n", "p.ini:3: key \"vx\" already given in line 1"},
        {"x=-60\nBildname\n", "p.ini:2: KEY=VALUE expected: \"Bildname\""},
        {"[Kamera]\nvx=0.5\n", "p.ini:1: unknown section \"[Kamera]\""},
        {"Farbe=j\n", "p.ini:1: unknown key \"Farbe\""},
        {"Einzelbild=j\nStartnummer=x\n", "p.ini:2: key \"Startnummer\", value \"x\": not a whole number"},
        {"Gross=vielleicht\n", "p.ini:1: key \"Gross\", value \"vielleicht\": y, j or n expected"},
        {"xMax=-1O\n", "p.ini:1: key \"xMax\", value \"-1O\": not a number"},
        {"vz=-1\n", "p.ini:1: key \"vz\", value \"-1\": magnitude not less than 1"},
        {"Bildname=\n", "p.ini:1: key \"Bildname\", value \"\": empty file name"},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.Text);
        try {
            ParameterAusText(QString::fromUtf8(f.Text), QStringLiteral("p.ini"), Sprache::Englisch);
            ADD_FAILURE() << "accepted";
        } catch (const ParameterFehler& fehler) {
            EXPECT_TRUE(QString::fromUtf8(fehler.what()).startsWith(QString::fromUtf8(f.Meldung))) << fehler.what();
        }
    }
}

TEST(Parameterdatei, SetIsCheckedAsAFileLine)
{
    Antworten a;
    SetzeAntwort(a, QStringLiteral("Bildname= a;b.gif "), Sprache::Deutsch);
    EXPECT_EQ(a.value(QStringLiteral("Bildname")), QStringLiteral("a;b.gif"));
    EXPECT_THROW(SetzeAntwort(a, QStringLiteral("Startnummer=0x"), Sprache::Deutsch), ParameterFehler);
}

} // namespace
} // namespace lk::test
