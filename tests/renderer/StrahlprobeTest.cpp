// The ray probe against the rows: its colour number is the pixel's, everywhere,
// and what it reports of a pixel is what the physics gives there.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "renderer/Strahlprobe.h"
#include "renderer/Testszene.h"

namespace lk {
namespace {

struct Probenfall {
    const char* Name;
    QChar Kamera = u'j';
    QChar Relativ = u'j';
    bool Doppler = false;
    bool Schwarzweiss = false;
    Wert3 V{-0.9, 0, 0};
    Wert3 Ort{-70, 0, 0};
};

class StrahlprobeTest : public test::SzenenTest {
protected:
    void Aufbauen(const Probenfall& fall)
    {
        p.AntwortKamera = fall.Kamera;
        p.AntwortRelativ = fall.Relativ;
        p.Werte.Doppler = fall.Doppler;
        p.Werte.Schwarzweiss = fall.Schwarzweiss;
        p.Werte.Kamerageschwindigkeit = fall.V;
        p.Werte.Portraitgeschwindigkeit = fall.V;
        p.Werte.Portraitort = fall.Ort;
        SzenenTest::Aufbauen();
        lage = Lage();
    }
    Bildauftrag Auftrag() const { return {s, lage, p.Werte, bild}; }

    // The first pixel, row by row, whose probe is such.
    template <typename Bedingung>
    std::optional<Strahlprobe> Erste(const Bedingung& solch) const
    {
        for (int zeile = s.Bild.Oben; zeile <= s.Bild.Unten; ++zeile)
            for (int spalte = s.Bild.Links; spalte <= s.Bild.Rechts; ++spalte)
                if (const Strahlprobe probe = StrahlProben(Auftrag(), zeile, spalte); solch(probe))
                    return probe;
        return std::nullopt;
    }

