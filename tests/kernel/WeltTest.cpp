/*
 * Tests the mapping from screen pixels to world coordinates. Film sets a 400 x 300 pixel screen
 * rectangle and then a world window 4 wide and 3 high. Each test sets the screen rectangle and the
 * world window, then checks MassstabX/Y and what WeltX/WeltY return. Together the tests show that
 * each scale is the pixel span divided by the world span, that y falls from WeltOben as pixels
 * grow, that a later screen rectangle keeps the scales, and that a zero span raises
 * GleitkommaFehler.
 */
#include <gtest/gtest.h>

#include "errors/Fehler.h"
#include "kernel/Zeichenkern.h"

namespace lk {
namespace {

Weltabbildung Film()
{
    Weltabbildung w;
    SetzeBildschirmfenster(w, 0, 400, 0, 300);
    SetzeWeltfenster(w, -2, 2, -1.5, 1.5);
    return w;
}

TEST(Welt, MapsTheRectanglesOntoEachOther)
{
    const Weltabbildung w = Film();
    // 400 pixels across a width of 4, and 300 across a height of 3, both give 100 pixels per world
    // unit.
    EXPECT_DOUBLE_EQ(w.MassstabX, 100);
    EXPECT_DOUBLE_EQ(w.MassstabY, 100);
    const struct {
        int pixel;
        double x, y;
    } faelle[] = {
        {0, -2, 1.5}, {200, 0, -0.5}, {150, -0.5, 0}, {300, 1, -1.5}, {400, 2, -2.5},
        {-10, -2.1, 1.6}, {310, 1.1, -1.6},  // outside: extrapolated, not clamped
    };
    // Trace for pixel 150: x = −2 + 150 / 100 = −0.5 and y = 1.5 − 150 / 100 = 0.
    for (const auto& fall : faelle) {
        EXPECT_DOUBLE_EQ(WeltX(w, fall.pixel), fall.x) << fall.pixel;
        EXPECT_DOUBLE_EQ(WeltY(w, fall.pixel), fall.y) << fall.pixel;
    }
}

TEST(Welt, ScalesUseExtremePixelsNotPixelCounts)
{
    Weltabbildung w;
    SetzeBildschirmfenster(w, 10, 19, 100, 104);
    SetzeWeltfenster(w, 0, 0.036, -0.01, 0.01);
    // The scale divides the distance between the extreme pixels, 19 − 10 = 9, not the 10 pixels
    // counted, so pixel 19 lands exactly on the right world edge 0.036.
    EXPECT_DOUBLE_EQ(w.MassstabX, 9 / 0.036);
    EXPECT_DOUBLE_EQ(w.MassstabY, 4 / 0.02);
    EXPECT_DOUBLE_EQ(WeltX(w, 19), 0.036);
    EXPECT_DOUBLE_EQ(WeltY(w, 104), -0.01);
}

TEST(Welt, LaterScreenRectangleMovesTheOriginButKeepsTheScales)
{
    Weltabbildung w = Film();
    // Only the pixel origin moves. Pixel 100 now maps to −2, and pixel 300 lies 200 pixels further
    // on at the kept scale of 100, which gives 0.
    SetzeBildschirmfenster(w, 100, 200, 50, 60);
    EXPECT_DOUBLE_EQ(w.MassstabX, 100);
    EXPECT_DOUBLE_EQ(WeltX(w, 100), -2);
    EXPECT_DOUBLE_EQ(WeltX(w, 300), 0);
    EXPECT_DOUBLE_EQ(WeltY(w, 50), 1.5);
    EXPECT_DOUBLE_EQ(WeltY(w, 200), 0);
}

TEST(Welt, EqualWorldBoundsAreADivisionByZeroAndLeaveTheMappingAsItWas)
{
    Weltabbildung w = Film();
    // The reference is a freshly built Film, so the two rejected calls must not have changed any
    // bound or scale.
    EXPECT_THROW(SetzeWeltfenster(w, 1, 1, -1, 1), GleitkommaFehler);
    EXPECT_THROW(SetzeWeltfenster(w, -1, 1, 2, 2), GleitkommaFehler);
    const Weltabbildung vorher = Film();
    EXPECT_EQ(w.WeltLinks, vorher.WeltLinks);
    EXPECT_EQ(w.WeltRechts, vorher.WeltRechts);
    EXPECT_EQ(w.WeltUnten, vorher.WeltUnten);
    EXPECT_EQ(w.WeltOben, vorher.WeltOben);
    EXPECT_EQ(w.MassstabX, vorher.MassstabX);
    EXPECT_EQ(w.MassstabY, vorher.MassstabY);
    EXPECT_DOUBLE_EQ(WeltX(w, 400), 2);
}

TEST(Welt, ScreenRectangleOfNoExtentFailsWhenMapping)
{
    Weltabbildung w;
    SetzeBildschirmfenster(w, 5, 5, 0, 300);
    SetzeWeltfenster(w, -1, 1, -1, 1);
    // A screen width of zero gives a zero x scale, which fails only when WeltX divides by it; the
    // y axis still maps normally.
    EXPECT_THROW(WeltX(w, 5), GleitkommaFehler);
    EXPECT_DOUBLE_EQ(WeltY(w, 150), 0);

    SetzeBildschirmfenster(w, 0, 400, 7, 7);
    SetzeWeltfenster(w, -1, 1, -1, 1);
    EXPECT_DOUBLE_EQ(WeltX(w, 200), 0);
    EXPECT_THROW(WeltY(w, 7), GleitkommaFehler);

    // Never set: both scales are zero.
    EXPECT_THROW(WeltX(Weltabbildung{}, 0), GleitkommaFehler);
}

} // namespace
} // namespace lk
