// The frame header, the labels, the frame file names and which calculations
// write which files.

#include <climits>

#include "Ablaufumgebung.h"
#include "flow/Bildrahmen.h"

namespace lk::test {
namespace {

using Bildrahmen = Ablauf;

// With no scripted answers every question keeps its German default, and one tick after the start
// draws the header whose texts and pixels are checked.
TEST_F(Bildrahmen, HeaderOfTheGermanDefaults)
{
    Starten();
    Ticken();

    EXPECT_EQ(p.Ablauf.OrtText[0], "-70.00");
    EXPECT_EQ(p.Ablauf.OrtText[1], "  0.00");
    const Kopftexte kopf = KopftexteBilden(T(), Sprache::Deutsch, p.Parameter.AntwortBrennweite, p.Szenerie);
    EXPECT_EQ(kopf.Darstellung, QStringLiteral(" Relativistische Darstellung mit bewegter Kamera! "));
    // Each coordinate fills six characters with two decimals and one blank separates them:
    // "-70.00" + " " + "  0.00" + " " + "  0.00".
    EXPECT_EQ(Mittelpunkttext(p.Ablauf), QStringLiteral("-70.00   0.00   0.00"));
    EXPECT_EQ(kopf.Geschwindigkeit, QStringLiteral(" -0.90   0.00   0.00"));
    EXPECT_EQ(kopf.Brennweite, QStringLiteral(" Abstand zwischen Blende u. Film (Brennweite): 0.025 m"));
    EXPECT_EQ(p.Lauf.Panel2Text, QStringLiteral(" Abbruch mit ESC-Taste !"));
    EXPECT_EQ(p.Lauf.Phasentext, QStringLiteral(" Berechnung des Bildes "));

    // Lines 2 to 5 are drawn in black above the picture.
    const int h = p.Kern.Text.Zeilenhoehe;
    // Counts pixels of colour number 0 from one line height down to five over the first 700
    // columns; above 100 only shows that text was drawn there, not its shape.
    int schwarz = 0;
    for (int y = h; y <= 5 * h; ++y)
        for (int x = 0; x < 700; ++x)
            schwarz += LiesPunkt(p.Kern, x, y) == 0;
    EXPECT_GT(schwarz, 100);
}

TEST_F(Bildrahmen, HeaderOfAnEnglishClassicalPictureWithMovingPortraitKeepsTheFocalLengthAsTyped)
{
    p.Lauf.Sprache = Sprache::Englisch;
    // Answers go in question order: Enter keeps the preset and Tippe answers the named question;
    // "n" to relativistic and to camera give a classical picture with a moving portrait.
    Starten({Enter(), Enter(), Enter(), Enter(), Tippe(T().TextRelativ.Englisch, "n"), Tippe(T().TextKamera.Englisch, "n"),
             Enter(), Enter(), Tippe(T().TextY.Englisch, "12.5"), Enter(), Tippe(T().TextBrennweite.Englisch, "2,50e-2"),
             Enter(), Tippe(T().TextVx.Englisch, "0"), Tippe(T().TextVy.Englisch, "-0.25")});
    Ticken();

    // The header gets the focal length as its answer text, so "2,50e-2" comes back as typed rather
    // than as 0.025.
    const Kopftexte kopf = KopftexteBilden(T(), Sprache::Englisch, p.Parameter.AntwortBrennweite, p.Szenerie);
    EXPECT_EQ(kopf.Darstellung, QStringLiteral(" Classical presentation with moving portrait! "));
    EXPECT_EQ(Mittelpunkttext(p.Ablauf), QStringLiteral("-70.00  12.50   0.00"));
    EXPECT_EQ(kopf.Geschwindigkeit, QStringLiteral("  0.00  -0.25   0.00"));
    EXPECT_EQ(kopf.Brennweite,
              QStringLiteral(" Distance between aperture and film (focal length): 2,50e-2 m"));
    EXPECT_EQ(p.Lauf.Panel2Text, QStringLiteral(" Stop with ESC-key ! "));
}

// The label names the coordinate that changes with the velocity's direction.
TEST_F(Bildrahmen, LabelsFollowTheDirectionOfTheRelativeVelocity)
{
    p.Szenerie.Bild.Links = 100;
    p.Szenerie.Bild.Oben = 200;
    p.Ablauf.OrtText[0] = "-70.00";
    p.Ablauf.OrtText[1] = " 12.50";
    // A label starts one character width right of the picture's left edge and one line height plus
    // 3 below its top; each further label sits 10 pixels lower.
    const int x = 100 + p.Kern.Text.Zeichenbreite;
    const int y = 200 + p.Kern.Text.Zeilenhoehe + 3;

    struct Fall {
        double vx, vy, vz;
        std::vector<QString> texte;
    };
    // A velocity along x labels x, along y labels y, a diagonal one labels x then y, and one along
    // z labels y.
    const Fall faelle[] = {
        {0.9, 0.0, 0.0, {"x = -70.00 m"}},
        {0.0, 0.6, 0.0, {"y =  12.50 m"}},
        {0.5, -0.5, 0.0, {"x = -70.00 m", "y =  12.50 m"}},
        {0.0, 0.0, 0.5, {"y =  12.50 m"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.vx << " " << f.vy << " " << f.vz);
        p.Szenerie.Relativgeschwindigkeit = geometrie::Vektor(f.vx, f.vy, f.vz);
        const std::vector<Beschriftung> b = Beschriftungen(p.Szenerie, p.Kern.Text, p.Ablauf);
        ASSERT_EQ(b.size(), f.texte.size());
        for (std::size_t i = 0; i < b.size(); ++i) {
            EXPECT_EQ(b[i].Text, f.texte[i]);
            EXPECT_EQ(b[i].X, x);
            EXPECT_EQ(b[i].Y, y + 10 * static_cast<int>(i));
        }
    }
}

TEST(Dateinamen, FourDigitsAtLeastWithTheSignInFrontOrThePlainNumberForLargePictures)
{
    struct Fall {
        int nummer;
        bool gross;
        const char* text;
    };
    // A small picture's digits are zero-padded to four with the sign in front, so -42 gives
    // "-0042" while -12345 needs no padding; INT_MIN and INT_MAX come out whole; a large picture
    // uses the plain number.
    const Fall faelle[] = {
        {0, false, "0000"},       {7, false, "0007"},      {42, false, "0042"},
        {1234, false, "1234"},    {9999, false, "9999"},   {10000, false, "10000"},
        {123456, false, "123456"}, {-42, false, "-0042"},  {-12345, false, "-12345"},
        {INT_MIN, false, "-2147483648"}, {INT_MAX, false, "2147483647"},
        {7, true, "7"},           {10000, true, "10000"},  {-7, true, "-7"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NummerAlsText(f.nummer, f.gross), QString::fromLatin1(f.text)) << f.nummer;

    // The first flag picks R or K as third letter, the second K or W as fourth; the relativistic
    // animation of a moving portrait below gets "WoRW".
    EXPECT_EQ(Namensvorsilbe(true, true), "WoRK");
    EXPECT_EQ(Namensvorsilbe(true, false), "WoRW");
    EXPECT_EQ(Namensvorsilbe(false, true), "WoKK");
    EXPECT_EQ(Namensvorsilbe(false, false), "WoKW");
}

// Animation frames are always written, by prefix and number; a small single
// picture is only named; a large one is written under the name the user gave.
TEST_F(Bildrahmen, WhichCalculationsWriteWhichFiles)
{
    // Relativistic animation of a moving portrait from 7, two frames.
    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "n"), Tippe(T().TextStartnummer.Deutsch, "7"), Enter(),
             Tippe(T().TextGross.Deutsch, "n"), Enter(), Tippe(T().TextKamera.Deutsch, "n"), Enter(), Enter(), Enter(),
             Enter(), Enter(), Enter(), Tippe("xMax = ", "-60")});
    // One tick per row finishes the first frame while the run goes on, showing that frame's file
    // name in panel 3.
    for (int zeile = 0; zeile < Bildhoehe(); ++zeile)
        Ticken();
    EXPECT_TRUE(p.Lauf.BerechnungLaeuft);
    EXPECT_EQ(p.Lauf.Panel3Text, "WoRW0007.gif");
    EXPECT_TRUE(p.Lauf.Panel2Text.isEmpty());
    // The second frame takes one more picture height of ticks; frames 7 and 8 are written and the
    // counter then stands at 9.
    EXPECT_EQ(BisZumEnde(), Bildhoehe());
    EXPECT_EQ(Gifdateien(), QStringList({"WoRW0007.gif", "WoRW0008.gif"}));
    EXPECT_EQ(p.Treiber.Bildnummer, 9);
    EXPECT_TRUE(p.Lauf.Panel3Text.isEmpty());

