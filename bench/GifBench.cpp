// Writes the same 1280 x 1024 frame with GifSchreiben and with giflib's encoder
// and compares their pixel throughput.

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "export/Gif.h"

namespace {

namespace fs = std::filesystem;

constexpr int Width = 1280;
constexpr int Height = 1024;

// Integer hash of a coordinate pair, which FramePixel uses as noise by taking its top byte.
std::uint32_t Mix(int x, int y)
{
    auto h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Like a rendered frame: a sky gradient, a chequered floor of flat squares, a
// portrait of smooth shading, and a noisy band of fine detail.
std::uint8_t FramePixel(int x, int y)
{
    // Checked before the portrait, so rows 600 to 699 are noise even inside the portrait's
    // columns.
    if (y >= 600 && y < 700)
        return static_cast<std::uint8_t>(Mix(x, y) >> 24);
    // Shading grows with both axes: at x = 879, y = 799 it is 64 + 59 + 54 = 177.
    if (x >= 400 && x < 880 && y >= 150 && y < 800)
        return static_cast<std::uint8_t>(64 + (x - 400) / 8 + (y - 150) / 12);
    // Squares 80 wide and 40 high alternate between colour numbers 15 and 0. For example, x = 80,
    // y = 500 gives 1 + 12 = 13, which is odd, so 15.
    if (y >= 500)
        return ((x / 80 + y / 40) % 2) != 0 ? 15 : 0;
    // Only rows below 500 reach this line, so the sky runs from 200 at the top to 224.
    return static_cast<std::uint8_t>(200 + y / 20);
}

const std::vector<std::uint8_t>& Frame()
{
    // Built once on first use by a static initialiser, so both benchmarks encode identical bytes
    // and the building is never timed.
    static const std::vector<std::uint8_t> frame = [] {
        std::vector<std::uint8_t> f(static_cast<std::size_t>(Width) * Height);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                f[static_cast<std::size_t>(y) * Width + x] = FramePixel(x, y);
        return f;
    }();
    return frame;
}

std::array<std::uint8_t, 768> Colours()
{
    std::array<std::uint8_t, 768> c{};
    // Each byte is i * 37 cut to 8 bits: i = 7 gives 259, stored as 3.
    for (int i = 0; i < 768; ++i)
        c[i] = static_cast<std::uint8_t>(i * 37);
    return c;
}

// A fresh directory for one benchmark run, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "lk-gifbench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, which is why the pattern is held in a
        // writable string and then kept as the path.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
        path_ = pattern;
    }
    // Copying is forbidden, so only one object ever removes the directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() { fs::remove_all(path_); }
    fs::path File(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

void SetPixels(benchmark::State& state)
{
    // The frame has one byte per pixel, so bytes processed equal pixels encoded. This yields the
    // bytes_per_second counter that ThroughputReporter collects.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Width * Height);
}

void BM_GifSchreiben(benchmark::State& state)
{
    const TempDir dir;
    const std::string name = dir.File("frame.gif").string();
    const auto& frame = Frame();
    const auto colours = Colours();
    for (auto _ : state) {
        try {
            // The frame's rows handed in as they lie, as EGifPutLine takes them.
            lk::gif::GifSchreiben(name, colours, Width, Height, frame);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    // The size of the file from the last iteration, which overwrote the earlier ones.
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(name));
    SetPixels(state);
}

void BM_Giflib(benchmark::State& state)
{
    const TempDir dir;
    const std::string name = dir.File("frame.gif").string();
    // A mutable copy, since EGifPutLine takes a non-const pixel pointer.
    auto frame = Frame();
    const auto colours = Colours();
    std::vector<GifColorType> map(256);
    for (int i = 0; i < 256; ++i)
        map[i] = {colours[3 * i], colours[3 * i + 1], colours[3 * i + 2]};
    for (auto _ : state) {
        int error = 0;
        GifFileType* gif = EGifOpenFileName(name.c_str(), false, &error);
        ColorMapObject* colourMap = GifMakeMapObject(256, map.data());
        // The screen descriptor gives 8 bits of colour resolution, background colour 0 and the
        // shared map. The image descriptor asks for no interlace and no local map.
        bool ok = gif != nullptr && EGifPutScreenDesc(gif, Width, Height, 8, 0, colourMap) == GIF_OK &&
                  EGifPutImageDesc(gif, 0, 0, Width, Height, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < Height; ++y)
            ok = EGifPutLine(gif, frame.data() + static_cast<std::size_t>(y) * Width, Width) == GIF_OK;
        // Close is evaluated before the earlier result, so it runs even after a failed write.
        ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
        GifFreeMapObject(colourMap);
        if (!ok) {
            state.SkipWithError(GifErrorString(error));
            return;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(name));
    SetPixels(state);
}

BENCHMARK(BM_GifSchreiben)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Giflib)->Unit(benchmark::kMillisecond)->UseRealTime();

// Console output plus the throughput of every run, for the final ratio.
class ThroughputReporter : public benchmark::ConsoleReporter {
public:
    // On a terminal the default console output is used; otherwise the output is tabular.
    ThroughputReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            if (run.error_occurred || rate == run.counters.end())
                continue;
            // Per-run rates are stored under the function name. A "median" aggregate exists only
            // when repetitions were asked for.
            if (run.run_type == Run::RT_Iteration)
                rates_[run.run_name.function_name].push_back(rate->second.value);
            else if (run.aggregate_name == "median")
                medians_[run.run_name.function_name] = rate->second.value;
        }
    }

    // Median over the repetitions; 0 when the benchmark did not run.
    double Throughput(const std::string& name) const
    {
        // The median aggregate is preferred when present.
        if (const auto median = medians_.find(name); median != medians_.end())
            return median->second;
        const auto found = rates_.find(name);
        if (found == rates_.end())
            return 0.0;
        std::vector<double> r = found->second;
        // Entries are created only by push_back, so r is never empty. With an even count the upper
        // middle value is taken: for 4 rates, index 2, the third smallest.
        std::nth_element(r.begin(), r.begin() + static_cast<long>(r.size() / 2), r.end());
        return r[r.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> rates_;
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Any argument the library did not consume ends the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ThroughputReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double ours = reporter.Throughput("BM_GifSchreiben");
    const double theirs = reporter.Throughput("BM_Giflib");
    constexpr double Mebi = 1024.0 * 1024.0;
    // Only when both benchmarks ran, for example not when a filter left one out.
    if (ours > 0.0 && theirs > 0.0)
        std::printf("GifSchreiben %.1f MiB/s of pixels, giflib %.1f MiB/s, ratio %.2f\n", ours / Mebi, theirs / Mebi,
                    ours / theirs);
    return 0;
}
