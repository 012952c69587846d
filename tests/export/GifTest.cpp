/*
 * Tests the single-picture GIF writer Bildschreiber by building pictures row by row from pixel
 * functions and comparing the files byte for byte. A ReferenceEncoder codes the same picture one
 * bit at a time to give the expected output. ReadCodes and SubBlockLengths take the written LZW
 * stream apart to check code widths, clear codes and sub-block framing, and giflib decodes each
 * file to confirm pixels and colour table. Further tests check what refused rectangles, sizes and
 * rows, or a pixel source that throws, leave behind. An older file must keep its bytes and
 * permissions, with nothing else left in the directory.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/Gif.h"
#include "errors/Fehler.h"
#include "support/Giflib.h"
#include "support/Tempordner.h"

namespace {

namespace fs = std::filesystem;
using lk::gif::Bildschreiber;
using lk::gif::Farbtabelle;

// Colour number of pixel (x, y).
using Pixelquelle = std::function<std::uint8_t(int x, int y)>;

// ---------------------------------------------------------------------------
// Pictures

std::uint32_t Mix(int x, int y)
{
    // Deterministic hash of (x, y): the same coordinates always give the same 32-bit value, so a
    // picture can be regenerated for comparison at any time.
    auto h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Noise keeps the top byte of the hash.
std::uint8_t Noise(int x, int y) { return static_cast<std::uint8_t>(Mix(x, y) >> 24); }
// Adding 1000 keeps negative coordinates dividing to non-negative values. (-40, -30) gives 960 / 5
// + 970 / 7 = 192 + 138 = 330, cast to 74.
std::uint8_t Gradient(int x, int y) { return static_cast<std::uint8_t>((x + 1000) / 5 + (y + 1000) / 7); }
// A gradient with sparse noise, like a rendered frame.
std::uint8_t Frame(int x, int y) { return Mix(x, y) % 16 == 0 ? Noise(x, y) : Gradient(x, y); }

// Entry i is (i, 255 - i, i * 7 mod 256); the red byte alone differs for every i, so all 256
// entries are distinct.
Farbtabelle DistinctColours()
{
    Farbtabelle f{};
    for (int i = 0; i < 256; ++i) {
        f[3 * i] = static_cast<std::uint8_t>(i);
        f[3 * i + 1] = static_cast<std::uint8_t>(255 - i);
        f[3 * i + 2] = static_cast<std::uint8_t>(i * 7);
    }
    return f;
}

// A source rectangle with inclusive corners and the size it must be written with. Gradients spans
// -40..599 by -30..449, so it is written as 640 x 480.
struct Picture {
    const char* Name;
    int Links, Oben, Rechts, Unten;
    // A plain function pointer, so Pictures can be a constant array of aggregates.
    std::uint8_t (*Source)(int x, int y);
    int Width, Height; // as written
};

// Lets gtest name a parameter by its picture name.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.Name; }

std::uint8_t OneColour(int, int) { return 37; }

// Noise stores all codes 258..4095 many times over, so the coder clears its table repeatedly.
const Picture Pictures[] = {
    {"OneColour", 0, 0, 199, 149, OneColour, 200, 150},
    {"Noise", 10, 20, 309, 219, Noise, 300, 200},
    {"Gradients", -40, -30, 599, 449, Gradient, 640, 480},
    {"Width1", 7, 0, 7, 499, Noise, 1, 500},
    {"Width1280", 0, 0, 1279, 63, Frame, 1280, 64},
    {"OnePixel", 3, 4, 3, 4, Noise, 1, 1},
    {"DataFillsTwoSubBlocksExactly", 0, 0, 431, 0, Noise, 432, 1}, // see LastSubBlockIsFullWhenTheDataFillsIt
    // Larger than a screen in both directions; GIF's 16-bit sizes in each.
    {"Larger2000x1100", 5, 3, 2004, 1102, Frame, 2000, 1100},
    {"Width65535", -9, 0, 65525, 0, Noise, 65535, 1},
    {"Height65535", 0, 2, 0, 65536, Noise, 1, 65535},
};

// ---------------------------------------------------------------------------
// Reference encoder: the algorithm taken literally, one bit and one byte at a
// time, with three parallel hash arrays. Deliberately plain and slow.

class ReferenceEncoder {
public:
    // Builds the whole file in out_: header, 256-entry global colour table, one image descriptor
    // at (0, 0), then LZW data with minimum code size 8. All coder state is reset here, so one
    // encoder can code several pictures in turn.
    std::vector<std::uint8_t> Encode(const Farbtabelle& colours, const Picture& p)
    {
        out_.clear();
        // Inclusive corners: 431 - 0 + 1 = 432 columns for DataFillsTwoSubBlocksExactly.
        const int width = p.Rechts - p.Links + 1;
        const int height = p.Unten - p.Oben + 1;
        for (char ch : std::string("GIF87a"))
            out_.push_back(static_cast<std::uint8_t>(ch));
        Put16(width);
        Put16(height);
        // 0xF7 is GIF's packed screen field for a global table of 256 entries with 8-bit colour
        // resolution. The two zeros are the background index and the aspect ratio.
        out_.push_back(0xF7);
        out_.push_back(0);
        out_.push_back(0);
        // 13 header bytes plus 768 table bytes put the image separator 0x2C at offset 781.
        out_.insert(out_.end(), colours.begin(), colours.end());
        out_.push_back(0x2C);
        Put16(0);
        Put16(0);
        Put16(width);
        Put16(height);
        // Image packed byte 0 means no local table and no interlace. Code size 8 makes 256 the
        // clear code and 257 the end code, and the data sub-blocks start at offset 792.
        out_.push_back(0);
        out_.push_back(8);

        // Bit packer and block buffer start empty; firstTaken_ false makes the next pixel only
        // start a string.
        blockFill_ = 0;
        accumulator_ = 0;
        bitValue_ = 1;
        firstTaken_ = false;
        TableReset();
        // Every stream begins with a 9-bit clear code.
        Output(256, 9);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                Feed(p.Source(p.Links + c, p.Oben + r));
        // The string still pending after the last pixel goes out, then the end code, both at the
        // current width.
        Output(prefix_, codeSize_);
        Output(257, codeSize_);
        // A partly filled byte is flushed with its unused high bits zero.
        if (bitValue_ != 1) {
            EmitByte(accumulator_);
            accumulator_ = 0;
            bitValue_ = 1;
        }
        // A last block that came out exactly full was already written by EmitByte, so no empty
        // block precedes the terminator. DataFillsTwoSubBlocksExactly ends with {255, 255}.
        if (blockFill_ > 0) {
            out_.push_back(static_cast<std::uint8_t>(blockFill_));
            out_.insert(out_.end(), block_, block_ + blockFill_);
        }
        // Block terminator, then the trailer 0x3B.
        out_.push_back(0);
        out_.push_back(0x3B);
        return out_;
    }

private:
    // Little-endian 16-bit field: 640 is written as 128, 2.
    void Put16(int v)
    {
        out_.push_back(static_cast<std::uint8_t>(v % 256));
        out_.push_back(static_cast<std::uint8_t>(v / 256));
    }

    // Only hashCode_ is cleared. Lookup reads hashPrefix_ and hashByte_ only in slots whose code
    // is not -1, so stale values there are never matched.
    void TableReset()
    {
        sizeCounter_ = 9;
        codeSize_ = 9;
        nextCode_ = 258;
        largestCode_ = 512;
        for (int i = 0; i < 5101; ++i)
            hashCode_[i] = -1;
    }

    // If (prefix_, c) is already in the table, the string grows to that code. Otherwise prefix_'s
    // code is output, the new string gets nextCode_, and c starts the next string.
    void Feed(int c)
    {
        if (!firstTaken_) {
            prefix_ = c;
            firstTaken_ = true;
            return;
        }
        const int h = Lookup(prefix_, c);
        if (hashCode_[h] != -1) {
            prefix_ = hashCode_[h];
            return;
        }
        hashCode_[h] = nextCode_;
        hashPrefix_[h] = prefix_;
        hashByte_[h] = c;
        Output(prefix_, codeSize_);
        prefix_ = c;
        nextCode_ = nextCode_ + 1;
        // The width grows once the code just stored equals largestCode_. Storing 512 makes
        // nextCode_ 513 and switches to 10 bits; largestCode_ then goes to 1024, 2048 and, at 12
        // bits, 4095. Storing 4095 pushes sizeCounter_ to 13, so a 12-bit clear code goes out and
        // the table starts over.
        if (nextCode_ > largestCode_) {
            sizeCounter_ = sizeCounter_ + 1;
            if (sizeCounter_ > 12) {
                Output(256, codeSize_);
                // firstTaken_ stays true and prefix_ carries over, so the next code output is a
                // 9-bit one that stores 258 again.
                TableReset();
            } else {
                codeSize_ = sizeCounter_;
                largestCode_ = largestCode_ * 2;
                if (sizeCounter_ == 12)
                    largestCode_ = largestCode_ - 1;
            }
        }
    }

    // Open addressing over 5101 slots. It starts at (c << 4) ^ prefix, at most 4095 since c < 256
    // and prefix < 4096, and steps down by 5101 - h (1 when h is 0) with wrap-around. 5101 is
    // prime, so a probe sequence reaches every slot; the table holds at most 3838 entries, so a
    // free slot is always found.
    int Lookup(int prefix, int c) const
    {
        int h = (c << 4) ^ prefix;
        const int d = h == 0 ? 1 : 5101 - h;
        while (true) {
            if (hashCode_[h] == -1)
                return h;
            if (hashPrefix_[h] == prefix && hashByte_[h] == c)
                return h;
            h = h - d;
            if (h < 0)
                h = h + 5101;
        }
    }

    // Writes the n low bits of code least significant first. bitValue_ is the next bit's position
    // inside accumulator_, and once it passes 128 the byte is complete.
    void Output(int code, int n)
    {
        for (int i = 0; i < n; ++i) {
            if ((code >> i) & 1)
                accumulator_ = static_cast<std::uint8_t>(accumulator_ | bitValue_);
            bitValue_ = bitValue_ * 2;
            if (bitValue_ > 128) {
                EmitByte(accumulator_);
                accumulator_ = 0;
                bitValue_ = 1;
            }
        }
    }

    // Collects bytes into a 255-byte sub-block and writes it with its length byte as soon as it is
    // full.
    void EmitByte(std::uint8_t b)
    {
        block_[blockFill_] = b;
        blockFill_ = blockFill_ + 1;
        if (blockFill_ == 255) {
            out_.push_back(255);
            out_.insert(out_.end(), block_, block_ + 255);
            blockFill_ = 0;
        }
    }

    // Cleared by Encode and returned by value, so each call's result is its own.
    std::vector<std::uint8_t> out_;
    std::uint8_t block_[255] = {};
    int blockFill_ = 0;
    std::uint8_t accumulator_ = 0;
    int bitValue_ = 1;
    // sizeCounter_ may run one past 12 to signal a full table; prefix_ is the code of the string
    // being extended.
    int sizeCounter_ = 9, codeSize_ = 9, nextCode_ = 258, largestCode_ = 512, prefix_ = 0;
    bool firstTaken_ = false;
    // The three arrays form one hash table: the code in a slot and the (prefix, byte) pair it
    // stands for, with -1 marking an empty slot.
    std::vector<int> hashCode_ = std::vector<int>(5101, -1);
    std::vector<int> hashPrefix_ = std::vector<int>(5101, 0);
    std::vector<int> hashByte_ = std::vector<int>(5101, 0);
};

// ---------------------------------------------------------------------------
// Reading files back

std::vector<std::uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Decoded {
    int ScreenWidth = 0, ScreenHeight = 0, Width = 0, Height = 0;
    int ImageCount = 0;
    std::vector<std::uint8_t> Pixels;
    Farbtabelle Colours{};
};

// Copies what the tests check from the first image of the giflib-decoded file. That is screen and
// image sizes, the image count, Width * Height raster bytes and up to 256 colour entries, packed
// r, g, b as in Farbtabelle.
Decoded DecodeWithGiflib(const fs::path& path)
{
    const lk::test::GiflibDatei gif = lk::test::GiflibEinlesen(path);
    Decoded d;
    d.ScreenWidth = gif->SWidth;
    d.ScreenHeight = gif->SHeight;
    d.ImageCount = gif->ImageCount;
    const SavedImage& image = gif->SavedImages[0];
    d.Width = image.ImageDesc.Width;
    d.Height = image.ImageDesc.Height;
    d.Pixels.assign(image.RasterBits, image.RasterBits + d.Width * d.Height);
    for (int i = 0; i < std::min(gif->SColorMap->ColorCount, 256); ++i) {
        d.Colours[3 * i] = gif->SColorMap->Colors[i].Red;
        d.Colours[3 * i + 1] = gif->SColorMap->Colors[i].Green;
        d.Colours[3 * i + 2] = gif->SColorMap->Colors[i].Blue;
    }
    return d;
}

// One LZW code as read, with the bit width it was read at.
struct Code {
    int Value;
    int Bits;
};

// Reads the LZW codes the way a decoder sizes them: after a clear code 9 bits;
// every code but the first after a clear adds an entry, and the size grows
// when the next entry needs one more bit.
std::vector<Code> ReadCodes(const std::vector<std::uint8_t>& file)
{
    std::vector<std::uint8_t> data;
    // Concatenates the data sub-blocks from offset 792 up to the zero-length terminator; at()
    // throws if the file ends first.
    for (std::size_t pos = 792; file.at(pos) != 0; pos += file[pos] + 1u)
        data.insert(data.end(), file.begin() + static_cast<long>(pos) + 1,
                    file.begin() + static_cast<long>(pos) + 1 + file[pos]);
    std::vector<Code> codes;
    std::uint32_t bits = 0;
    int held = 0, size = 9, next = 258;
    bool firstAfterClear = true;
    std::size_t i = 0;
    while (true) {
        while (held < size) {
            // Bytes are shifted in above the bits still held, so codes come out least significant
            // bit first, as the writer packs them.
            bits |= std::uint32_t{data.at(i++)} << held;
            held += 8;
        }
        const int code = static_cast<int>(bits & ((1u << size) - 1));
        bits >>= size;
        held -= size;
        codes.push_back({code, size});
        if (code == 257)
            return codes;
        // A clear resets the width to 9 and the next entry to 258; the code after it adds no
        // entry.
        if (code == 256) {
            size = 9;
            next = 258;
            firstAfterClear = true;
            continue;
        }
        if (firstAfterClear) {
            firstAfterClear = false;
            continue;
        }
        // Each later code adds one entry. This reader is one entry behind the encoder, yet both
        // widen together: after the 255th code following a clear, next reaches 512 here while the
        // encoder has just stored 512. The 256th code is then read at 10 bits, and at 12 bits the
        // width stays.
        ++next;
        if (next == 1 << size && size < 12)
            ++size;
    }
}

// ---------------------------------------------------------------------------
// Fixture: a fresh directory per test and a writer with a distinct colour table.

class GifTest : public ::testing::Test {
protected:
    // Names left in the temporary directory, to show no partial or temporary entry remains.
    std::vector<std::string> Entries() const { return tmp_.Eintraege(); }

    // The rectangle (inclusive corners) of the source, row by row as a caller hands it in.
    void Write(const fs::path& path, int links, int oben, int rechts, int unten, const Pixelquelle& source) const
    {
        // Turns the inclusive corners into origin and size; a refused rectangle throws here,
        // before the writer or the source is used.
        const lk::gif::Ausschnitt a = lk::gif::Zuschneiden(links, oben, rechts, unten);
        // Rows are fetched into one reused buffer and appended in order. If source throws,
        // Abschliessen is never reached.
        Bildschreiber writer(path.string(), colours_, a.Breite, a.Hoehe);
        std::vector<std::uint8_t> row(static_cast<std::size_t>(a.Breite));
        for (int r = 0; r < a.Hoehe; ++r) {
            for (int c = 0; c < a.Breite; ++c)
                row[static_cast<std::size_t>(c)] = source(a.Links + c, a.Oben + r);
            writer.ZeileAnhaengen(row);
        }
        writer.Abschliessen();
    }

    void Write(const Picture& p, const fs::path& path) const
    {
        Write(path, p.Links, p.Oben, p.Rechts, p.Unten, p.Source);
    }

    // Declared before dir_, which binds to the path this object holds, because members are
    // initialised in declaration order.
    lk::test::Tempordner tmp_{"lk-gif"};
    const fs::path& dir_ = tmp_.Pfad();
    const Farbtabelle colours_ = DistinctColours();
};

// Lengths of the data sub-blocks; checks that the block terminator and the
// trailer follow them and end the file.
std::vector<int> SubBlockLengths(const std::vector<std::uint8_t>& f)
{
    std::vector<int> lengths;
    // Walks length bytes from offset 792 and stops on the zero terminator or at the file's end;
    // the expectations below report which.
    std::size_t pos = 792;
    for (; pos < f.size() && f[pos] != 0; pos += f[pos] + 1u)
        lengths.push_back(f[pos]);
    EXPECT_EQ(pos + 2, f.size()) << "block terminator and trailer must end the file";
    EXPECT_EQ(f.at(pos), 0);
    EXPECT_EQ(f.at(pos + 1), 0x3B);
    return lengths;
}

std::uint16_t At16(const std::vector<std::uint8_t>& f, std::size_t pos)
{
    // Little-endian 16-bit field at pos.
    return static_cast<std::uint16_t>(f.at(pos) | f.at(pos + 1) << 8);
}

TEST_F(GifTest, FileLayoutFromHeaderToTrailer)
{
    // A 160 x 112 frame; the test requires its data to need at least two sub-blocks.
    const Picture p{"Frame", 0, 0, 159, 111, Frame, 160, 112};
    Write(p, dir_ / "layout.gif");
    const auto f = ReadFile(dir_ / "layout.gif");
    ASSERT_GT(f.size(), 800u);

    EXPECT_EQ(std::string(f.begin(), f.begin() + 6), "GIF87a");
    EXPECT_EQ(At16(f, 6), 160);
    EXPECT_EQ(At16(f, 8), 112);
    EXPECT_EQ(f[10], 0xF7);
    EXPECT_EQ(f[11], 0);
    EXPECT_EQ(f[12], 0);
    // Bytes 13..780 are the 768-byte colour table; byte 781 starts the image descriptor.
    EXPECT_TRUE(std::equal(f.begin() + 13, f.begin() + 781, colours_.begin()));
    EXPECT_EQ(f[781], 0x2C);
    EXPECT_EQ(At16(f, 782), 0);
    EXPECT_EQ(At16(f, 784), 0);
    EXPECT_EQ(At16(f, 786), 160);
    EXPECT_EQ(At16(f, 788), 112);
    EXPECT_EQ(f[790], 0);
    EXPECT_EQ(f[791], 8);

    // Sub-blocks of 255 but the last, then the block terminator and the trailer as the last bytes.
    const auto lengths = SubBlockLengths(f);
    ASSERT_GE(lengths.size(), 2u);
    EXPECT_TRUE(std::all_of(lengths.begin(), lengths.end() - 1, [](int n) { return n == 255; }));
    EXPECT_LT(lengths.back(), 255);
}

TEST_F(GifTest, LastSubBlockIsFullWhenTheDataFillsIt)
{
    // 432 noise pixels in one row code to exactly 510 data bytes, two full sub-blocks, and the
    // writer must add no empty block after them.
    const Picture p{"Noise", 0, 0, 431, 0, Noise, 432, 1};
    Write(p, dir_ / "full.gif");
    EXPECT_EQ(SubBlockLengths(ReadFile(dir_ / "full.gif")), (std::vector<int>{255, 255}));
}

// One writer for all files: every file must start from a fresh coder. The bytes
// coded into memory (as the web page saves a picture) are the file's.
TEST_F(GifTest, SameBytesAsBitByBitReference)
{
    ReferenceEncoder reference;
    for (const Picture& p : Pictures) {
        SCOPED_TRACE(p.Name);
        const fs::path path = dir_ / (std::string(p.Name) + ".gif");
        Write(p, path);
        const auto expected = reference.Encode(colours_, p);
        const auto written = ReadFile(path);
        // Sizes first, so mismatch below never reads past expected.
        ASSERT_EQ(written.size(), expected.size());
        const auto diff = std::mismatch(written.begin(), written.end(), expected.begin());
        EXPECT_TRUE(diff.first == written.end()) << "first difference at byte " << (diff.first - written.begin());

        // The same pixels as one row-major vector, for the in-memory GifBytes.
        std::vector<std::uint8_t> nummern;
        for (int y = p.Oben; y < p.Oben + p.Height; ++y)
            for (int x = p.Links; x < p.Links + p.Width; ++x)
                nummern.push_back(p.Source(x, y));
        EXPECT_EQ(lk::gif::GifBytes(colours_, p.Width, p.Height, nummern), written);
    }
}

TEST_F(GifTest, FullTableGivesTwelveBitClearCodeAndStartsAgainWithNineBits)
{
    // 22500 noise pixels, enough that the test demands at least three full tables.
    const Picture p{"Noise", 0, 0, 149, 149, Noise, 150, 150};
    Write(p, dir_ / "noise.gif");
    const auto codes = ReadCodes(ReadFile(dir_ / "noise.gif"));

    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes.front().Value, 256);
    EXPECT_EQ(codes.front().Bits, 9);
    EXPECT_EQ(codes.back().Value, 257);
    int clears = 0;
    // Skips the opening clear at index 0 and stops before the last code, so codes[i + 1] exists.
    // The n-th later clear must sit at n * 3839, that is 3838 codes storing 258..4095 plus the
    // clear itself.
    for (std::size_t i = 1; i + 1 < codes.size(); ++i) {
        if (codes[i].Value != 256)
            continue;
        ++clears;
        // Inner clears come only from a full table, so they are 12 bits wide, and the code after
        // each is read at 9.
        EXPECT_EQ(codes[i].Bits, 12) << "clear code " << clears;
        EXPECT_EQ(codes[i + 1].Bits, 9) << "code after clear " << clears;
        // The clear follows the code that stored 4095: each code since the last clear stored one of 258..4095.
        EXPECT_EQ(i, static_cast<std::size_t>(clears) * 3839);
    }
    EXPECT_GE(clears, 3);
}

TEST_F(GifTest, OlderFileSurvivesAFailedWriteAndIsReplacedByACompleteOne)
{
    const fs::path path = dir_ / "bild.gif";
    std::ofstream(path) << "older picture";
    // Fails late enough that part of the new picture is already on disk.
    std::uintmax_t partial = 0;
    // Throws on the first pixel of row 700 of a 1280 x 1024 picture. Just before, it records the
    // size of any other directory entry, the file being written under another name.
    const Pixelquelle source = [&](int x, int y) -> std::uint8_t {
        if (y == 700) {
            for (const auto& e : fs::directory_iterator(dir_))
                if (e.path() != path)
                    partial = e.file_size();
            throw std::runtime_error("surface gone");
        }
        return Frame(x, y);
    };
    EXPECT_THROW(Write(path, 0, 0, 1279, 1023, source), std::runtime_error);
    // More than header and colour table (781 bytes) was already written when the source failed.
    EXPECT_GT(partial, 781u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"bild.gif"});
    const auto kept = ReadFile(path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "older picture");

    const Picture p{"Frame", 0, 0, 99, 99, Frame, 100, 100};
    // A complete write now replaces the older file.
    Write(p, path);
    EXPECT_EQ(Entries(), std::vector<std::string>{"bild.gif"});
    EXPECT_EQ(ReadFile(path), ReferenceEncoder().Encode(colours_, p));
}

// A file that may be written is replaced and keeps its permissions.
TEST_F(GifTest, AReplacedFileKeepsItsPermissions)
{
    const fs::path path = dir_ / "bild.gif";
    std::ofstream(path) << "older picture";
    // Owner read-write only, then a wider mode with others_write; each replacement must carry the
    // mode over.
    for (const fs::perms rechte : {fs::perms::owner_read | fs::perms::owner_write,
                                   fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read |
                                       fs::perms::others_write}) {
        fs::permissions(path, rechte);
        Write(path, 0, 0, 9, 9, OneColour);
        EXPECT_GT(ReadFile(path).size(), 781u);
        EXPECT_EQ(fs::status(path).permissions(), rechte);
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"bild.gif"});
}

// The message says which rule the rectangle broke.
TEST_F(GifTest, EmptyInvertedOrOversizedRectangleThrowsBeforeTouchingTheFile)
{
    const fs::path path = dir_ / "bild.gif";
    std::ofstream(path) << "older picture";
    // Stays 0 only if each rectangle is refused before any row is read.
    int fetched = 0;
    const Pixelquelle source = [&fetched](int, int) -> std::uint8_t {
        ++fetched;
        return 0;
    };
    struct Rectangle {
        int Links, Oben, Rechts, Unten;
        const char* Reason;
    };
    // Worked sizes: 0..65535 is 65536 columns and -1..65535 is 65537 rows. INT_MIN..INT_MAX is
    // 4294967296 columns, so the message shows the width computed without int overflow.
    const Rectangle rectangles[] = {
        {10, 0, 9, 5, "no columns"},
        {0, 10, 5, 9, "no rows"},
        {5, 5, -5, -5, "no columns"},
        {0, 0, 65535, 0, "width 65536 lies outside 1..65535"},
        {0, -1, 0, 65535, "height 65537 lies outside 1..65535"},
        {INT_MIN, 0, INT_MAX, 0, "width 4294967296 lies outside"},
    };
    for (const auto& [links, oben, rechts, unten, reason] : rectangles) {
        SCOPED_TRACE(testing::Message() << links << "," << oben << "," << rechts << "," << unten);
        try {
            Write(path, links, oben, rechts, unten, source);
            ADD_FAILURE() << "no std::invalid_argument";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(fetched, 0);
    EXPECT_EQ(Entries(), std::vector<std::string>{"bild.gif"});
    const auto kept = ReadFile(path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "older picture");
}

// Column x gets colour x + 1, so a 3 x 2 picture from it has two rows {1, 2, 3}, the same numbers
// as pixels below.
std::uint8_t Column(int x, int) { return static_cast<std::uint8_t>(x + 1); }

// The writer refuses what does not fit the picture it was made for, with a message
// naming the limit, and a refused call leaves no trace in the file it finishes.
TEST_F(GifTest, WriterRefusesWrongSizesAndRowsWithoutChangingTheBytes)
{
    const fs::path path = dir_ / "bild.gif";
    std::ofstream(path) << "older picture";
    const auto refused = [](const auto& call, const char* reason) {
        try {
            call();
            ADD_FAILURE() << "no std::invalid_argument for " << reason;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    };
    // Six colour numbers: one 3 x 2 picture, or two rows of 3.
    const std::vector<std::uint8_t> pixels{1, 2, 3, 1, 2, 3};
    // Before any file is touched.
    refused([&] { Bildschreiber(path.string(), colours_, 0, 2); }, "width 0 lies outside 1..65535");
    refused([&] { Bildschreiber(path.string(), colours_, 3, 65536); }, "height 65536 lies outside 1..65535");
    // A 3 x 1 picture wants 3 numbers but gets 6.
    refused([&] { lk::gif::GifSchreiben(path.string(), colours_, 3, 1, pixels); }, "holds 6 colour numbers");
    EXPECT_EQ(Entries(), std::vector<std::string>{"bild.gif"});

    Bildschreiber writer(path.string(), colours_, 3, 2);
    const std::span<const std::uint8_t> row(pixels.data(), 3);
    // A row of 4 for a writer of width 3 is refused without being written.
    refused([&] { writer.ZeileAnhaengen(std::span(pixels.data(), 4)); }, "holds 4 colour numbers instead of 3");
    writer.ZeileAnhaengen(row);
    // Finishing after one of two rows is refused, and the writer stays usable.
    refused([&] { writer.Abschliessen(); }, "has 1 of its 2 rows");
    writer.ZeileAnhaengen(row);
    // A third row is refused; the finished file must equal the reference for the two rows alone.
    refused([&] { writer.ZeileAnhaengen(row); }, "has only 2 rows");
    writer.Abschliessen();
    const Picture p{"Columns", 0, 0, 2, 1, Column, 3, 2};
    EXPECT_EQ(ReadFile(path), ReferenceEncoder().Encode(colours_, p));

    // The whole picture at once gives the same file.
    lk::gif::GifSchreiben((dir_ / "ganz.gif").string(), colours_, 3, 2, pixels);
    // Whole-picture and row-by-row writing give identical bytes.
    EXPECT_EQ(ReadFile(dir_ / "ganz.gif"), ReadFile(path));
}

// ---------------------------------------------------------------------------
// Every picture decodes with giflib to its pixels and the colour table; each
// pixel is fetched exactly once.

class GifDecodeTest : public GifTest, public ::testing::WithParamInterface<Picture> {};

TEST_P(GifDecodeTest, GiflibReadsBackEveryPixelAndTheColourTable)
{
    const Picture& p = GetParam();
    const fs::path path = dir_ / "bild.gif";
    // One counter per pixel inside the rectangle, row-major; fetches outside it are counted apart.
    std::vector<int> fetches(static_cast<std::size_t>(p.Width) * p.Height, 0);
    int outside = 0;
    const Pixelquelle source = [&](int x, int y) -> std::uint8_t {
        const int c = x - p.Links, r = y - p.Oben;
        if (c < 0 || c >= p.Width || r < 0 || r >= p.Height)
            ++outside;
        else
            ++fetches[static_cast<std::size_t>(r) * p.Width + c];
        return p.Source(x, y);
    };
    Write(path, p.Links, p.Oben, p.Rechts, p.Unten, source);

    const Decoded d = DecodeWithGiflib(path);
    // One image, whose screen and image sizes both equal the rectangle.
    EXPECT_EQ(d.ImageCount, 1);
    EXPECT_EQ(d.ScreenWidth, p.Width);
    EXPECT_EQ(d.ScreenHeight, p.Height);
    ASSERT_EQ(d.Width, p.Width);
    ASSERT_EQ(d.Height, p.Height);
    EXPECT_EQ(d.Colours, colours_);
    // Counts wrong pixels but reports only the first five, so a broken picture does not flood the
    // log.
    int wrong = 0;
    for (int r = 0; r < p.Height; ++r)
        for (int c = 0; c < p.Width; ++c)
            if (d.Pixels[static_cast<std::size_t>(r) * p.Width + c] != p.Source(p.Links + c, p.Oben + r) &&
                wrong++ < 5)
                ADD_FAILURE() << "pixel (" << c << ", " << r << ")";
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(outside, 0);
    // Each pixel is fetched once: no row is read twice and none is skipped.
    EXPECT_TRUE(std::all_of(fetches.begin(), fetches.end(), [](int n) { return n == 1; }));
}

// Each instance is reported under its picture name.
INSTANTIATE_TEST_SUITE_P(Pictures, GifDecodeTest, ::testing::ValuesIn(Pictures),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