    // The same as a large animation: one frame, the plain number.
    Starten({Enter(), Enter(), Enter(), Enter(), Tippe(T().TextGross.Deutsch, "j"), Enter(), Enter(), Enter(), Enter(),
             Enter(), Enter(), Enter(), Enter(), Tippe("xMax = ", "-200")});
    // The large animation keeps start number 7 and is named "WoRW7.gif" with no padding.
    EXPECT_EQ(BisZumEnde(), 352);
    EXPECT_TRUE(QFile::exists("WoRW7.gif"));
    EXPECT_EQ(LiesGif("WoRW7.gif").Breite, 544);
    for (const QString& name : Gifdateien())
        QFile::remove(name);

    // A small single picture: no file, but the name is built and offered next time.
    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "j"), Enter(), Tippe(T().TextGross.Deutsch, "n"), Enter(),
             Tippe(T().TextKamera.Deutsch, "j")});
    BisZumEnde();
    EXPECT_TRUE(Gifdateien().isEmpty());
    EXPECT_TRUE(QDir().entryList({"WoRK*"}).isEmpty());
    EXPECT_EQ(p.Treiber.Bildname, "WoRK0008.gif");
    EXPECT_TRUE(p.Lauf.Panel3Text.isEmpty());

    // A large single picture goes under the name entered, as GIF whatever its extension.
    fenster.Breite = 400;
    fenster.Hoehe = 300;
    // Clearing the recorded questions makes Fragen.back() this run's picture name question, whose
    // preset is the name the small single picture built.
    fenster.Fragen.clear();
    Starten({Enter(), Enter(), Enter(), Tippe(T().TextGross.Deutsch, "y"), Enter(), Enter(), Enter(), Enter(), Enter(),
             Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Tippe(T().TextBildname.Deutsch, "bild.bmp")});
    EXPECT_EQ(fenster.Fragen.back().Vorgabe, "WoRK0008.gif");
    EXPECT_EQ(BisZumEnde(), Bildhoehe());
    // Read as a GIF despite its name; its width is the inclusive column range, right minus left
    // plus one.
    const Gifbild bild = LiesGif("bild.bmp");
    EXPECT_EQ(bild.Breite, p.Szenerie.Bild.Rechts - p.Szenerie.Bild.Links + 1);
    EXPECT_EQ(bild.Hoehe, Bildhoehe());
    EXPECT_EQ(p.Treiber.Bildnummer, 10);
    EXPECT_TRUE(Gifdateien().isEmpty());
}

} // namespace
} // namespace lk::test
