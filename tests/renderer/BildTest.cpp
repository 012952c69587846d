#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "errors/Fehler.h"
#include "renderer/Testszene.h"

namespace lk {
namespace {

using BildTest = test::SzenenTest;

// The full window of a client area 132 x 46 with text 2 pixels high: columns
// 50..82, rows 12..36, a film 36 mm by 27.3 mm with its centre on pixel (66, 24).
class KleinesBildTest : public test::SzenenTest {
protected:
    void Zeichnen()
    {
        p.AntwortGross = u'j';
        k.Text.Zeilenhoehe = 2;
        Aufbauen(132, 46);
        ASSERT_EQ(s.Bild.Links, 50);
        ASSERT_EQ(s.Bild.Rechts, 82);
        ASSERT_EQ(s.Bild.Oben, 12);
        ASSERT_EQ(s.Bild.Unten, 36);
        BildBerechnen(s, p.Werte, ErsterBildort(s), k, bild);
    }
};

TEST_F(KleinesBildTest, RelativisticCameraSeesPortraitSkyMarkerLineAndCameraPatch)
{
    // Camera at −0.9 along x, portrait 12 x 9 entered at x = −7.29: it stands at
    // −7.29 / 2.2942 = −3.1776, the floor 4.5 below the camera.
    p.Werte.Vergroesserung = 0.05;
    p.Werte.Portraitort = {-7.29, 0, 0};
    Zeichnen();

    // Centre: n = (1, 0, 0) stays (1, 0, 0) in the world's frame (n − u along x) and meets
    // the front face at its centre, inside the flat block of 200: 0.245 * 200 = 49.
    EXPECT_EQ(LiesPunkt(k, 66, 24), 49);
    // Top left: n = (0.742, 0.534, −0.405) becomes (−0.229, 0.776, −0.588): light going down
    // and away from the portrait came from the sky.
    EXPECT_EQ(LiesPunkt(k, 50, 12), 0);
    // Pixel (60, 26): n = (0.962, 0.260, 0.087) becomes (0.220, 0.924, 0.311) and meets the
    // floor at (−3.1773, −13.365), beside the portrait and within 0.1 of its x: the white line.
    EXPECT_EQ(LiesPunkt(k, 60, 26), 63);
    // Its neighbours meet the floor at x = −2.617 and −3.657: squares, not the line.
    EXPECT_NE(LiesPunkt(k, 59, 26), 63);
    EXPECT_NE(LiesPunkt(k, 61, 26), 63);
    // Bottom centre: n = (0.878, 0, 0.479) becomes (−0.046, 0, 0.999), nearly straight up from
    // (0.208, 0, −4.5), inside the black patch under the camera (|x| < 0.654, |y| < 1.5).
    EXPECT_EQ(LiesPunkt(k, 66, 36), 0);
}

TEST_F(KleinesBildTest, ClassicalCameraAtRestSeesPortraitSkyAndFloorSquares)
{
    // Nothing moves: a plain pinhole picture of the 72 x 54 portrait at x = −70 on a floor at −27.
    p.AntwortRelativ = u'n';
    p.AntwortKamera = u'n';
    p.Werte.Portraitgeschwindigkeit = {0, 0, 0};
    Zeichnen();

    EXPECT_EQ(LiesPunkt(k, 66, 24), 49);
    // Top left: the ray meets the portrait's plane at y = −50.4, beside the portrait, and goes up.
    EXPECT_EQ(LiesPunkt(k, 50, 12), 0);
    // Bottom row, film y −0.013636: the floor at x = −27 * 0.025 / 0.013636 = −49.5, in front of
    // the portrait, so i = |(−49.5 − 100000) / 20| = 5002. Column 54 (film x −0.0135) meets it at
    // y = −26.73, j = 5001: Karofarbe; column 58 (film x −0.009) at y = −17.82, j = 5000: Bodenfarbe.
    EXPECT_EQ(LiesPunkt(k, 54, 36), 100);
    EXPECT_EQ(LiesPunkt(k, 58, 36), 110);
}

// Rows worked out on several threads, in blocks taken in turn, are the rows one
// calculator works out one after the other, whatever the number of threads.
TEST_F(BildTest, RowsOnSeveralThreadsAreTheRowsOfOneCalculator)
{
    p.AntwortGross = u'j';
    Aufbauen();
    const Bildlage lage = Lage();
    const Bildauftrag auftrag{s, lage, p.Werte, bild};
    const auto breite = static_cast<std::size_t>(s.Bild.Rechts - s.Bild.Links + 1);
    const int von = s.Bild.Oben + 3;  // not a multiple of the block size from the top
    std::vector<std::uint8_t> einzeln(static_cast<std::size_t>(s.Bild.Unten + 1 - von) * breite);
    Zeilenrechner rechner;
    for (int zeile = von; zeile <= s.Bild.Unten; ++zeile)
        rechner.Faerben(auftrag, zeile,
                        std::span(einzeln).subspan(static_cast<std::size_t>(zeile - von) * breite, breite));
    for (const int threads : {1, 2, 3})
        EXPECT_EQ(ZeilenRechnen(auftrag, von, s.Bild.Unten + 1, threads), einzeln) << threads;
}

// The Lorentz factor of the relative speed is the scene's, worked out once: a
// speed of light is refused there, before any row, even with every component
// below it.
TEST_F(BildTest, ARelativeSpeedOfLightIsRefusedBeforeAnyRow)
{
    Aufbauen();
    EXPECT_DOUBLE_EQ(s.Relativgamma, 1.0 / std::sqrt(1.0 - 0.81));
    p.Werte.Kamerageschwindigkeit = {-0.8, 0.8, 0};
    EXPECT_THROW(Aufbauen(), GleitkommaFehler);
}

} // namespace
} // namespace lk
