/*
 * Tests the key buffer: keys come out in the order they went in, an empty buffer reads 0, and it
 * holds at most 255 keys. Keys appended to a full buffer are dropped until a read frees a place.
 */
#include <gtest/gtest.h>

#include "kernel/Tastenpuffer.h"

namespace lk {
namespace {

TEST(Tastenpuffer, GivesKeysOldestFirstAndZeroWhenEmpty)
{
    Tastenpuffer puffer;
    EXPECT_FALSE(TasteGedrueckt(puffer));
    EXPECT_EQ(LiesTaste(puffer), 0);
    // Control codes and a non-ASCII character pass through unchanged.
    for (const char16_t code : {u'a', char16_t(5), char16_t(27), char16_t(23), u'\u00e4'})
        TasteAnhaengen(puffer, code);
    EXPECT_TRUE(TasteGedrueckt(puffer));
    for (const char16_t code : {u'a', char16_t(5), char16_t(27), char16_t(23), u'\u00e4'})
        EXPECT_EQ(LiesTaste(puffer), code);
    EXPECT_FALSE(TasteGedrueckt(puffer));
    EXPECT_EQ(LiesTaste(puffer), 0);
}

TEST(Tastenpuffer, DropsKeysBeyond255)
{
    Tastenpuffer puffer;
    // i % 26 cycles through A to Z, so the oldest key is 'A' and the buffer is now full.
    for (int i = 0; i < 255; ++i)
        TasteAnhaengen(puffer, char16_t(u'A' + i % 26));
    // The 256th key is dropped.
    TasteAnhaengen(puffer, 27);
    EXPECT_EQ(puffer.Inhalt.size(), 255);
    EXPECT_FALSE(puffer.Inhalt.contains(QChar(27)));
    // A key read makes room for one more.
    EXPECT_EQ(LiesTaste(puffer), u'A');
    // After one read 254 keys remain, so this one is appended at the end.
    TasteAnhaengen(puffer, 27);
    EXPECT_EQ(puffer.Inhalt.back(), QChar(27));
}

} // namespace
} // namespace lk
