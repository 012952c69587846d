/*
 * Checks the parameter set's default answers, values and flags, its prompt texts in both
 * languages, and how yes/no letters become flags. The fixture puts leftover pixels into a
 * Portraitbild and then calls Standardwerte. So each test starts from the defaults and can see
 * that the portrait store was emptied. The text cases pair a pointer to a Texte member with the
 * expected German and English strings. One loop can then check every pair of a single
 * Parametersatz.
 */
#include <gtest/gtest.h>

#include "flow/Parametersatz.h"
#include "renderer/Portraitbild.h"

namespace lk {
namespace {

// Paar is a pointer to a member of Texte, so one table and one loop can reach every text pair;
// Name only labels a failing case.
struct Textfall {
    const char* Name;
    Textpaar Texte::*Paar;
    const char16_t* Deutsch;
    const char16_t* Englisch;
};

// Written with escapes, so a wrongly encoded source file cannot pass.
const Textfall Textfaelle[] = {
        {"TextEingabe", &Texte::TextEingabe,
         u" Eingabe der Parameter ",
         u" Input "},
        {"TextVergroesserung", &Texte::TextVergroesserung,
         u" Vergr\u00F6\u00DFerungsfaktor = ",
         u" Factor of magnification = "},
        {"TextEinzelbild", &Texte::TextEinzelbild,
         u" Soll nur ein einzelnes Bild berechnet werden (j/n)? ",
         u" Calculate only a single picture (y/n) ? "},
        {"TextStartnummer", &Texte::TextStartnummer,
         u" Startnummer der Bilder ",
         u" Starting number of the pictures "},
        {"TextFarbig", &Texte::TextFarbig,
         u" Soll farbig gezeichnet werden (j/n)? ",
         u" Draw with colour (y/n) ? "},
        {"TextGross", &Texte::TextGross,
         u" Soll ein grosses Bild gezeichnet werden (j/n)? ",
         u" Draw a large picture (y/n) ? "},
        {"TextRelativ", &Texte::TextRelativ,
         u" Soll ein relativistisches Bild gezeichnet werden (j/n)? ",
         u" Draw a relativistic picture (y/n) ? "},
        {"TextKamera", &Texte::TextKamera,
         u" Soll die Kamera bewegt werden (j/n)? ",
         u" Shall the camera be moved (y/n) ? "},
        {"TextDoppler", &Texte::TextDoppler,
         u" Soll der Doppler-Effekt ber\u00FCcksichtigt werden (j/n)? ",
         u" Consider the Doppler effect (y/n) ? "},
        {"TextOrt", &Texte::TextOrt,
         u" Ort des Portraits relativ zur Kamera (Ursprung im \"Objektiv\"): ",
         u" Position of the portrait relativ to the camera (origin in the \"objectiv\"): "},
        {"TextX", &Texte::TextX,
         u" x-Koordinate (Portrait vor der Kam: x < 0): ",
         u" x-coordinate (portrait in front of the camera: x < 0): "},
        {"TextY", &Texte::TextY,
         u" y-Koordinate (Portrait links von der Kamera: y < 0): ",
         u" y-coordinate (portrait left of the camera: y < 0): "},
        {"TextZ", &Texte::TextZ,
         u" z-Koordinate (Portrait unter der Kamera: z < 0): ",
         u" z-coordinate (portrait below the camera: z < 0): "},
        {"TextBrennweite", &Texte::TextBrennweite,
         u" Abstand zwischen Blende u. Film (Brennweite): ",
         u" Distance between aperture and film (focal length): "},
        {"TextNachfuehren", &Texte::TextNachfuehren,
         u" Soll die Kamera nachgef\u00FChrt werden (j/n)? ",
         u" Turn the camera to the portrait (y/n) ?"},
        {"TextKamerageschw", &Texte::TextKamerageschw,
         u" Kamerageschwindigkeit als Vielfaches der Lichtgeschwindigkeit: ",
         u" Speed of the camera as multiple of the speed of light: "},
        {"TextVx", &Texte::TextVx,
         u" Geschwindigkeit in x-Richtung (-1<vx<1): ",
         u" Velocity in x-direction (-1<vx<1): "},
        {"TextVy", &Texte::TextVy,
         u" Geschwindigkeit in y-Richtung (-1<vy<1): ",
         u" Velocity in y-direction (-1<vy<1): "},
        {"TextVz", &Texte::TextVz,
         u" Geschwindigkeit in z-Richtung (-1<vz<1): ",
         u" Velocity in z-direction (-1<vz<1): "},
        {"TextPortraitgeschw", &Texte::TextPortraitgeschw,
         u" Wortgeschwindigkeit als Vielfaches der Lichtgeschwindigkeit: ",
         u" Speed of the word as multiple of the speed of light: "},
        {"TextBildname", &Texte::TextBildname,
         u" Bildname",
         u" Picture\u00B4s name"},
        {"TextErzeugung", &Texte::TextErzeugung,
         u" Erzeugung der Grafik ",
         u" Generation of the picture "},
        {"TextRelDarst", &Texte::TextRelDarst,
         u" Relativistische Darstellung ",
         u" Relativistic representation "},
        {"TextMitKamera", &Texte::TextMitKamera,
         u"mit bewegter Kamera! ",
         u"with moving camera "},
        {"TextMitPortrait", &Texte::TextMitPortrait,
         u"mit bewegtem Portrait! ",
         u"with moving portrait! "},
        {"TextKlassDarst", &Texte::TextKlassDarst,
         u" Klassische Darstellung ",
         u" Classical presentation "},
        {"TextGeschwVektor", &Texte::TextGeschwVektor,
         u" Koordinaten des Geschw.-Vektors: ",
         u" Coordinates of the velocity "},
        {"TextAbbruchESC", &Texte::TextAbbruchESC,
         u" Abbruch mit ESC-Taste !",
         u" Stop with ESC-key ! "},
        {"TextMittelpunkt", &Texte::TextMittelpunkt,
         u" Koordinaten vom Mittelpunkt des Portraits: ",
         u" Coordinates of the middle of the portrait: "},
        {"TextBerechnung", &Texte::TextBerechnung,
         u" Berechnung des Bildes ",
         u" Calculation of the picture "},
        {"TextAbgebrochen", &Texte::TextAbgebrochen,
         u" Berechnung abgebrochen ",
         u" Calculation stopped"},
};

class ParametersatzTest : public ::testing::Test {
protected:
    // Six pixels of value 9 and a nonzero last column and row stand for an earlier run, so the
    // tests can tell that Standardwerte resets them rather than meeting a fresh object.
    void SetUp() override
    {
        // Something left over from a previous run that the defaults must clear.
        bild.Pixel.assign(6, 9);
        bild.LetzteSpalte = 2;
        bild.LetzteZeile = 1;
        Standardwerte(p, lauf, bild);
    }

