/*
 * Tests the drawing kernel on Qt images. It checks the conversion from points to pixels at 96 dpi,
 * new surfaces, and how palette, fill and text alignment are initialised. It then checks pixel,
 * line and rectangle drawing with clipping, monochrome reduction and the growing changed
 * rectangle. Most tests draw through the fixture onto a surface of Breite x Hoehe pixels, and
 * compare regions of one colour with Bereich.
 */
#include <gtest/gtest.h>

#include "KernFixture.h"

namespace lk::test {
namespace {

using Zeichnen = KernFixture;

TEST(Zeichenkern, PointsToPixelsAtNinetySixDpi)
{
    const struct {
        int punkte, pixel;
    } faelle[] = {{10, 13}, {12, 16}, {17, 23}, {8, 11}, {11, 15}};
    for (const auto& fall : faelle)
        EXPECT_EQ(PunktInPixel(fall.punkte), fall.pixel) << fall.punkte;
}

TEST(Zeichenkern, NewSurfaceIsWhiteWithTheWindowFont)
{
    // The font size of 13 pixels equals what PunktInPixel gives for 10 points.
    const Flaeche f = NeueFlaeche(30, 20, true);
    EXPECT_EQ(f.Bild.size(), QSize(30, 20));
    EXPECT_EQ(f.Bild.format(), QImage::Format_RGB32);
    EXPECT_TRUE(f.Monochrom);
    EXPECT_EQ(f.Bild.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(f.Bild.pixel(29, 19), qRgb(255, 255, 255));
    EXPECT_EQ(f.Schrift.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(f.Schrift.pixelSize(), 13);
    EXPECT_EQ(f.Schrift.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    // The whole new surface starts out marked as changed.
    EXPECT_EQ(f.Geaendert, QRect(0, 0, 30, 20));
}

TEST(Zeichenkern, InitialisationSetsPaletteFillAndAlignment)
{
    Zeichenkern k;
    k.Farben.Farbig = false;
    RampenPalette(k.Farben);
    k.Farben.Randstil = Stiftstil::Unsichtbar;
    k.Farben.Fuellfarbe = 0;
    k.Text.AusrichtungWaagerecht = Waagerecht::Rechts;
    k.Text.AusrichtungSenkrecht = Senkrecht::Mitte;
    // Initialisation overrides every value set above. Colour mode comes back on, the border
    // becomes solid, fill, border and background become colour 15 (white), and alignment returns
    // to left and bottom.
    KernInitialisieren(k);
    EXPECT_TRUE(k.Farben.Farbig);
    EXPECT_EQ(k.Farben.Weiss, 15);
    EXPECT_EQ(AlsRgb(k.Farben.Farbtabelle[15]), qRgb(255, 255, 255));
    EXPECT_EQ(AlsRgb(k.Farben.Fuellfarbe), qRgb(255, 255, 255));
    EXPECT_EQ(k.Farben.Randstil, Stiftstil::Durchgezogen);
    EXPECT_EQ(k.Farben.Randfarbe, 15);
    EXPECT_EQ(k.Farben.Hintergrundfarbe, 15);
    EXPECT_EQ(k.Text.AusrichtungWaagerecht, Waagerecht::Links);
    EXPECT_EQ(k.Text.AusrichtungSenkrecht, Senkrecht::Unten);
}

TEST_F(Zeichnen, PixelsOutsideTheSurfaceAreIgnored)
{
    const QImage vorher = flaeche.Bild;
    // Points one past each edge, and one far outside, are dropped without touching any pixel or
    // the changed rectangle. Reading outside the surface returns 255.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(Breite, 0), QPoint(0, Hoehe), QPoint(-100000, 7)})
        SetzePunkt(k, p.x(), p.y(), k.Farben.Rot);
    EXPECT_EQ(flaeche.Bild, vorher);
    EXPECT_TRUE(flaeche.Geaendert.isEmpty());
    EXPECT_EQ(LiesPunkt(k, -1, 0), 255);
    EXPECT_EQ(LiesPunkt(k, Breite, Hoehe - 1), 255);

    SetzePunkt(k, Breite - 1, Hoehe - 1, k.Farben.Rot);
    EXPECT_EQ(LiesPunkt(k, Breite - 1, Hoehe - 1), k.Farben.Rot);
}

TEST_F(Zeichnen, ChangedRectangleGrowsWithEveryOperation)
{
    SetzePunkt(k, 3, 4, 1);
    EXPECT_EQ(flaeche.Geaendert, QRect(3, 4, 1, 1));
    SetzePunkt(k, 7, 1, 1);
    // The changed rectangle is the union of both points, from (3, 1) to (7, 4) inclusive.
    EXPECT_EQ(flaeche.Geaendert, QRect(QPoint(3, 1), QPoint(7, 4)));
    // The line's end point is left out, so it adds x 0..4 at y 10, and the union's right edge
    // stays 7.
    Linie(k, 0, 10, 5, 10, 1);
    EXPECT_EQ(flaeche.Geaendert, QRect(QPoint(0, 1), QPoint(7, 10)));
    // Only the part on the surface counts.
    Rechteck(k, Breite - 5, Hoehe - 5, 50, 50);
    EXPECT_EQ(flaeche.Geaendert, QRect(QPoint(0, 1), QPoint(Breite - 1, Hoehe - 1)));
}

TEST_F(Zeichnen, MonochromeSurfaceKeepsBlackAndWhiteOnly)
{
    // On a monochrome surface each colour is stored as pure black or white. The grey levels noted
    // beside the cases show which side each colour falls on.
    Flaeche mono = NeueFlaeche(20, 10, true);
    k.Zeichenflaeche = &mono;
    const Palette& p = k.Farben;
    const struct {
        int n;
        QRgb gespeichert;
    } faelle[] = {
        {p.Gelb, qRgb(255, 255, 255)},      // grey level 223
        {p.Rot, qRgb(0, 0, 0)},             // 73
        {p.Hellgrau, qRgb(255, 255, 255)},  // 196
        {p.Grau, qRgb(0, 0, 0)},            // 104
        {p.Weiss, qRgb(255, 255, 255)},
    };
    int x = 0;
    for (const auto& fall : faelle) {
        SetzePunkt(k, x, 0, fall.n);
        EXPECT_EQ(mono.Bild.pixel(x, 0), fall.gespeichert) << fall.n;
        ++x;
    }
    // The yellow fill is stored as white and the red border as black, so they read back as Weiss
    // and Schwarz.
    SetzeFuellung(k, 255, p.Gelb, p.Rot);
    Rechteck(k, 2, 2, 5, 5);
    EXPECT_EQ(LiesPunkt(k, 2, 2), p.Schwarz);  // border
    EXPECT_EQ(LiesPunkt(k, 4, 4), p.Weiss);    // fill
}

TEST_F(Zeichnen, LineLeavesItsEndPointUnset)
{
    const int n = k.Farben.Rot;
    // The line sets pixels 0..9 and leaves its end point at x 10 untouched.
    Linie(k, 0, 5, 10, 5, n);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(LiesPunkt(k, x, 5), n) << x;
    EXPECT_EQ(LiesPunkt(k, 10, 5), k.Farben.Weiss);

    // Drawn from x 30 down to 20, the line covers 30..21.
    Linie(k, 30, 9, 20, 9, n);  // drawn backwards: the start is set, the end is not
    EXPECT_EQ(LiesPunkt(k, 30, 9), n);
    EXPECT_EQ(LiesPunkt(k, 21, 9), n);
    EXPECT_EQ(LiesPunkt(k, 20, 9), k.Farben.Weiss);

    Linie(k, 40, 40, 44, 44, n);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(LiesPunkt(k, 40 + i, 40 + i), n) << i;
    EXPECT_EQ(LiesPunkt(k, 44, 44), k.Farben.Weiss);

    // With start equal to end, not even the start pixel is set.
    Linie(k, 50, 50, 50, 50, n);
    EXPECT_EQ(LiesPunkt(k, 50, 50), k.Farben.Weiss);  // no length, no pixel
}

TEST_F(Zeichnen, LineIsClipped)
{
    const int n = k.Farben.Blau;
    Linie(k, -20, 3, 5, 3, n);
    // Clipping the line from x −20 to 5 leaves x 0..4 on row 3.
    EXPECT_EQ(Bereich(n), QRect(0, 3, 5, 1));
}

// Expected colour number of pixel (x, y) of a rectangle (10, 20, 5, 4) with a border.
int Gerahmt(int x, int y, int fuellung, int rand, int aussen)
{
    // The border lies on x 10 and 15 and on y 20 and 24, one beyond the last fill cells at x 14
    // and y 23.
    const bool aufRand = ((x == 10 || x == 15) && y >= 20 && y <= 24) || ((y == 20 || y == 24) && x >= 10 && x <= 15);
    if (aufRand)
        return rand;
    if (x >= 10 && x <= 14 && y >= 20 && y <= 23)
        return fuellung;
    return aussen;
}

TEST_F(Zeichnen, RectangleFillsItsCellsAndFramesOneBeyond)
{
    const Palette& p = k.Farben;
    SetzeFuellung(k, 255, p.Gelb, p.Rot);
    // The loop checks a margin of three pixels around the frame, so stray pixels outside it are
    // caught.
    Rechteck(k, 10, 20, 5, 4);
    for (int y = 17; y < 28; ++y)
        for (int x = 7; x < 18; ++x)
            ASSERT_EQ(LiesPunkt(k, x, y), Gerahmt(x, y, p.Gelb, p.Rot, p.Weiss)) << x << "," << y;
}

TEST_F(Zeichnen, RectangleWithoutBorderIsItsFillOnly)
{
    const Palette& p = k.Farben;
    // With the border in the fill colour, the drawn area is exactly the 5 x 4 fill cells.
    SetzeFuellung(k, 255, p.Gelb, p.Gelb);
    Rechteck(k, 10, 20, 5, 4);
    EXPECT_EQ(Bereich(p.Gelb), QRect(10, 20, 5, 4));
    EXPECT_EQ(Bereich(p.Weiss), QRect(0, 0, Breite, Hoehe));
    // No extent, no fill.
    Rechteck(k, 50, 50, 0, 4);
    // A zero or negative extent draws nothing, not even a border.
    Rechteck(k, 60, 50, -3, -3);
    EXPECT_EQ(Bereich(p.Gelb), QRect(10, 20, 5, 4));
}

TEST_F(Zeichnen, RectangleIsClippedToTheSurface)
{
    const Palette& p = k.Farben;
    SetzeFuellung(k, 255, p.Gruen, p.Gruen);
    // Only the part from (0, 0) to (4, 4) falls on the surface.
    Rechteck(k, -5, -5, 10, 10);
    EXPECT_EQ(Bereich(p.Gruen), QRect(0, 0, 5, 5));
}

TEST_F(Zeichnen, ClearingFillsTheScreenSizeWhite)
{
    Flaeche gross = NeueFlaeche(Breite + 10, Hoehe + 10);
    k.Zeichenflaeche = &gross;
    SetzeFuellung(k, 255, k.Farben.Rot, k.Farben.Rot);
    Rechteck(k, 0, 0, Breite + 10, Hoehe + 10);
    // The changed rectangle is reset here so that only the clearing is measured.
    gross.Geaendert = QRect();

    // Clearing covers only the Breite x Hoehe screen area. The red beyond it on the larger surface
    // stays.
    GrafikLoeschen(k);
    EXPECT_EQ(Bereich(k.Farben.Weiss), QRect(0, 0, Breite, Hoehe));
    EXPECT_EQ(LiesPunkt(k, Breite, 0), k.Farben.Rot);
    EXPECT_EQ(LiesPunkt(k, 0, Hoehe), k.Farben.Rot);
    EXPECT_EQ(gross.Bild.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(gross.Geaendert, QRect(0, 0, Breite, Hoehe));

    // A surface smaller than the screen is cleared whole.
    Flaeche klein = NeueFlaeche(10, 10);
    klein.Bild.fill(qRgb(0, 0, 0));
    k.Zeichenflaeche = &klein;
    // The 10 x 10 surface is smaller than the screen, so it is cleared over its whole area.
    GrafikLoeschen(k);
    EXPECT_EQ(Bereich(k.Farben.Weiss), QRect(0, 0, 10, 10));
}

} // namespace
} // namespace lk::test
