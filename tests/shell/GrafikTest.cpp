/*
 * Tests the window's picture commands: saving the drawing surface as BMP under a proposed name,
 * loading it back, black-and-white mode, switching between the bitmap and the client surface,
 * clipboard transfer, and refusing BMP files whose pixels are undefined. The tests drive the
 * window through its click handlers and menu actions. The fixture replaces the save and open
 * dialogs with lambdas that record every proposal and return a preset answer, so a test sets
 * Speicherantwort or Oeffnenantwort before it triggers a command. Messages meant for the user
 * collect in Meldungen, and the tests check their count and text.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <functional>

#include "FensterFixture.h"
#include "support/BmpDatei.h"
#include "shell/Grafikbefehle.h"

namespace lk::test {
namespace {

TEST(Speichervorschlag, BuildsFromTheProgramNameWhileTheLastNameHoldsIt)
{
    // The arguments are the last name, the program name and the counter. While the two names are
    // equal, the proposal is the program name's first seven characters, then the counter, then
    // ".BMP", so "Lorentzka" with 1 gives "Lorentz1.BMP".
    EXPECT_EQ(Speichervorschlag(QStringLiteral("Lorentz"), QStringLiteral("Lorentz"), 1), QStringLiteral("Lorentz1.BMP"));
    EXPECT_EQ(Speichervorschlag(QStringLiteral("Lorentzka"), QStringLiteral("Lorentzka"), 1),
              QStringLiteral("Lorentz1.BMP"));
    // The counter stays a number beyond 9.
    EXPECT_EQ(Speichervorschlag(QStringLiteral("lorentzkamera"), QStringLiteral("lorentzkamera"), 12),
              QStringLiteral("lorentz12.BMP"));
    // A name of the user's stays; one proposal does not hold the whole program name.
    EXPECT_EQ(Speichervorschlag(QStringLiteral("bild.BMP"), QStringLiteral("Lorentzka"), 3), QStringLiteral("bild.BMP"));
    // "Lorentz1.BMP" differs from the program name, so it comes back unchanged and is not rebuilt
    // with counter 2.
    EXPECT_EQ(Speichervorschlag(QStringLiteral("Lorentz1.BMP"), QStringLiteral("Lorentzka"), 2),
              QStringLiteral("Lorentz1.BMP"));
}

// A window in bitmap mode as start-up leaves it, saving into a temporary directory.
class GrafikTest : public FensterFixture {
protected:
    // The order matters: the base set-up creates the window, the bitmap is switched on and then
    // cleared, and only then are the dialogs replaced.
    void SetUp() override
    {
        FensterFixture::SetUp();
        ASSERT_TRUE(ordner.isValid());
        // Switching on first makes the bitmap the drawing surface, so the clearing that follows
        // gives every test a blank bitmap.
        fenster->GrafikinBitmapClick();
        fenster->GrafikloeschenClick();
        // Each dialog call records the proposal it received and returns whatever answer the test
        // set beforehand.
        fenster->Speicherdialog = [this](const QString& vorschlag) {
            Vorschlaege.append(vorschlag);
            return Speicherantwort;
        };
        fenster->Oeffnendialog = [this](const QString& vorschlag) {
            Vorschlaege.append(vorschlag);
            return Oeffnenantwort;
        };
    }

    QString Datei(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    // The picture is compared with a fresh surface of the same size from lk::NeueFlaeche.
    // Converting it to RGB32 first means the pixels decide the result, not the picture's stored
    // format.
    bool Weiss(const QImage& bild) const
    {
        return bild.convertToFormat(QImage::Format_RGB32) == lk::NeueFlaeche(bild.width(), bild.height()).Bild;
    }

    // Saved and hand-written files go here, and the directory is removed with the fixture.
    QTemporaryDir ordner;
    // These are the answers the replaced save and open dialogs return.
    QString Speicherantwort, Oeffnenantwort;
    // Every proposal the two dialogs received, in the order of the calls.
    QStringList Vorschlaege;
};

TEST_F(GrafikTest, SavesTheClientAreaAndLoadsItBack)
{
    // (639, 479) is the last pixel of the 640 x 480 surface, so the saved file must cover the
    // whole area.
    SetzePunkt(p.Kern, 5, 7, p.Kern.Farben.Rot);
    SetzePunkt(p.Kern, 639, 479, p.Kern.Farben.Blau);
    Speicherantwort = Datei("bild.BMP");
    fenster->GrafikspeichernClick();

    // The file is read back with QImage, which checks it independently of the program's own
    // loader.
    const QImage gespeichert(Speicherantwort);
    ASSERT_EQ(gespeichert.size(), QSize(640, 480));
    EXPECT_EQ(gespeichert.pixel(5, 7), qRgb(255, 0, 0));
    EXPECT_EQ(gespeichert.pixel(639, 479), qRgb(0, 0, 255));
    EXPECT_EQ(gespeichert.pixel(6, 7), qRgb(255, 255, 255));

    // Clearing before the load shows that the coloured points come from the file.
    fenster->GrafikloeschenClick();
    Oeffnenantwort = Speicherantwort;
    fenster->GrafikladenClick();
    EXPECT_EQ(LiesPunkt(p.Kern, 5, 7), p.Kern.Farben.Rot);
    EXPECT_EQ(LiesPunkt(p.Kern, 639, 479), p.Kern.Farben.Blau);
    // The save dialog was offered "lorentz1.BMP", and the open dialog was offered the path just
    // saved.
    EXPECT_EQ(Vorschlaege, (QStringList{QStringLiteral("lorentz1.BMP"), Speicherantwort}));
    EXPECT_TRUE(Meldungen.isEmpty());
}

TEST(Grundfenster, TheSaveCounterCountsOnPastNine)
{
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    // The proposal is a bare file name, so saving writes into the working directory; the test
    // moves that directory into the temporary one.
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    Programm p;
    KernInitialisieren(p.Kern);
    // The program path ends in "Lorentz", which gives the "Lorentz1.BMP" proposal form.
    LaufBeginnen(p.Lauf, QStringLiteral("/opt/lk/bin/Lorentz"));
    TGrundfenster fenster(p);
    fenster.show();
    QStringList vorschlaege;
    // The user takes every proposal as it is.
    fenster.Speicherdialog = [&](const QString& vorschlag) {
        vorschlaege.append(vorschlag);
        return vorschlag;
    };
    // Ten accepted saves take the counter from 1 to 10.
    for (int i = 0; i < 10; ++i)
        fenster.GrafikspeichernClick();
    // The previous working directory is restored before the checks.
    QDir::setCurrent(vorher);
    EXPECT_EQ(vorschlaege.first(), QStringLiteral("Lorentz1.BMP"));
    EXPECT_EQ(vorschlaege.last(), QStringLiteral("Lorentz10.BMP"));
    // The file for counter 10 exists, so the two-digit name was actually written.
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("Lorentz10.BMP"))));
}

TEST_F(GrafikTest, BlackAndWhiteSavesOneBitPerPixel)
{
    // The first click switches to black and white, and the menu entry then shows that mode.
    fenster->farbigItemClick();
    EXPECT_EQ(Menuepunkt("farbigItem")->text(), QStringLiteral("schwarzweiß"));
    EXPECT_TRUE(p.Kern.Zeichenflaeche->Monochrom);
    SetzePunkt(p.Kern, 3, 4, p.Kern.Farben.Rot);
    Speicherantwort = Datei("sw.BMP");
    fenster->GrafikspeichernClick();

    QImageReader leser(Speicherantwort);
    const QImage gespeichert = leser.read();
    // One bit per pixel: red becomes black and untouched pixels become white.
    EXPECT_EQ(gespeichert.depth(), 1);
    EXPECT_EQ(gespeichert.size(), QSize(640, 480));
    EXPECT_EQ(gespeichert.pixel(3, 4), qRgb(0, 0, 0));
    EXPECT_EQ(gespeichert.pixel(4, 4), qRgb(255, 255, 255));
    fenster->GrafikloeschenClick();
    Oeffnenantwort = Speicherantwort;
    fenster->GrafikladenClick();
    EXPECT_EQ(Pixel(3, 4), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(4, 4), qRgb(255, 255, 255));

    // Twice back to colour: a cleared colour bitmap of screen size.
    fenster->farbigItemClick();
    EXPECT_EQ(Menuepunkt("farbigItem")->text(), QStringLiteral("farbig"));
    const Flaeche& bitmap = *Anzeige("GrafikBMP")->Flaeche();
    EXPECT_EQ(p.Kern.Zeichenflaeche, &bitmap);
    EXPECT_FALSE(bitmap.Monochrom);
    // The new bitmap takes the screen size, not the 640 x 480 client area.
    EXPECT_EQ(bitmap.Bild.size(), QSize(p.Kern.Bildschirmbreite, p.Kern.Bildschirmhoehe));
    EXPECT_TRUE(Weiss(bitmap.Bild));
}

TEST_F(GrafikTest, FailedLoadsAndSavesSayWhyAndChangeNothing)
{
    QFile text(Datei("kein.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The file exists but holds text, so loading must fail with a message rather than be ignored.
    text.write("no picture here\n");
    text.close();
    const QImage vorher = p.Kern.Zeichenflaeche->Bild;

    Oeffnenantwort = text.fileName();
    Menuepunkt("Grafikladen")->trigger();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].startsWith(QStringLiteral("Dateifehler\nDatei: ") + text.fileName())) << Meldungen[0].toStdString();
    EXPECT_EQ(p.Kern.Zeichenflaeche->Bild, vorher);

    // A missing file is ignored without a message.
    Oeffnenantwort = Datei("fehlt.bmp");
    Menuepunkt("Grafikladen")->trigger();
    // The count stays at 1, so the missing file added no message.
    EXPECT_EQ(Meldungen.size(), 1);

    // The subdirectory does not exist, so the save fails.
    Speicherantwort = Datei("gibt/es/nicht.BMP");
    Menuepunkt("Grafikspeichern")->trigger();
    ASSERT_EQ(Meldungen.size(), 2);
    EXPECT_TRUE(Meldungen[1].contains(Speicherantwort));

    // Neither failure became the last file name or moved the counter.
    Oeffnenantwort.clear();
    Speicherantwort.clear();
    fenster->GrafikladenClick();
    fenster->GrafikspeichernClick();
    // The open dialog is offered an empty name and the save dialog "lorentz1.BMP". This shows that
    // neither failed path became the last name and that the counter was not advanced past 1.
    EXPECT_EQ(Vorschlaege.mid(Vorschlaege.size() - 2), (QStringList{QString(), QStringLiteral("lorentz1.BMP")}));
}

// Qt reads such files as valid pictures whose undefined pixels, drawn, would show
// whatever memory held or colours from beyond the table.
TEST_F(GrafikTest, BmpFilesWithUndefinedPixelsAreRefusedAndChangeNothing)
{
    // Each case has a name for the trace, a change to the default 64 x 48 file, and a text its
    // error message must contain.
    struct Fall {
        const char* Name;
        std::function<void(BmpDatei&)> Aendern;
        const char* Grund;
    };
    const Fall faelle[] = {
        {"values beyond a table of two",
         [](BmpDatei& b) {
             // Every pixel uses index 200, but the table holds only indices 0 and 1.
             b.Farben = 2;
             b.Grau = [](int, int) { return std::uint8_t{200}; };
         },
         "beyond the colour table"},
        {"cut in the last row", [](BmpDatei& b) { b.Fehlende = 1; }, "ends before"},
        // Nothing but end-of-line codes: every row is skipped.
        {"run-length data that sets no pixel",
         [](BmpDatei& b) {
             // Compression 1 is 8-bit run-length coding; zero pixel bytes read as pairs of escape
             // codes.
             b.Kompression = 1;
             b.Grau = [](int, int) { return std::uint8_t{0}; };
         },
         "ends before"},
        // 3 KB of pixel data that claim gigabytes: refused before the picture is allocated.
        {"16384 x 16384 declared",
         [](BmpDatei& b) { b.AngegebeneBreite = b.AngegebeneHoehe = 16384; },
         "too short for the declared 16384 x 16384 pixels"},
        {"16384 x 16384 declared, top row first",
         [](BmpDatei& b) {
             b.AngegebeneBreite = 16384;
             // A negative height marks a top-down file, and the size check still reports it as
             // 16384 rows.
             b.AngegebeneHoehe = -16384;
         },
         "too short for the declared 16384 x 16384 pixels"},
        // The 4096 bytes after the headers hold at most 2048 runs of 255 pixels.
        {"run-length data for more pixels than its runs can set",
         [](BmpDatei& b) {
             // The runs can set at most 2048 × 255 = 522240 pixels, far fewer than the 1024 × 1024
             // = 1048576 declared.
             b.Kompression = 1;
             b.AngegebeneBreite = 1024;
             b.AngegebeneHoehe = 1024;
         },
         "too short for the declared 1024 x 1024 pixels"},
    };
    // The picture is captured once, and every refused file must leave it exactly as it was.
    const QImage vorher = p.Kern.Zeichenflaeche->Bild;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        BmpDatei b;
        b.Breite = 64;
        b.Hoehe = 48;
        // The default content is a checkerboard of indices 0 and 1.
        b.Grau = [](int zeile, int spalte) { return std::uint8_t((zeile + spalte) % 2); };
        f.Aendern(b);
        // Messages are cleared for each case, so each case expects exactly one.
        Meldungen.clear();
        Oeffnenantwort = Datei("undefiniert.bmp");
        // Every case overwrites the same file name before loading it.
        SchreibeBmp(Oeffnenantwort, b);
        Menuepunkt("Grafikladen")->trigger();
        ASSERT_EQ(Meldungen.size(), 1);
        EXPECT_TRUE(Meldungen[0].startsWith(QStringLiteral("Dateifehler\nDatei: ") + Oeffnenantwort));
        EXPECT_TRUE(Meldungen[0].contains(QLatin1String(f.Grund))) << Meldungen[0].toStdString();
        EXPECT_EQ(p.Kern.Zeichenflaeche->Bild, vorher);
    }

    // The same picture whole, with a table of two, is drawn.
    BmpDatei b;
    b.Breite = 64;
    b.Hoehe = 48;
    b.Farben = 2;
    // The table holds grey levels i·0x010101, so rows 0–23 use index 0 (black) and rows 24–47 use
    // index 1, which is rgb(1, 1, 1).
    b.Grau = [](int zeile, int) { return std::uint8_t(zeile < 24 ? 0 : 1); };
    SchreibeBmp(Datei("zwei.bmp"), b);
    Meldungen.clear();
    Oeffnenantwort = Datei("zwei.bmp");
    Menuepunkt("Grafikladen")->trigger();
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_EQ(p.Kern.Zeichenflaeche->Bild.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(p.Kern.Zeichenflaeche->Bild.pixel(10, 30), qRgb(1, 1, 1));
}

TEST_F(GrafikTest, BitmapModeSwitchesSurfaceAndMenus)
{
    QAction* ein = Menuepunkt("GrafikinBitmap");
    EXPECT_TRUE(ein->isChecked());
    // In bitmap mode, copying to the clipboard is offered at once, while fetching stays off until
    // a picture has been copied.
    EXPECT_TRUE(Menuepunkt("BMP2Clpbrd")->isEnabled());
    EXPECT_FALSE(Menuepunkt("ClpBrd2BMP")->isEnabled());

    // Switching off hides the bitmap and makes the client area the drawing surface again.
    ein->trigger();
    EXPECT_FALSE(ein->isChecked());
    EXPECT_FALSE(Anzeige("GrafikBMP")->isVisible());
    EXPECT_EQ(p.Kern.Zeichenflaeche, Anzeige("Klient")->Flaeche());
    EXPECT_FALSE(Menuepunkt("BMP2Clpbrd")->isEnabled());

    // After the picture went to the clipboard, switching on again offers it back at once.
    ein->trigger();
    Menuepunkt("BMP2Clpbrd")->trigger();
    ein->trigger();
    ein->trigger();
    EXPECT_TRUE(ein->isChecked());
    EXPECT_TRUE(Menuepunkt("ClpBrd2BMP")->isEnabled());
    EXPECT_EQ(p.Kern.Zeichenflaeche, Anzeige("GrafikBMP")->Flaeche());
}

// This test uses the plain fixture, which is still in client mode, so the switch here is the first
// one.
TEST_F(FensterFixture, FirstSwitchToBitmapCopiesWhatTheWindowShowsAboveTheStatusBar)
{
    SetzePunkt(p.Kern, 10, 480 - 22, p.Kern.Farben.Gruen);
    SetzePunkt(p.Kern, 10, 480 - 21, p.Kern.Farben.Gruen);
    fenster->GrafikinBitmapClick();
    EXPECT_EQ(p.Kern.Zeichenflaeche, Anzeige("GrafikBMP")->Flaeche());
    EXPECT_EQ(LiesPunkt(p.Kern, 10, 480 - 22), p.Kern.Farben.Gruen);
    // 480 − 21 = 459 is the first row not copied, so row 458 keeps its green and row 459 is blank.
    EXPECT_EQ(LiesPunkt(p.Kern, 10, 480 - 21), p.Kern.Farben.Weiss);
}

TEST_F(GrafikTest, ClipboardRoundTripFetchesOnlyOnCommand)
{
    SetzePunkt(p.Kern, 20, 30, p.Kern.Farben.Magenta);
    Menuepunkt("BMP2Clpbrd")->trigger();
    fenster->GrafikloeschenClick();
    SetzePunkt(p.Kern, 40, 30, p.Kern.Farben.Gelb);
    // A repaint leaves the drawing alone.
    Anzeige("GrafikBMP")->repaint();
    EXPECT_EQ(LiesPunkt(p.Kern, 40, 30), p.Kern.Farben.Gelb);

    Menuepunkt("ClpBrd2BMP")->trigger();
    EXPECT_EQ(LiesPunkt(p.Kern, 20, 30), p.Kern.Farben.Magenta);
    // Fetching replaced the whole picture: the magenta point is back and the yellow one is gone.
    EXPECT_EQ(LiesPunkt(p.Kern, 40, 30), p.Kern.Farben.Weiss);
    EXPECT_EQ(p.Kern.Zeichenflaeche, Anzeige("GrafikBMP")->Flaeche());

    // Another program took the clipboard: the picture stays and the status panel says so.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    SetzePunkt(p.Kern, 40, 30, p.Kern.Farben.Gelb);
    Menuepunkt("ClpBrd2BMP")->trigger();
    EXPECT_EQ(LiesPunkt(p.Kern, 40, 30), p.Kern.Farben.Gelb);
    EXPECT_EQ(p.Lauf.Panel2Text, QStringLiteral(" Die Zwischenablage enthält kein Bild "));
    EXPECT_TRUE(Meldungen.isEmpty());
}

// Whatever picture another program left on the clipboard, a black-and-white
// bitmap holds only black and white once it has fetched it.
TEST_F(GrafikTest, AColourClipboardPictureBecomesBlackAndWhiteInABlackAndWhiteBitmap)
{
    fenster->farbigItemClick();
    // Copying first enables the fetch entry.
    Menuepunkt("BMP2Clpbrd")->trigger();
    QImage bunt(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < bunt.height(); ++y)
        for (int x = 0; x < bunt.width(); ++x)
            bunt.setPixel(x, y, qRgb(4 * x, 5 * y, 128));
    QGuiApplication::clipboard()->setImage(bunt);
    Menuepunkt("ClpBrd2BMP")->trigger();

    const Flaeche& bitmap = *Anzeige("GrafikBMP")->Flaeche();
    EXPECT_EQ(p.Kern.Zeichenflaeche, &bitmap);
    EXPECT_TRUE(bitmap.Monochrom);
    // The bitmap takes the size of the fetched picture, 64 x 48.
    ASSERT_EQ(bitmap.Bild.size(), bunt.size());
    int buntePunkte = 0;
    for (int y = 0; y < bunt.height(); ++y)
        for (int x = 0; x < bunt.width(); ++x) {
            const QRgb farbe = bitmap.Bild.pixel(x, y);
            buntePunkte += farbe != qRgb(0, 0, 0) && farbe != qRgb(255, 255, 255);
        }
    EXPECT_EQ(buntePunkte, 0);
    // Dark blue turns black, light yellow white.
    EXPECT_EQ(bitmap.Bild.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.Bild.pixel(63, 47), qRgb(255, 255, 255));
    EXPECT_TRUE(Meldungen.isEmpty());
}

} // namespace
} // namespace lk::test