    // gtest builds a new fixture for each test, so changes one test makes to p, lauf or bild never
    // reach another.
    Parametersatz p;
    Laufzustand lauf;
    Portraitbild bild;
};

TEST_F(ParametersatzTest, EveryTextPairHoldsBothLanguagesWithBlanks)
{
    for (const Textfall& f : Textfaelle) {
        // The .* operator applies the member pointer to p.Text; the pair is then indexed by
        // Sprache to get each language's string.
        const Textpaar& paar = p.Text.*f.Paar;
        EXPECT_EQ(paar[Sprache::Deutsch], QString::fromUtf16(f.Deutsch)) << f.Name;
        EXPECT_EQ(paar[Sprache::Englisch], QString::fromUtf16(f.Englisch)) << f.Name;
    }
    // " Picture" is eight characters, so index 8 is the mark before "s name"; pinning code point
    // 0x00B4 makes a plain apostrophe fail.
    EXPECT_EQ(p.Text.TextBildname.Englisch.at(8).unicode(), 0x00B4) << "acute accent, not an apostrophe";
    // The German prompt quotes its word for the lens with exactly two plain double quotes.
    EXPECT_EQ(p.Text.TextOrt.Deutsch.count(u'"'), 2);
}

// These prompts are single strings rather than Textpaar values, so the same text is shown
// whichever language is chosen.
TEST_F(ParametersatzTest, OneLanguagePromptsAreTheSameInBoth)
{
    EXPECT_EQ(TextXMax, QStringLiteral("xMax = "));
    EXPECT_EQ(TextDeltaX, QStringLiteral("deltax = "));
    EXPECT_EQ(TextYMin, QStringLiteral("yMin = "));
    EXPECT_EQ(TextDeltaY, QStringLiteral("deltay = "));
    EXPECT_EQ(TextSprache, QStringLiteral("deutsch (1)  /  english (2) ? "));
}

TEST_F(ParametersatzTest, DefaultsGiveASmallRelativisticColourPictureWithAMovingCamera)
{
    EXPECT_FALSE(lauf.Sprache);
    EXPECT_EQ(p.AntwortVergroesserung, "0.3");
    EXPECT_EQ(p.AntwortStartnummer, "0");
    EXPECT_EQ(p.Bildname, "test.bmp");
    EXPECT_EQ(p.AntwortPortraitort.X, "-70");
    EXPECT_EQ(p.AntwortPortraitort.Y, "0");
    EXPECT_EQ(p.AntwortPortraitort.Z, "0");
    EXPECT_EQ(p.AntwortXMax, "-200");
    EXPECT_EQ(p.AntwortDeltaX, "10");
    EXPECT_EQ(p.AntwortYMin, "0");
    EXPECT_EQ(p.AntwortDeltaY, "0");
    EXPECT_EQ(p.AntwortBrennweite, "0.025");
    EXPECT_EQ(p.AntwortGeschwindigkeit.X, "-0.9");
    // The strings are compared as written, so "0.0" is expected here where the portrait place has
    // "0".
    EXPECT_EQ(p.AntwortGeschwindigkeit.Y, "0.0");
    EXPECT_EQ(p.AntwortGeschwindigkeit.Z, "0.0");
    EXPECT_EQ(p.Sprachantwort, "1");

    // The yes/no answers are single UTF-16 characters, and the German letter j is the default yes.
    EXPECT_EQ(p.AntwortEinzelbild, u'j');
    EXPECT_EQ(p.AntwortFarbig, u'j');
    EXPECT_EQ(p.AntwortGross, u'n');
    EXPECT_EQ(p.AntwortRelativ, u'j');
    EXPECT_EQ(p.AntwortKamera, u'j');
    EXPECT_EQ(p.AntwortDoppler, u'n');
    EXPECT_EQ(p.AntwortNachfuehren, u'n');

    // The values and flags agree with the answers.
    EXPECT_EQ(p.Werte.Vergroesserung, 0.3);
    // Exact equality holds because the defaults' numbers match the answer strings; one velocity
    // answer of -0.9 gives both the camera and the portrait speed.
    EXPECT_EQ(p.Werte.Portraitort.X, -70.0);
    EXPECT_EQ(p.Werte.Brennweite, 0.025);
    EXPECT_EQ(p.Werte.deltax, 10.0);
    EXPECT_EQ(p.Werte.Kamerageschwindigkeit.X, -0.9);
    EXPECT_EQ(p.Werte.Portraitgeschwindigkeit.X, -0.9);
    EXPECT_TRUE(p.Werte.Einzelbild);
    EXPECT_FALSE(p.Werte.Doppler);
    EXPECT_FALSE(p.Werte.Nachfuehren);
    // Schwarzweiss is false because the default colour answer is the yes letter j.
    EXPECT_FALSE(p.Werte.Schwarzweiss);
}

TEST_F(ParametersatzTest, DefaultsEmptyThePortraitStore)
{
    // After SetUp's six pixels and last column 2 and row 1, Standardwerte leaves no pixels and
    // zero for both.
    EXPECT_TRUE(bild.Pixel.empty());
    EXPECT_EQ(bild.LetzteSpalte, 0);
    EXPECT_EQ(bild.LetzteZeile, 0);
}

// J, j, Y and y mean yes, while only N and n mean no; a letter that is neither is invalid.
TEST(Antwortbuchstaben, YesInBothLanguagesNoAsNOnly)
{
    struct Fall {
        char16_t Buchstabe;
        bool Ja, Nein;
    };
    // The blank, the digit 0 and the letter x are neither yes nor no, so IstGueltig must be false
    // for each.
    const Fall faelle[] = {{u'J', true, false}, {u'j', true, false}, {u'Y', true, false}, {u'y', true, false},
                           {u'N', false, true}, {u'n', false, true}, {u'x', false, false}, {u' ', false, false},
                           {u'0', false, false}};
    for (const Fall& f : faelle) {
        const QChar c(f.Buchstabe);
        // char() narrows the UTF-16 letter only for the failure message; every case is ASCII, so
        // it prints as typed.
        EXPECT_EQ(IstJa(c), f.Ja) << char(f.Buchstabe);
        EXPECT_EQ(IstNein(c), f.Nein) << char(f.Buchstabe);
        EXPECT_EQ(IstGueltig(c), f.Ja || f.Nein) << char(f.Buchstabe);
    }
}

// Setting the answer letters straight and calling FlagsAusAntworten shows the flags follow the
// letters alone: y, Y and J all set their flags.
TEST_F(ParametersatzTest, EnglishYesLettersSetTheSameFlagsAsGermanOnes)
{
    p.AntwortEinzelbild = u'y';
    p.AntwortDoppler = u'Y';
    p.AntwortNachfuehren = u'J';
    // The colour flag is stored inverted, so the answer n for colour sets Schwarzweiss to true.
    p.AntwortFarbig = u'n';
    FlagsAusAntworten(p);
    EXPECT_TRUE(p.Werte.Einzelbild);
    EXPECT_TRUE(p.Werte.Doppler);
    EXPECT_TRUE(p.Werte.Nachfuehren);
    EXPECT_TRUE(p.Werte.Schwarzweiss);

    // Schwarzweiss unless a yes letter: an invalid letter draws in black and white.
    p.AntwortFarbig = u'x';
    // Even the invalid letter x gives black and white, because the flag is cleared only when the
    // colour answer is a yes letter.
    FlagsAusAntworten(p);
    EXPECT_TRUE(p.Werte.Schwarzweiss);
}

} // namespace
} // namespace lk
