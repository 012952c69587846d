/*
 * Tests the export of a rectangle of the kernel's drawing surface as a GIF file by reading the
 * file back with giflib. The fixture's kernel draws, BildAlsGif writes the file, and Lies opens
 * and fully decodes it. The first test compares the screen size, the global colour table and every
 * raster index against the palette and LiesPunkt. The second test checks that a failed write
 * throws DateiFehler naming the encoded file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <gif_lib.h>
#include <memory>

#include "KernFixture.h"
#include "kernel/BildAlsGif.h"
#include "kernel/Dateien.h"

namespace lk::test {
namespace {

// Deleter for GifDatei: DGifCloseFile frees the decoder's state, and the error code it reports is
// ignored.
struct GifZu {
    void operator()(GifFileType* gif) const
    {
        int fehler = 0;
        DGifCloseFile(gif, &fehler);
    }
};
using GifDatei = std::unique_ptr<GifFileType, GifZu>;

// Opens through Dateiname, so the test's non-ASCII name reaches the file system encoded. Returns
// null if opening fails. If only decoding fails, it still returns the handle, so the failure shows
// through ADD_FAILURE and not through the caller's ASSERT_TRUE.
GifDatei Lies(const QString& name)
{
    int fehler = 0;
    GifDatei gif(DGifOpenFileName(Dateiname(name).c_str(), &fehler));
    if (!gif)
        ADD_FAILURE() << "cannot open " << name.toStdString() << ": " << GifErrorString(fehler);
    else if (DGifSlurp(gif.get()) != GIF_OK)
        ADD_FAILURE() << "cannot decode " << name.toStdString() << ": " << GifErrorString(gif->Error);
    return gif;
}

using GifExport = KernFixture;

TEST_F(GifExport, RectangleReadsBackWithThePaletteAsColourTable)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Ramp colours with repeats of black and a foreign colour, so LiesPunkt's choice shows.
    RampenPalette(k.Farben);
    for (int y = 0; y < Hoehe; ++y)
        for (int x = 0; x < Breite; ++x)
            SetzePunkt(k, x, y, (x * 7 + y * 13) % 256);
    // Bounds are inclusive: 149 - 10 + 1 = 140 columns by 109 - 5 + 1 = 105 rows.
    const int links = 10, oben = 5, rechts = 149, unten = 109;
    // A colour that is not in the palette, inside the rectangle; it must come out as index 255.
    flaeche.Bild.setPixel(20, 15, qRgb(1, 2, 3));
    // In the ramp palette 64 is black like 0, so the file's first pixel must hold the lower
    // number.
    SetzePunkt(k, links, oben, 64);
    const QString name = ordner.filePath(QStringLiteral("Bild\u00e4.gif"));

    BildAlsGif(k, name, links, oben, rechts, unten);

    const GifDatei gif = Lies(name);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 1);
    EXPECT_EQ(gif->SWidth, rechts - links + 1);
    EXPECT_EQ(gif->SHeight, unten - oben + 1);
    ASSERT_NE(gif->SColorMap, nullptr);
    ASSERT_EQ(gif->SColorMap->ColorCount, 256);
    // QuadTabelle stores blue, green, red, 0, so its indices run opposite to the file's RGB
    // entries.
    for (int n = 0; n < 256; ++n) {
        const GifColorType& farbe = gif->SColorMap->Colors[n];
        const auto& quad = k.Farben.QuadTabelle[n];
        ASSERT_EQ(farbe.Red, quad[2]) << n;
        ASSERT_EQ(farbe.Green, quad[1]) << n;
        ASSERT_EQ(farbe.Blue, quad[0]) << n;
    }
    const SavedImage& bild = gif->SavedImages[0];
    ASSERT_EQ(bild.ImageDesc.Width, rechts - links + 1);
    ASSERT_EQ(bild.ImageDesc.Height, unten - oben + 1);
    // RasterBits is row-major with the rectangle's top-left corner at offset 0.
    for (int y = oben; y <= unten; ++y)
        for (int x = links; x <= rechts; ++x)
            ASSERT_EQ(bild.RasterBits[(y - oben) * bild.ImageDesc.Width + (x - links)], LiesPunkt(k, x, y))
                << x << "," << y;
    // Pixel (20, 15) lies at row 15 - 5 = 10, column 20 - 10 = 10 of the raster.
    EXPECT_EQ(bild.RasterBits[(15 - oben) * bild.ImageDesc.Width + (20 - links)], 255);
    EXPECT_EQ(bild.RasterBits[0], 0);  // drawn as 64, black, which is 0 first
}

TEST_F(GifExport, UnwritableFileNamesTheFile)
{
    // The directory does not exist, so creating the file must fail.
    const QString name = QStringLiteral("/nonexistent-dir-4711/x.gif");
    try {
        BildAlsGif(k, name, 0, 0, 9, 9);
        FAIL() << "no error";
    } catch (const DateiFehler& fehler) {
        EXPECT_EQ(fehler.Datei(), Dateiname(name));
    }
}

} // namespace
} // namespace lk::test