    Bildlage lage;
};

const Probenfall Faelle[] = {
    {"camera approaching at 0.9 c", u'j', u'j', false, false},
    {"with Doppler shift", u'j', u'j', true, false},
    {"black and white with Doppler", u'j', u'j', true, true, {-0.7, 0.3, 0}},
    {"portrait passing sideways", u'n', u'j', true, false, {0, 0.8, 0}},
    {"portrait behind the camera, its back face showing", u'j', u'j', true, false, {-0.9, 0, 0}, {5, 0, 0}},
    {"classical camera", u'j', u'n', true, true},
    {"classical portrait faster than light", u'n', u'n', true, false, {0, 1.5, 0}},
    {"at rest", u'j', u'j', true, false, {0, 0, 0}},
};

// Every pixel of every scene: the probe's colour number is the row's.
TEST_F(StrahlprobeTest, ColourNumberIsThePixelsEverywhere)
{
    for (const Probenfall& fall : Faelle) {
        SCOPED_TRACE(fall.Name);
        Aufbauen(fall);
        Zeilenrechner rechner;
        int verschieden = 0;
        for (int zeile = s.Bild.Oben; zeile <= s.Bild.Unten; ++zeile) {
            const std::span<const std::uint8_t> reihe = rechner.Faerben(Auftrag(), zeile);
            for (int spalte = s.Bild.Links; spalte <= s.Bild.Rechts; ++spalte)
                verschieden += StrahlProben(Auftrag(), zeile, spalte).Farbe !=
                               reihe[static_cast<std::size_t>(spalte - s.Bild.Links)];
        }
        EXPECT_EQ(verschieden, 0);
    }
}

// The pixels a lesson points at, each with the numbers it should show.
TEST_F(StrahlprobeTest, WhatThePixelsShow)
{
    // Portrait front, camera approaching at 0.9 c: the contracted portrait stands
    // at 70/γ = 30.51 m, but its light left it when it was t = 30.51/(1 − 0.9) = 305 m
    // away: it looks farther away. D = 1/(γ(1 − β)) = 4.36 shifts it to the blue.
    Aufbauen(Faelle[1]);
    const int zeile = (s.Bild.Oben + s.Bild.Unten) / 2, spalte = (s.Bild.Links + s.Bild.Rechts) / 2;
    const Strahlprobe vorn = StrahlProben(Auftrag(), zeile, spalte);
    EXPECT_EQ(vorn.Ziel, Strahlziel::PortraitVorn);
    EXPECT_NEAR(vorn.Treffpunkt.X, -70 * std::sqrt(1 - 0.81), 0.01);
    EXPECT_NEAR(vorn.Lichtweg, 305.1, 0.2);
    EXPECT_NEAR(vorn.LaufzeitNs, 305.1 / 0.299792458, 1);
    EXPECT_NEAR(vorn.Abgangsort.X, -305.1, 0.2);
    // Half a pixel off the axis, and aberration magnifies that about tenfold.
    EXPECT_LT(vorn.Aberration, 5.0);
    ASSERT_TRUE(vorn.Dopplerfaktor && vorn.Wellenlaengenverhaeltnis);
    EXPECT_NEAR(*vorn.Dopplerfaktor, std::sqrt(1 - 0.81) / 0.1, 1e-2);
    EXPECT_NEAR(*vorn.Wellenlaengenverhaeltnis * *vorn.Dopplerfaktor, 1.0, 1e-15);
    // Out of the visible range: every colour shifted below 380 nm is black.
    ASSERT_TRUE(vorn.Ausgesandtwellenlaenge && vorn.Empfangswellenlaenge);
    EXPECT_NEAR(*vorn.Empfangswellenlaenge, *vorn.Ausgesandtwellenlaenge / *vorn.Dopplerfaktor, 1e-9);
    EXPECT_LT(*vorn.Empfangswellenlaenge, 380);
    EXPECT_NE(vorn.Ausgesandt, 0);
    EXPECT_EQ(vorn.Farbe, 0);

    // Floor and sky: the bottom row sees the floor at the portrait's foot, the top row nothing.
    const Strahlprobe boden = StrahlProben(Auftrag(), s.Bild.Unten, spalte);
    EXPECT_EQ(boden.Ziel, Strahlziel::Boden);
    EXPECT_NEAR(boden.Treffpunkt.Z, s.Bodenrechteck.Mitte.Z, 1e-9);
    EXPECT_GT(boden.Lichtweg, 0);
    const Strahlprobe himmel = StrahlProben(Auftrag(), s.Bild.Oben, spalte);
    EXPECT_EQ(himmel.Ziel, Strahlziel::Nichts);
    EXPECT_EQ(himmel.Farbe, 0);
    EXPECT_FALSE(himmel.Dopplerfaktor);

    // Flying away from a portrait behind it at 0.9 c, the camera sees its back face
    // at the picture's edges: aberration turns light from behind by tens of degrees
    // to the front, and the world moved 0.9 t towards +x while the light travelled.
    Aufbauen(Faelle[4]);
    const std::optional<Strahlprobe> hinten =
        Erste([](const Strahlprobe& p) { return p.Ziel == Strahlziel::PortraitHinten; });
    ASSERT_TRUE(hinten);
    EXPECT_GT(hinten->Treffpunkt.X, 0);
    EXPECT_GT(hinten->Aberration, 30);
    EXPECT_NEAR(hinten->Treffpunkt.X - hinten->Abgangsort.X, 0.9 * hinten->Lichtweg, 1e-6);

    // Black and white: the number sent times the brightness factor / 8, then the Doppler shift.
    Aufbauen(Faelle[2]);
    const std::optional<Strahlprobe> gefunden = Erste([](const Strahlprobe& p) {
        return p.Ziel == Strahlziel::PortraitVorn && p.Helligkeitsfaktor && p.Dopplerfaktor;
    });
    ASSERT_TRUE(gefunden);
    const Strahlprobe& grau = *gefunden;
    EXPECT_FALSE(grau.Empfangswellenlaenge);
    const int hell = HelligkeitSkalieren(grau.Ausgesandt, *grau.Helligkeitsfaktor, true);
    EXPECT_EQ(grau.Farbe,
              std::clamp(static_cast<int>(std::nearbyint(hell / *grau.Wellenlaengenverhaeltnis)), 0, 255));
}

// What rests relative to the camera sends its light along the same direction in
// both frames: no aberration, not even the 1e-6° that acos of a dot product
// rounded just below 1 would give.
TEST_F(StrahlprobeTest, NoAberrationForWhatIsAtRest)
{
    Aufbauen(Faelle[7]);
    int getroffen = 0, aberration = 0;
    for (int zeile = s.Bild.Oben; zeile <= s.Bild.Unten; zeile += 7)
        for (int spalte = s.Bild.Links; spalte <= s.Bild.Rechts; spalte += 7) {
            const Strahlprobe p = StrahlProben(Auftrag(), zeile, spalte);
            if (p.Ziel == Strahlziel::Nichts || p.Ziel == Strahlziel::KeinStrahl)
                continue;
            ++getroffen;
            aberration += p.Aberration != 0.0;
        }
    EXPECT_GT(getroffen, 100);
    EXPECT_EQ(aberration, 0);
}

} // namespace
} // namespace lk
