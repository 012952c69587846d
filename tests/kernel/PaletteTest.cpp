/*
 * Tests the Palette. It covers conversion between colour values (red in the low byte) and QRgb,
 * the default and ramp loaders, the named colours in colour and black-and-white, and the reverse
 * lookup from a colour to its lowest number. It also covers how SetzePunkt, LiesPunkt and
 * SetzeFuellung use the palette. Several checks make sure the QRgb cache Rgb matches Farbtabelle
 * after every kind of change. A randomised test holds FarbnummerVon against a plain linear search.
 */
#include <gtest/gtest.h>

#include <random>

#include "KernFixture.h"
#include "kernel/Palette.h"

namespace lk::test {
namespace {

// Entry n of the packed table as QRgb, so it can be compared with qRgb values.
QRgb Eintrag(const Palette& p, int n)
{
    return AlsRgb(p.Farbtabelle[n]);
}

TEST(Palette, ColourValueHoldsRedInTheLowByte)
{
    EXPECT_EQ(AlsRgb(0x0000FFu), qRgb(255, 0, 0));
    EXPECT_EQ(AlsRgb(0xFF0000u), qRgb(0, 0, 255));
    // qRgb(1, 2, 3) packs red 1 into the low byte and blue 3 into the third byte, giving 0x030201.
    EXPECT_EQ(AlsFarbwert(qRgb(1, 2, 3)), 0x030201u);
}

TEST(Palette, DefaultPaletteRepeatsSixteenColoursWithOnePureWhite)
{
    Palette p;
    StandardPalette(p);
    // Entry 4 is red 160, green 28, blue 28, with red in the low byte.
    EXPECT_EQ(p.Farbtabelle[4], 160u + 28u * 256u + 28u * 65536u);
    EXPECT_EQ(Eintrag(p, 13), qRgb(176, 0, 252));
    // 13 + 80 = 93 repeats entry 13, one period of 16 per repeat.
    EXPECT_EQ(Eintrag(p, 13 + 16 * 5), qRgb(176, 0, 252));
    EXPECT_EQ(Eintrag(p, 15), qRgb(255, 255, 255));
    // Numbers 31, 47, ... 255 are the white slot of each later repeat and hold grey 252, not the
    // pure white of 15.
    for (int n = 31; n < 256; n += 16)
        EXPECT_EQ(Eintrag(p, n), qRgb(252, 252, 252)) << n;
    // Bitmap order: blue, green, red, 0.
    EXPECT_EQ(p.QuadTabelle[4], (std::array<std::uint8_t, 4>{28, 28, 160, 0}));
    EXPECT_EQ(p.QuadTabelle[15], (std::array<std::uint8_t, 4>{255, 255, 255, 0}));
    EXPECT_EQ(p.Weiss, 15);
    EXPECT_EQ(p.Schwarz, 0);
    EXPECT_EQ(p.Gelb, 14);
}

TEST(Palette, LoadersResetNamedNumbersAndTextBackground)
{
    Palette p;
    RampenPalette(p);
    EXPECT_EQ(p.Weiss, 63);
    EXPECT_EQ(p.Schwarz, 0);
    EXPECT_EQ(p.Rot, 4);  // the other named numbers keep their values
    EXPECT_EQ(p.Hintergrundfarbe, 63);
    EXPECT_EQ(Eintrag(p, 63), qRgb(255, 255, 255));
    // The ramps hold four times the step: greys 0 to 62 are n·4, with 63 as pure white. Red, green
    // and blue follow at 64, 128 and 192, so 64 + 10 is red 40 and 192 + 1 is blue 4.
    EXPECT_EQ(Eintrag(p, 62), qRgb(248, 248, 248));
    EXPECT_EQ(Eintrag(p, 64 + 10), qRgb(40, 0, 0));
    EXPECT_EQ(Eintrag(p, 128 + 63), qRgb(0, 252, 0));
    EXPECT_EQ(Eintrag(p, 192 + 1), qRgb(0, 0, 4));
    // A non-default background must be reset by the next loader to that loader's white.
    p.Hintergrundfarbe = 3;
    StandardPalette(p);
    EXPECT_EQ(p.Weiss, 15);
    EXPECT_EQ(p.Hintergrundfarbe, 15);
}

TEST(Palette, SurfaceColoursFollowEveryTableChange)
{
    Palette p;
    // True only if every cached QRgb equals the converted table entry.
    const auto imTakt = [&p] {
        for (int n = 0; n < 256; ++n)
            if (p.Rgb[n] != Eintrag(p, n))
                return false;
        return true;
    };
    // Checked even before any loader runs, on a freshly constructed palette.
    EXPECT_TRUE(imTakt());
    RampenPalette(p);
    EXPECT_TRUE(imTakt());
    // Sets one entry from a factor and three components.
    SetzeFarbe(p, 200, 1, 1, 2, 3);
    EXPECT_TRUE(imTakt());
    NamensFarben(p);
    EXPECT_TRUE(imTakt());
}

TEST(Palette, NamedColoursInColourGoToTheNamedNumbersOnly)
{
    Palette p;
    // The bitmap table is copied so that NamensFarben can be shown to leave it alone.
    const auto quad = p.QuadTabelle;
    NamensFarben(p);
    EXPECT_EQ(Eintrag(p, p.Blau), qRgb(0, 0, 255));
    EXPECT_EQ(Eintrag(p, p.Dunkelblau), qRgb(0, 0, 128));
    EXPECT_EQ(Eintrag(p, p.Tuerkis), qRgb(0, 255, 255));
    EXPECT_EQ(Eintrag(p, p.Oliv), qRgb(128, 128, 0));
    EXPECT_EQ(Eintrag(p, p.Weiss), qRgb(255, 255, 255));
    EXPECT_EQ(Eintrag(p, 16 + 1), qRgb(0, 0, 160));  // repeats keep the default colours
    EXPECT_EQ(p.QuadTabelle, quad);                   // the bitmap copy is left alone

    RampenPalette(p);
    NamensFarben(p);
    EXPECT_EQ(Eintrag(p, 63), qRgb(255, 255, 255));
    // 15 keeps its ramp value 15·4 = 60.
    EXPECT_EQ(Eintrag(p, 15), qRgb(60, 60, 60));  // 15 is a grey step, not a named number now
}

TEST(Palette, NamedColoursInBlackAndWhiteUseFixedNumbers)
{
    Palette p;
    RampenPalette(p);
    // Black-and-white mode: numbers 0 to 14 become black and 15 white, whatever the named numbers
    // hold.
    p.Farbig = false;
    NamensFarben(p);
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(Eintrag(p, n), qRgb(0, 0, 0)) << n;
    EXPECT_EQ(Eintrag(p, 15), qRgb(255, 255, 255));
    EXPECT_EQ(Eintrag(p, 63), qRgb(255, 255, 255));  // untouched although Weiss is 63
    EXPECT_EQ(Eintrag(p, 16), qRgb(64, 64, 64));
    // 63 is white too, but 15 is the lower match.
    EXPECT_EQ(FarbnummerVon(p, qRgb(255, 255, 255)), 15);
}

// Invariant: the reverse lookup gives exactly what a linear search of
// Farbtabelle gives, the lowest matching number or 255, for any palette.
TEST(Palette, ReverseLookupEqualsLinearSearch)
{
    // Reference result: the lowest matching number, or 255 when nothing matches.
    const auto linear = [](const Palette& p, QRgb farbe) {
        for (int n = 0; n < 256; ++n)
            if (AlsRgb(p.Farbtabelle[n]) == farbe)
                return n;
        return 255;
    };
    std::mt19937 zufall(20240611);
    Palette p;
    for (int runde = 0; runde < 300; ++runde) {
        // Small component ranges give many repeated colours; wide ones few.
        const int stufen = runde % 3 == 0 ? 3 : runde % 3 == 1 ? 16 : 256;
        std::uniform_int_distribution<int> komponente(0, stufen - 1);
        const int faktor = 256 / stufen;
        std::uniform_int_distribution<int> nummer(0, 255);
        // Every fifth round starts from the default palette and the round after from the ramp.
        // Other rounds pile their changes onto the previous palette.
        switch (runde % 5) {
        case 0: StandardPalette(p); break;
        case 1: RampenPalette(p); break;
        default: break;
        }
        // Rewrites between 40 and 239 randomly chosen entries, often the same number more than
        // once.
        for (int i = 0; i < 40 + runde % 200; ++i)
            SetzeFarbe(p, nummer(zufall), faktor, komponente(zufall), komponente(zufall), komponente(zufall));
        // Every seventh round applies the named colours, in colour on even rounds and
        // black-and-white on odd ones.
        if (runde % 7 == 0) {
            p.Farbig = runde % 2 == 0;
            NamensFarben(p);
        }
        // First every colour in the table, then random colours, which may be missing and must give
        // 255.
        for (int n = 0; n < 256; ++n)
            ASSERT_EQ(FarbnummerVon(p, p.Rgb[n]), linear(p, p.Rgb[n])) << "round " << runde << " entry " << n;
        for (int i = 0; i < 256; ++i) {
            const QRgb farbe = qRgb(komponente(zufall) * faktor, komponente(zufall) * faktor,
                                    komponente(zufall) * faktor);
            ASSERT_EQ(FarbnummerVon(p, farbe), linear(p, farbe)) << "round " << runde;
        }
    }
}

using PalettenFlaeche = KernFixture;

TEST_F(PalettenFlaeche, ColourNumbersAreClampedBySetzePunktOnly)
{
    RampenPalette(k.Farben);
    // Out-of-range numbers are clamped on writing, so 300 stores entry 255 and -5 stores entry 0.
    SetzePunkt(k, 1, 1, 300);
    SetzePunkt(k, 2, 1, -5);
    EXPECT_EQ(LiesPunkt(k, 1, 1), 255);
    EXPECT_EQ(LiesPunkt(k, 2, 1), 0);
}

TEST_F(PalettenFlaeche, RampPixelsReadBackAsLowestNumberOfTheirColour)
{
    RampenPalette(k.Farben);
    const struct {
        int gesetzt, gelesen;
    } faelle[] = {{64, 0}, {128, 0}, {192, 0}, {63, 63}, {127, 127}, {191, 191}, {255, 255}, {1, 1}, {100, 100}};
    int x = 0;
    for (const auto& fall : faelle) {
        SetzePunkt(k, x, 0, fall.gesetzt);
        EXPECT_EQ(LiesPunkt(k, x, 0), fall.gelesen) << fall.gesetzt;
        ++x;
    }
}

TEST_F(PalettenFlaeche, DefaultRepeatsReadBackAsTheirFirstNumber)
{
    SetzePunkt(k, 0, 0, 255);
    SetzePunkt(k, 1, 0, 15 + 16);
    SetzePunkt(k, 2, 0, 4 + 32);
    // 255 = 15 + 240 holds grey 252, which first occurs at 31.
    EXPECT_EQ(LiesPunkt(k, 0, 0), 31);  // 252 grey; pure white 15 is another colour
    EXPECT_EQ(LiesPunkt(k, 1, 0), 31);
    EXPECT_EQ(LiesPunkt(k, 2, 0), 4);
}

TEST_F(PalettenFlaeche, ForeignColoursReadBackAs255)
{
    flaeche.Bild.setPixel(5, 5, qRgb(1, 2, 3));
    EXPECT_EQ(LiesPunkt(k, 5, 5), 255);
    // The alpha byte of a pixel does not matter.
    flaeche.Bild.setPixel(6, 5, qRgba(160, 28, 28, 0));
    EXPECT_EQ(LiesPunkt(k, 6, 5), 4);
}

TEST_F(PalettenFlaeche, FillColourFromBrightness)
{
    const Palette& p = k.Farben;
    // The expected fill is each component of colour n times helligkeit·1.15/255, for example 100
    // gives 255·115/255 = 115. Results are rounded half to even, capped at 255 and floored at 0.
    // The border is invisible exactly when the border number equals the fill number.
    constexpr Stiftstil Durch = Stiftstil::Durchgezogen, Ohne = Stiftstil::Unsichtbar;
    const struct {
        int helligkeit, n, rand;
        QRgb fuellung;
        Stiftstil randstil;
    } faelle[] = {
        {255, p.Weiss, p.Rot, qRgb(255, 255, 255), Durch},
        {255, p.Weiss, p.Weiss, qRgb(255, 255, 255), Ohne},
        {100, p.Weiss, p.Weiss, qRgb(115, 115, 115), Ohne},
        {222, p.Weiss, p.Rot, qRgb(255, 255, 255), Durch},  // 255.3 is cut to 255
        {221, p.Weiss, p.Rot, qRgb(254, 254, 254), Durch},  // 254.15
        {10, p.Weiss, p.Rot, qRgb(12, 12, 12), Durch},      // 11.5: ties go to the even neighbour
        {30, p.Weiss, p.Rot, qRgb(34, 34, 34), Durch},      // 34.5
        {100, p.Rot, p.Schwarz, qRgb(72, 13, 13), Durch},   // 160·115/255 = 72.2, 28·115/255 = 12.6
        {0, p.Gelb, p.Gelb, qRgb(0, 0, 0), Ohne},
        {-20, p.Gelb, p.Gelb, qRgb(0, 0, 0), Ohne},
    };
    for (const auto& fall : faelle) {
        SetzeFuellung(k, fall.helligkeit, fall.n, fall.rand);
        EXPECT_EQ(AlsRgb(p.Fuellfarbe), fall.fuellung) << fall.helligkeit << " " << fall.n;
        // The top byte of the fill colour must stay clear.
        EXPECT_EQ(p.Fuellfarbe >> 24, 0u);
        EXPECT_EQ(p.Randstil, fall.randstil);
        EXPECT_EQ(p.Randfarbe, fall.rand);
    }
}

} // namespace
} // namespace lk::test
