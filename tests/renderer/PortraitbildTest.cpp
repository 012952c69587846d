/*
 * Checks two things: that LadePortrait turns an 8-bit BMP into a Portraitbild whose row 0 is the
 * picture's top row, and that PortraitFarbe samples such a picture at a hit point. Files are
 * written with SchreibeBmp into a temporary directory and loaded into one Portraitbild held by the
 * fixture, so the refusal test can check that a failed load leaves the earlier picture untouched.
 * The colour tests fill Pixel, LetzteSpalte and LetzteZeile by hand and trace bilinear sampling
 * and the two colour ramps with worked numbers.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

#include "errors/Fehler.h"
#include "kernel/Portraitdatei.h"
#include "renderer/Testszene.h"

namespace lk {
namespace {

using test::BmpDatei;
using test::SchreibeBmp;

// Copies row k as bytes; LetzteSpalte is the last column index, so a row holds LetzteSpalte + 1
// pixels, e.g. 4 for the 4 x 3 picture.
std::vector<std::uint8_t> Zeile(const Portraitbild& bild, int k)
{
    return {bild.Zeile(k), bild.Zeile(k) + bild.LetzteSpalte + 1};
}

class PortraitLadenTest : public ::testing::Test {
protected:
    // Builds a path inside the temporary directory, so each test's files are removed with the
    // fixture.
    QString Datei(const char* name) const { return verzeichnis.filePath(QString::fromLatin1(name)); }

    // 4 x 3, bottom-up: the file holds 10 10 10 10 first and 200 200 200 200 last.
    static BmpDatei VierMalDrei()
    {
        BmpDatei b;
        // Grau is indexed by picture row counted from the top, so row 0 is the brightest.
        b.Grau = [](int zeile, int) { return std::uint8_t(zeile == 0 ? 200 : zeile == 1 ? 100 : 10); };
        return b;
    }

    QTemporaryDir verzeichnis;
    // Kept across loads within a test so a refused load can be compared with the picture before
    // it.
    Portraitbild bild;
};

TEST_F(PortraitLadenTest, BottomUpRowsLandTopRowFirst)
{
    SchreibeBmp(Datei("p.bmp"), VierMalDrei());
    LadePortrait(bild, Datei("p.bmp"));
    EXPECT_EQ(bild.LetzteSpalte, 3);
    EXPECT_EQ(bild.LetzteZeile, 2);
    EXPECT_EQ(Zeile(bild, 0), (std::vector<std::uint8_t>{200, 200, 200, 200}));
    EXPECT_EQ(Zeile(bild, 1), (std::vector<std::uint8_t>{100, 100, 100, 100}));
    EXPECT_EQ(Zeile(bild, 2), (std::vector<std::uint8_t>{10, 10, 10, 10}));
}

TEST_F(PortraitLadenTest, RowPaddingIsSkippedAndTheLastRowNeedsNone)
{
    // 5 pixels take 8 bytes a row in the file; the fixture pads with 127.
    BmpDatei b;
    // Rows of a BMP are padded to a multiple of 4 bytes: 5 data bytes plus 3 padding bytes give 8.
    b.Breite = 5;
    b.Hoehe = 2;
    b.Grau = [](int zeile, int spalte) { return std::uint8_t(10 * zeile + spalte); };
    b.Fehlende = 3;  // the last row's padding
    SchreibeBmp(Datei("fuenf.bmp"), b);
    // The loader must accept the file although it ends right after the last pixel, without those 3
    // padding bytes.
    LadePortrait(bild, Datei("fuenf.bmp"));
    EXPECT_EQ(bild.LetzteSpalte, 4);
    EXPECT_EQ(Zeile(bild, 0), (std::vector<std::uint8_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Zeile(bild, 1), (std::vector<std::uint8_t>{10, 11, 12, 13, 14}));
}

TEST_F(PortraitLadenTest, RefusedFilesNameFileAndReasonAndKeepThePreviousPicture)
{
    SchreibeBmp(Datei("gut.bmp"), VierMalDrei());
    LadePortrait(bild, Datei("gut.bmp"));
    // Copy taken before any refused load; every case below compares against it.
    const std::vector<std::uint8_t> vorher = bild.Pixel;

    struct Fall {
        const char* Name;
        std::function<void(BmpDatei&)> Aendern;
        const char* Grund;
    };
    // Grund is a substring the reason must contain; every case starts from the 4 x 3 picture and
    // changes one field, and Fehlende cuts bytes from the file's end, so the header case keeps 30
    // of 14 + 40 + 1024 + 12.
    const Fall faelle[] = {
        {"1281 wide", [](BmpDatei& b) { b.Breite = 1281; b.Hoehe = 1; }, "outside"},
        {"1281 high", [](BmpDatei& b) { b.Breite = 1; b.Hoehe = 1281; }, "outside"},
        {"no width", [](BmpDatei& b) { b.Breite = 0; }, "outside"},
        {"no height", [](BmpDatei& b) { b.Hoehe = 0; }, "outside"},
        {"top-down", [](BmpDatei& b) { b.Hoehe = -3; }, "top-down"},
        {"4 bits", [](BmpDatei& b) { b.Bits = 4; }, "4 bits per pixel"},
        {"24 bits", [](BmpDatei& b) { b.Bits = 24; }, "24 bits per pixel"},
        {"RLE8", [](BmpDatei& b) { b.Kompression = 1; }, "compressed"},
        {"cut in the header", [](BmpDatei& b) { b.Fehlende = 14 + 40 + 1024 + 12 - 30; }, "header"},
        {"cut in the last row", [](BmpDatei& b) { b.Fehlende = 1; }, "last pixel row"},
        {"no signature", [](BmpDatei& b) { b.Signatur = "MB"; }, "not a BMP file"},
        {"short info header", [](BmpDatei& b) { b.Infokopf = 12; }, "not a BMP file"},
    };
    // Each case rebuilds the good contents and overwrites the same schlecht.bmp, so no case
    // depends on the one before.
    for (const Fall& f : faelle) {
        BmpDatei b = VierMalDrei();
        f.Aendern(b);
        SchreibeBmp(Datei("schlecht.bmp"), b);
        try {
            LadePortrait(bild, Datei("schlecht.bmp"));
            // Only reached when LadePortrait returns instead of throwing.
            ADD_FAILURE() << f.Name << " was loaded";
        } catch (const DateiFehler& e) {
            // The error must carry the full path as written; the reason is matched as a substring.
            EXPECT_EQ(e.Datei(), Datei("schlecht.bmp").toStdString()) << f.Name;
            EXPECT_NE(e.Grund().find(f.Grund), std::string::npos) << f.Name << ": " << e.what();
        }
        // The extent must be unchanged after every refusal too, not only the pixel bytes.
        EXPECT_EQ(bild.Pixel, vorher) << f.Name;
        EXPECT_EQ(bild.LetzteSpalte, 3) << f.Name;
        EXPECT_EQ(bild.LetzteZeile, 2) << f.Name;
    }

    // A missing file is refused with the same error type and also leaves the picture alone.
    EXPECT_THROW(LadePortrait(bild, Datei("fehlt.bmp")), DateiFehler);
    EXPECT_EQ(bild.Pixel, vorher);

    // A text long enough for the headers is no picture of some odd size.
    QFile text(Datei("text.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("This is a plain text file and no picture at all, however long it may go on.\n");
    text.close();
    // Here the reason must equal "not a BMP file" exactly, so on such a file the signature check
    // has to come before any size check.
    try {
        LadePortrait(bild, text.fileName());
        ADD_FAILURE() << "a text file was loaded";
    } catch (const DateiFehler& e) {
        EXPECT_EQ(e.Grund(), "not a BMP file");
    }
    EXPECT_EQ(bild.Pixel, vorher);
}

// 3 x 3 picture on a face 2 by 2 world units: column X = U + 1, row Y = 1 - V.
class PortraitFarbeTest : public ::testing::Test {
protected:
    // Row-major 3 x 3: row 0 is 0 100 200, row 1 is 40 140 240, row 2 is 80 180 255.
    void SetUp() override
    {
        bild.Pixel = {0, 100, 200, 40, 140, 240, 80, 180, 255};
        bild.LetzteSpalte = 2;
        bild.LetzteZeile = 2;
    }

    // Wraps u, v and the hit's own colour in a hit marked Getroffen and samples with face width
    // and height 2.0; seite 1 is the front, 2 the back, and any other face keeps eigeneFarbe.
    int Farbe(double u, double v, int seite, int eigeneFarbe = 0) const
    {
        geometrie::TTreffer t;
        t.Getroffen = true;
        t.U = u;
        t.V = v;
        t.Farbe = eigeneFarbe;
        return PortraitFarbe(bild, t, seite, 2.0, 2.0);
    }

    Portraitbild bild;
};

TEST_F(PortraitFarbeTest, SamplesBilinearlyOntoTheGreyAndTheMirroredBlueRamp)
{
    struct Fall {
        const char* Name;
        double U, V;
        int Seite;
        int Farbe;
    };
    // The front gives round(0.245 × grey) with ties to even; the back adds 193 after mirroring the
    // column, so for U = −0.5 it reads X = 2 − 0.5 = 1.5 instead of 0.5.
    const Fall faelle[] = {
        {"centre", 0, 0, 1, 34},                    // 0.245 * 140 = 34.3
        {"centre, back", 0, 0, 2, 193 + 34},
        {"right edge of the top row", 1, 1, 1, 24},  // column 2 reached with weight 0: 0.245 * 100 = 24.5, to even
        {"bottom left corner", -1, -1, 1, 10},       // row 2 reached with weight 0: 0.245 * 40 = 9.8
        {"between four pixels", -0.5, 0.25, 1, 20},  // g = 0.25 * 50 + 0.75 * 90 = 80
        {"mirrored on the back", -0.5, 0.25, 2, 193 + 44},  // g = 0.25 * 150 + 0.75 * 190 = 180
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Farbe(f.U, f.V, f.Seite), f.Farbe) << f.Name;
}

TEST_F(PortraitFarbeTest, WhiteGivesTheTopOfEachRampAndSideFacesKeepTheirColour)
{
    // On the back 62 + 193 = 255; face 3 returns the hit's own colour, here 77.
    bild.Pixel.assign(9, 255);
    EXPECT_EQ(Farbe(0, 0, 1), 62);  // 62.475, never the pure white 63
    EXPECT_EQ(Farbe(0, 0, 2), 255);
    EXPECT_EQ(Farbe(0, 0, 3, 77), 77);
}

TEST_F(PortraitFarbeTest, APictureWithoutExtentIsNeverReadOutside)
{
    // Three pixels in one row: LetzteZeile 0 leaves no second row to blend with, and the colour
    // must come out 0.
    bild.Pixel = {50, 60, 70};
    bild.LetzteSpalte = 2;
    bild.LetzteZeile = 0;
    EXPECT_EQ(Farbe(0, 0, 1), 0);
    // After PortraitLeeren the same hit also gives 0.
    PortraitLeeren(bild);
    EXPECT_EQ(Farbe(0, 0, 1), 0);
}

} // namespace
} // namespace lk
