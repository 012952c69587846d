// The core on its own: a scene made from values, a portrait decoded from bytes,
// rows and a probe worked out, with nothing but standard C++ linked.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "errors/Fehler.h"
#include "renderer/Strahlprobe.h"
#include "renderer/Szene.h"

namespace lk {
namespace {

// The values of the default large single picture: the camera approaching at 0.9 c.
Szenenwerte Werte()
{
    Szenenwerte p;
    p.Vergroesserung = 0.3;
    p.Einzelbild = true;
    p.Groesse = Bildgroesse::Gross;
    p.Portraitort = {-70, 0, 0};
    p.Brennweite = 0.025;
    p.Kamerageschwindigkeit = {-0.9, 0, 0};
    return p;
}

Portraitbild Muster()
{
    Portraitbild bild;
    bild.LetzteSpalte = 240;
    bild.LetzteZeile = 180;
    for (int zeile = 0; zeile <= bild.LetzteZeile; ++zeile)
        for (int spalte = 0; spalte <= bild.LetzteSpalte; ++spalte)
            bild.Pixel.push_back(static_cast<std::uint8_t>((zeile * 5 + spalte * 3) % 256));
    return bild;
}

TEST(Kern, SceneFromValuesAloneDrawsThePortraitTheSameEveryTime)
{
    const Portraitbild bild = Muster();
    const Bildlayout layout{800, 578, 13};
    const Szene s = SzeneAus(Werte(), layout, bild);
    EXPECT_EQ(s.Bild.Links, 50);
    EXPECT_EQ(s.Bild.Oben, 6 * 13);
    EXPECT_EQ(s.Bild.Rechts, 750);
    EXPECT_EQ(s.Bild.Unten, 568);
    EXPECT_NEAR(s.Gamma.X, 2.2941573387056, 1e-12);

    const Szenenwerte p = Werte();
    const Bildlage lage = BildBeginnen(s, p, ErsterBildort(s));
    const Bildauftrag auftrag{s, lage, p, bild};
    const int mitte = (s.Bild.Oben + s.Bild.Unten) / 2;
    Zeilenrechner rechner;
    const std::vector<std::uint8_t> zeile(rechner.Faerben(auftrag, mitte).begin(), rechner.Faerben(auftrag, mitte).end());
    const int spalte = (s.Bild.Links + s.Bild.Rechts) / 2;
    const Strahlprobe probe = StrahlProben(auftrag, mitte, spalte);
    EXPECT_EQ(probe.Ziel, Strahlziel::PortraitVorn);
    EXPECT_EQ(probe.Farbe, zeile[static_cast<std::size_t>(spalte - s.Bild.Links)]);

    // Made again from the same values, the scene gives the same row.
    const Szene wieder = SzeneAus(Werte(), layout, bild);
    const Bildlage lage2 = BildBeginnen(wieder, p, ErsterBildort(wieder));
    Zeilenrechner zweiter;
    const auto nochmal = zweiter.Faerben({wieder, lage2, p, bild}, mitte);
    EXPECT_TRUE(std::equal(zeile.begin(), zeile.end(), nochmal.begin(), nochmal.end()));

    // A speed of light is refused by the same function.
    Szenenwerte licht = Werte();
    licht.Kamerageschwindigkeit = {-1, 0, 0};
    EXPECT_THROW(SzeneAus(licht, layout, bild), GleitkommaFehler);
}

// A 3 x 2 BMP with rows of 4 bytes, the bottom row first.
TEST(Kern, PortraitDecodedFromBytesTopRowFirst)
{
    std::vector<std::uint8_t> d(54, 0);
    const auto u32 = [&](std::size_t ort, std::uint32_t w) {
        for (int i = 0; i < 4; ++i)
            d[ort + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(w >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(10, 54);
    u32(14, 40);
    u32(18, 3);
    u32(22, 2);
    d[28] = 8;
    for (const int wert : {10, 11, 12, 0, 200, 201, 202, 0})
        d.push_back(static_cast<std::uint8_t>(wert));
    Portraitbild bild;
    PortraitAusBytes(bild, d, "klein.bmp");
    EXPECT_EQ(bild.LetzteSpalte, 2);
    EXPECT_EQ(bild.LetzteZeile, 1);
    EXPECT_EQ(bild.Pixel, (std::vector<std::uint8_t>{200, 201, 202, 10, 11, 12}));
    d.resize(60);
    EXPECT_THROW(PortraitAusBytes(bild, d, "kurz.bmp"), DateiFehler);
    EXPECT_EQ(bild.LetzteSpalte, 2) << "a refused file keeps the picture";
}

} // namespace
} // namespace lk
