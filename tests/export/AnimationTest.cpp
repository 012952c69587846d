/*
 * Checks the animated GIF writer end to end. Each parameterised Folge of synthetic frames is
 * written through AnimationSchreiben and read back with LiesAnimation. The header, colour table,
 * loop flag, per-frame delay, the rectangle each frame covers and every pixel must then match.
 * Frames come from a deterministic hash noise and a gradient, so each run builds the same bytes.
 * Further tests pin the rounding from milliseconds to hundredths and the refused sizes and delays.
 * They also check that a writer which fails, is dropped or has no frames leaves an older file
 * untouched and nothing else in the temporary directory.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "export/Animation.h"
#include "errors/Fehler.h"
#include "support/Animationsleser.h"
#include "support/Tempordner.h"

namespace {

namespace fs = std::filesystem;
using lk::gif::Animationsschreiber;
using lk::gif::Bildfolge;
using lk::test::Bild;
using lk::test::Gelesen;
using lk::test::LiesAnimation;
using lk::test::Rechteck;

// ---------------------------------------------------------------------------
// Frames

std::uint8_t Rauschen(int x, int y, int saat)
{
    // Mixes coordinates and seed with multiplies, xors and shifts so neighbouring pixels get
    // unrelated values. The same (x, y, saat) always yields the same byte, which lets a frame be
    // rebuilt for comparison.
    auto h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u ^
             static_cast<std::uint32_t>(saat) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Keeps the top 8 bits of the 32-bit hash as the colour number.
    return static_cast<std::uint8_t>(h >> 24);
}

// A gradient like a floor, colour numbers all over the table.
Bild Verlauf(int breite, int hoehe)
{
    Bild b(static_cast<std::size_t>(breite) * hoehe);
    // Row-major, index y * breite + x; pixel (10, 5) gets 10 / 3 + 5 / 2 = 3 + 2 = 5, and on large
    // frames the sum wraps when cast to 8 bits.
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            b[static_cast<std::size_t>(y * breite + x)] = static_cast<std::uint8_t>(x / 3 + y / 2);
    return b;
}

// Same row-major index as the builders; callers keep x below breite and y below the frame's
// height.
void Setze(Bild& b, int breite, int x, int y, std::uint8_t n) { b[static_cast<std::size_t>(y * breite + x)] = n; }

// A noisy square of seite pixels with its top-left corner at (x0, y0).
Bild MitQuadrat(Bild b, int breite, int x0, int y0, int seite)
{
    // b is taken by value, so the frame passed in stays as it was. The square always uses seed 1,
    // so two squares at the same spot give identical pixels.
    for (int y = y0; y < y0 + seite; ++y)
        for (int x = x0; x < x0 + seite; ++x)
            Setze(b, breite, x, y, Rauschen(x, y, 1));
    return b;
}

// Equal seeds give equal frames, which the repeated noise frame of UnchangedThenNew relies on.
Bild Verrauscht(int breite, int hoehe, int saat)
{
    Bild b(static_cast<std::size_t>(breite) * hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            Setze(b, breite, x, y, Rauschen(x, y, saat));
    return b;
}

// Entry i is (i, 255 - i, i * 7 mod 256). The red byte alone differs for every i, so a table
// written in the wrong order cannot compare equal.
lk::gif::Farbtabelle Farben()
{
    lk::gif::Farbtabelle f{};
    for (int i = 0; i < 256; ++i) {
        f[static_cast<std::size_t>(3 * i)] = static_cast<std::uint8_t>(i);
        f[static_cast<std::size_t>(3 * i + 1)] = static_cast<std::uint8_t>(255 - i);
        f[static_cast<std::size_t>(3 * i + 2)] = static_cast<std::uint8_t>(i * 7);
    }
    return f;
}

// ---------------------------------------------------------------------------

class Animation : public ::testing::Test {
protected:
    // Used to show that no temporary or partial entry is left beside the written file.
    std::vector<std::string> Eintraege() const { return tempordner.Eintraege(); }

    std::string Datei(const char* name) const { return (ordner / name).string(); }

    // Declared before ordner: members are initialised in declaration order, and ordner binds to
    // the path this object holds.
    lk::test::Tempordner tempordner{"lk-animation"};
    const fs::path& ordner = tempordner.Pfad();
};

// One parameter case: the frames of an animation and, for each frame, the rectangle {left, top,
// width, height} the writer must emit for it.
struct Folge {
    const char* Name;
    int Breite, Hoehe;
    std::vector<Bild> Bilder;
    std::vector<Rechteck> Lagen;  // what each frame must write
};

// Lets gtest print a case by its name instead of dumping all its frames.
void PrintTo(const Folge& f, std::ostream* os) { *os << f.Name; }

// Every derived frame copies boden and changes single pixels. The expected rectangle is therefore
// the bounding box of the pixels that differ from the previous frame, and the first frame always
// covers the whole screen.
std::vector<Folge> Folgen()
{
    const Bild boden = Verlauf(96, 64);
    Bild randspalten = boden;
    // randspalten differs from boden at (95, 3), (0, 9) and (95, 41). The box spans x 0..95 and y
    // 3..41, i.e. {0, 3, 96, 39}, and switching back to boden gives the same box.
    Setze(randspalten, 96, 95, 3, 0);
    Setze(randspalten, 96, 0, 9, 0);
    Setze(randspalten, 96, 95, 41, 0);
    Bild ecken = boden;
    // Opposite corners change, so the box of ecken is the whole 96 x 64 screen.
    Setze(ecken, 96, 0, 0, 1);
    Setze(ecken, 96, 95, 63, 1);
    Bild letzteSpalte = boden;
    // Against boden only (95, 20) and (95, 22) differ, giving {95, 20, 1, 3}. Against ecken the
    // two corners change back as well, so the box is whole again.
    Setze(letzteSpalte, 96, 95, 20, 0);
    Setze(letzteSpalte, 96, 95, 22, 0);
    // In MovingSquare the squares at (10, 5) and (16, 9), each 12 wide, span x 10..27 and y 5..20,
    // giving {10, 5, 18, 16}. The next pair shifts that box by (6, 4).
    return {
        // A square moving right and down over a floor: only the squares' union changes.
        {"MovingSquare", 96, 64,
         {MitQuadrat(boden, 96, 10, 5, 12), MitQuadrat(boden, 96, 16, 9, 12), MitQuadrat(boden, 96, 22, 13, 12)},
         {{0, 0, 96, 64}, {10, 5, 18, 16}, {16, 9, 18, 16}}},
        // The same frame again keeps its delay with a single pixel; a frame that changes everywhere is written whole.
        {"UnchangedThenNew", 96, 64,
         {boden, boden, Verrauscht(96, 64, 3), Verrauscht(96, 64, 3)},
         {{0, 0, 96, 64}, {0, 0, 1, 1}, {0, 0, 96, 64}, {0, 0, 1, 1}}},
        // Changes at the edges of the screen: the rectangle reaches them exactly.
        {"Edges", 96, 64,
         {boden, randspalten, boden, ecken, letzteSpalte},
         {{0, 0, 96, 64}, {0, 3, 96, 39}, {0, 3, 96, 39}, {0, 0, 96, 64}, {0, 0, 96, 64}}},
        {"LastColumnOnly", 96, 64, {boden, letzteSpalte}, {{0, 0, 96, 64}, {95, 20, 1, 3}}},
        // The largest frames, noise that fills the code table again and again.
        {"Largest", 1280, 1024,
         {Verrauscht(1280, 1024, 5), MitQuadrat(Verrauscht(1280, 1024, 5), 1280, 1200, 1000, 24)},
         {{0, 0, 1280, 1024}, {1200, 1000, 24, 24}}},
        {"OnePixel", 1, 1, {Bild{7}, Bild{7}, Bild{9}}, {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}},
        // Frames larger than a screen in both directions: the single-picture writer's size rule.
        {"Larger1400x1100", 1400, 1100,
         {Verlauf(1400, 1100), MitQuadrat(Verlauf(1400, 1100), 1400, 1370, 1080, 20)},
         {{0, 0, 1400, 1100}, {1370, 1080, 20, 20}}},
    };
}

// Runs the fixture once for each Folge returned by Folgen().
class AnimationFolge : public Animation, public ::testing::WithParamInterface<Folge> {};

TEST_P(AnimationFolge, GiflibShowsEveryFrameWithItsDelayInALoop)
{
    const Folge& f = GetParam();
    // 120 ms becomes 12 hundredths in each frame's delay.
    Bildfolge folge{Farben(), f.Breite, f.Hoehe, f.Bilder};
    lk::gif::AnimationSchreiben(Datei("film.gif"), folge, 120);

    const Gelesen g = LiesAnimation(ordner / "film.gif");
    EXPECT_EQ(g.Kennung, "GIF89a");
    EXPECT_EQ(g.Breite, f.Breite);
    EXPECT_EQ(g.Hoehe, f.Hoehe);
    EXPECT_EQ(g.Farben, folge.Farben);
    EXPECT_TRUE(g.Endlos);
    // ASSERT rather than EXPECT: the loop below indexes g.Bilder by the source frame count.
    ASSERT_EQ(g.Bilder.size(), f.Bilder.size());
    EXPECT_EQ(g.Verzoegerungen, std::vector<int>(f.Bilder.size(), 12));
    EXPECT_EQ(g.Lagen, f.Lagen);
    for (std::size_t i = 0; i < f.Bilder.size(); ++i) {
        // mismatch finds the first differing colour number, so a failure names a single pixel
        // index instead of dumping whole frames.
        const auto abweichung = std::mismatch(g.Bilder[i].begin(), g.Bilder[i].end(), f.Bilder[i].begin());
        EXPECT_TRUE(abweichung.first == g.Bilder[i].end())
            << "frame " << i << " differs at pixel " << (abweichung.first - g.Bilder[i].begin());
    }
    // Only the finished file may remain; a leftover temporary entry would show here.
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"film.gif"});
}

// Each instance is reported under its case name, such as Edges.
INSTANTIATE_TEST_SUITE_P(Folgen, AnimationFolge, ::testing::ValuesIn(Folgen()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Hundertstel, MillisecondsRoundToTheNearestHundredthHalvesUp)
{
    // Pairs of milliseconds and expected hundredths. 4 rounds down to 0, 5 up to 1 and 105 up to
    // 11. 655354 is 65535.4 hundredths, rounded to 65535, the largest value the 16-bit delay field
    // holds.
    const std::pair<int, int> faelle[] = {{0, 0}, {4, 0}, {5, 1}, {100, 10}, {104, 10}, {105, 11}, {655354, 65535}};
    for (const auto& [ms, hundertstel] : faelle)
        EXPECT_EQ(lk::gif::Hundertstel(ms), hundertstel) << ms;
}

TEST_F(Animation, TheDelayReachesTheFileRounded)
{
    // Two frames of 2 x 1, enough to carry two delays.
    Bildfolge folge{Farben(), 2, 1, {Bild{1, 2}, Bild{2, 1}}};
    lk::gif::AnimationSchreiben(Datei("film.gif"), folge, 655354);
    EXPECT_EQ(LiesAnimation(ordner / "film.gif").Verzoegerungen, (std::vector<int>{65535, 65535}));
    // Writing the same path again replaces the first file; 4 ms rounds to a delay of 0.
    lk::gif::AnimationSchreiben(Datei("film.gif"), folge, 4);
    EXPECT_EQ(LiesAnimation(ordner / "film.gif").Verzoegerungen, (std::vector<int>{0, 0}));
}

// Each constructor call must throw std::invalid_argument naming the rule broken. For example,
// 655355 ms would round to 65536 hundredths, one past the field.
TEST_F(Animation, RefusedSizesAndDelaysTouchNoFile)
{
    struct Fall {
        int Breite, Hoehe, Verzoegerung;
        const char* Grund;
    };
    const Fall faelle[] = {{0, 10, 100, "width 0 lies outside 1..65535"},
                           {10, 0, 100, "height 0 lies outside 1..65535"},
                           {65536, 10, 100, "width 65536 lies outside 1..65535"},
                           {10, 65536, 100, "height 65536 lies outside 1..65535"},
                           {10, 10, -1, "delay -1 ms"},
                           {10, 10, 655355, "delay 655355 ms"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Breite << "x" << f.Hoehe << " " << f.Verzoegerung);
        try {
            // A temporary: if it does not throw, it is destroyed at once without frames.
            Animationsschreiber(Datei("film.gif"), Farben(), f.Breite, f.Hoehe, f.Verzoegerung);
            ADD_FAILURE() << "no std::invalid_argument";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(f.Grund), std::string::npos) << e.what();
        }
    }
    // Refusals happen before any file or temporary entry is created.
    EXPECT_TRUE(Eintraege().empty());
}

// A failure after some frames, a writer given up, or one without frames: the
// older file stays as it was and nothing else is left.
TEST_F(Animation, UnfinishedWriterLeavesTheOlderFileAlone)
{
    const std::string name = Datei("film.gif");
    // Known text that every case below must leave intact.
    std::ofstream(name) << "older animation";
    {
        // A 4 x 2 frame holds 8 colour numbers. The 9-number frame is refused after one good
        // frame, and this writer then goes out of scope unfinished.
        Animationsschreiber schreiber(name, Farben(), 4, 2, 100);
        schreiber.BildAnhaengen(Bild(8, 1));
        EXPECT_THROW(schreiber.BildAnhaengen(Bild(9, 1)), std::invalid_argument);
    }
    { Animationsschreiber(name, Farben(), 4, 2, 100).BildAnhaengen(Bild(8, 1)); }
    {
        // A writer without any frame refuses to finish.
        Animationsschreiber schreiber(name, Farben(), 4, 2, 100);
        EXPECT_THROW(schreiber.Abschliessen(), std::invalid_argument);
    }
    // None of the three writers replaced the file or left anything beside it.
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"film.gif"});
    std::ifstream ein(name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), "older animation");
}

} // namespace
