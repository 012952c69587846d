/*
 * Tests the kernel's text output. It covers ZahlAlsText number formatting, measuring with the
 * surface's font, and where the alignment modes place the text cell. It also checks that text is
 * drawn only in palette colours and that Schreibe and SchreibeZeile move the text cursor as
 * expected. The Text fixture sets a yellow background, so a written text's cell is the bounding
 * box of yellow pixels on the white surface. Zelle finds that box through Bereich.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "KernFixture.h"

namespace lk::test {
namespace {

TEST(ZahlAlsText, LaysOutByWidthAndDecimals)
{
    // Zahlformat is {Stellen, Nachkomma}. With decimals the field is Stellen + Nachkomma + 2
    // characters, right-aligned: {2, 2} gives a field of 6 for "  3.14". Without decimals the
    // field is Stellen characters.
    const struct {
        double wert;
        Zahlformat format;
        const char* text;
    } faelle[] = {
        {-0.9, {1, 2}, "-0.90"},
        {0, {1, 2}, " 0.00"},
        {-70, {2, 2}, "-70.00"},
        {12345.678, {2, 2}, "12345.68"},  // wider than its field of 6, never cut
        {3.14159, {2, 2}, "  3.14"},
        {2.5, {3, 0}, "  2"},             // integer branch: ties to even
        {3.5, {3, 0}, "  4"},
        {-0.3, {3, 0}, "  0"},            // no negative zero
        {-12.6, {2, 0}, "-13"},
        {7, {0, 0}, "7"},
        {1e20, {1, 0}, "100000000000000000000"},
        {0.26, {1, 1}, " 0.3"},           // a field of 1 + 1 + 2
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(ZahlAlsText(fall.wert, fall.format), QString::fromLatin1(fall.text))
            << fall.wert << " " << fall.format.Stellen << "." << fall.format.Nachkomma;
    // The header's two formats.
    EXPECT_EQ(ZahlAlsText(-0.9, Geschwindigkeitsformat), QStringLiteral("-0.90"));
    EXPECT_EQ(ZahlAlsText(-70, Ortsformat), QStringLiteral("-70.00"));
}

class Text : public KernFixture {
protected:
    // The base SetUp wires the kernel to the surface first. The background is set before
    // MissTextzelle.
    void SetUp() override
    {
        KernFixture::SetUp();
        SetzeHintergrundfarbe(k, k.Farben.Gelb);
        MissTextzelle(k);
    }

    // Where the opaque cell of a text landed: its background shows at both ends.
    QRect Zelle() const { return Bereich(k.Farben.Gelb); }

    int Weite(const QString& text) const { return Textbreite(flaeche.Schrift, text); }
    // Measured with an empty string, since the cell height does not depend on the text.
    int Zellhoehe() const { return Texthoehe(flaeche.Schrift, QString()); }
};

TEST_F(Text, MeasuresTheWindowFont)
{
    const QFontMetrics masse(flaeche.Schrift);
    EXPECT_EQ(Textbreite(flaeche.Schrift, QStringLiteral("Tx")), masse.horizontalAdvance(QStringLiteral("Tx")));
    EXPECT_EQ(Texthoehe(flaeche.Schrift, QStringLiteral("Tx")), masse.height());
    EXPECT_EQ(k.Text.Zeilenhoehe, masse.height());
    EXPECT_EQ(k.Text.Zeichenbreite, masse.horizontalAdvance(QStringLiteral("T")));
    EXPECT_GT(k.Text.Zeichenbreite, 0);
}

TEST_F(Text, AlignmentPlacesTheCellAroundThePoint)
{
    // Leading and trailing spaces make the cell background show at both ends, so the box spans the
    // full width.
    const QString text = QStringLiteral(" x ");
    const int w = Weite(text), h = Zellhoehe();
    constexpr auto Links = Waagerecht::Links, MitteW = Waagerecht::Mitte, Rechts = Waagerecht::Rechts;
    // From the reference point (100, 50): Unten puts the cell above the point, Oben below it and
    // Mitte halfway, using integer halves w / 2 and h / 2.
    constexpr auto Unten = Senkrecht::Unten, MitteS = Senkrecht::Mitte, Oben = Senkrecht::Oben;
    const struct {
        Waagerecht waagerecht;
        Senkrecht senkrecht;
        QPoint ecke;
    } faelle[] = {
        {Links, Unten, {100, 50 - h}},      {MitteW, Unten, {100 - w / 2, 50 - h}},      {Rechts, Unten, {100 - w, 50 - h}},
        {Links, MitteS, {100, 50 - h / 2}}, {MitteW, MitteS, {100 - w / 2, 50 - h / 2}}, {Rechts, MitteS, {100 - w, 50 - h / 2}},
        {Links, Oben, {100, 50}},           {MitteW, Oben, {100 - w / 2, 50}},           {Rechts, Oben, {100 - w, 50}},
    };
    for (const auto& fall : faelle) {
        // Repainted white in each case, so the previous cell does not widen the bounding box.
        flaeche.Bild.fill(qRgb(255, 255, 255));
        SetzeTextausrichtung(k, fall.waagerecht, fall.senkrecht);
        SchreibeText(k, 100, 50, text, k.Farben.Rot);
        EXPECT_EQ(Zelle(), QRect(fall.ecke, QSize(w, h)))
            << static_cast<int>(fall.waagerecht) << "/" << static_cast<int>(fall.senkrecht);
    }
}

TEST_F(Text, DrawsOnlyPaletteColours)
{
    SetzeTextausrichtung(k, Waagerecht::Links, Senkrecht::Oben);
    SchreibeText(k, 10, 10, QStringLiteral("Wg@"), k.Farben.Rot);
    const QRect zelle(10, 10, Weite(QStringLiteral("Wg@")), Zellhoehe());
    int glyphenpixel = 0;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left(); x <= zelle.right(); ++x) {
            const int n = LiesPunkt(k, x, y);
            // Any blended edge pixel would read as another number and fail here.
            ASSERT_TRUE(n == k.Farben.Gelb || n == k.Farben.Rot) << x << "," << y << " reads " << n;
            glyphenpixel += n == k.Farben.Rot;
        }
    EXPECT_GT(glyphenpixel, 10);
    // The font colour is that of the colour number drawn last.
    EXPECT_EQ(flaeche.Schriftfarbe, qRgb(160, 28, 28));
    // SetUp cleared Geaendert, so it reflects only this text.
    EXPECT_TRUE(flaeche.Geaendert.contains(zelle));
}

TEST_F(Text, MonochromeTextIsBlackAndWhite)
{
    // The third argument makes a monochrome surface, and the kernel is switched to draw on it.
    Flaeche mono = NeueFlaeche(80, 30, true);
    k.Zeichenflaeche = &mono;
    SetzeHintergrundfarbe(k, k.Farben.Gelb);
    SchreibeText(k, 2, 25, QStringLiteral("Wg@"), k.Farben.Blau);
    bool schwarz = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb farbe = mono.Bild.pixel(x, y);
            // Every pixel must be pure black or white, and at least one must be black.
            ASSERT_TRUE(farbe == qRgb(0, 0, 0) || farbe == qRgb(255, 255, 255)) << x << "," << y;
            schwarz = schwarz || farbe == qRgb(0, 0, 0);
        }
    EXPECT_TRUE(schwarz);
}

TEST_F(Text, WriteWrapsOnlyWhenTheTextWouldEndBeyondTheDrawingWidth)
{
    const QString text = QStringLiteral(" ab ");
    const int w = Weite(text);
    const int zh = k.Text.Zeilenhoehe;
    const int zb = k.Text.Zeichenbreite;
    const struct {
        const char* name;
        int grafikbreite;
        QPoint cursor;  // where the text is written: its cell's bottom edge at cursor.y + Zeilenhoehe
        QPoint danach;  // the cursor afterwards
    } faelle[] = {
        {"ends at the drawing width", 30 + w, {30, 40}, {30 + w, 40}},
        {"would end one pixel beyond", 30 + w - 1, {zb, 40 + zh}, {zb + w, 40 + zh}},
    };
    for (const auto& fall : faelle) {
        flaeche.Bild.fill(qRgb(255, 255, 255));
        SetzeTextcursor(k, 30, 40);
        Schreibe(k, text, fall.grafikbreite);
        EXPECT_EQ(k.Text.TextcursorX, fall.danach.x()) << fall.name;
        EXPECT_EQ(k.Text.TextcursorY, fall.danach.y()) << fall.name;
        // Schreibe puts the cell's bottom edge at cursor.y + Zeilenhoehe.
        EXPECT_EQ(Zelle(), QRect(fall.cursor.x(), fall.cursor.y() + zh - Zellhoehe(), w, Zellhoehe())) << fall.name;
    }
}

TEST_F(Text, WriteDrawsATooWideTextOnItsOwnLineAcrossTheEdge)
{
    // Forty spaces are far wider than the drawing width of 100.
    const QString text(40, QLatin1Char(' '));
    SetzeTextcursor(k, 50, 0);
    Schreibe(k, text, 100);
    EXPECT_EQ(k.Text.TextcursorY, k.Text.Zeilenhoehe);
    EXPECT_EQ(Zelle().left(), k.Text.Zeichenbreite);
    // The cell runs past the drawing width to the surface's last column, 159.
    EXPECT_EQ(Zelle().right(), KernFixture::Breite - 1);
}

TEST_F(Text, WriteLineStopsTheCursorAtTheScreenHeight)
{
    const int zh = k.Text.Zeilenhoehe;
    // SchreibeZeile draws with the cell's bottom at the starting cursor y. It then moves to x =
    // Zeichenbreite, one line down, to Hoehe - 1.
    SetzeTextcursor(k, 70, Hoehe - zh - 1);
    SchreibeZeile(k, QStringLiteral(" a "));
    EXPECT_EQ(k.Text.TextcursorX, k.Text.Zeichenbreite);
    EXPECT_EQ(k.Text.TextcursorY, Hoehe - 1);
    // Bottom edge at TextcursorY.
    EXPECT_EQ(Zelle(), QRect(70, Hoehe - zh - 1 - Zellhoehe(), Weite(QStringLiteral(" a ")), Zellhoehe()));
    // From Hoehe - 1 the cursor advances once more. After that it stays at Hoehe - 1 + zh.
    SchreibeZeile(k, QStringLiteral("b"));
    EXPECT_EQ(k.Text.TextcursorY, Hoehe - 1 + zh);
    SchreibeZeile(k, QStringLiteral("c"));
    SchreibeZeile(k, QStringLiteral("d"));
    EXPECT_EQ(k.Text.TextcursorY, Hoehe - 1 + zh);
}

TEST_F(Text, EmptyLineDrawsNothingButAdvances)
{
    SetzeTextcursor(k, 70, 30);
    // An empty string draws no cell, so no yellow appears, yet the cursor still starts a new line.
    SchreibeZeile(k, QString());
    EXPECT_TRUE(Zelle().isEmpty());
    EXPECT_EQ(k.Text.TextcursorX, k.Text.Zeichenbreite);
    EXPECT_EQ(k.Text.TextcursorY, 30 + k.Text.Zeilenhoehe);
}

TEST_F(Text, FontSizeMeasuresTheCellAgainButKeepsTheCursor)
{
    SetzeTextcursor(k, 33, 44);
    // Size 17 gives a Courier New font of pixel size 23. The cell is measured again and the cursor
    // position is kept.
    SetzeSchriftgroesse(k, 17);
    const QFont gross = Schriftart(QStringLiteral("Courier New"), 23);
    EXPECT_EQ(flaeche.Schrift.pixelSize(), 23);
    EXPECT_EQ(k.Text.Zeilenhoehe, QFontMetrics(gross).height());
    EXPECT_EQ(k.Text.Zeichenbreite, QFontMetrics(gross).horizontalAdvance(QStringLiteral("T")));
    EXPECT_GT(k.Text.Zeilenhoehe, 13);
    EXPECT_EQ(k.Text.TextcursorX, 33);
    EXPECT_EQ(k.Text.TextcursorY, 44);
}

} // namespace
} // namespace lk::test
