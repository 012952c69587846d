// Reads a full 1280 x 1024 surface back as colour numbers, the way the GIF
// export pulls its pixels, and reports the cost per pixel.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "kernel/Zeichenkern.h"
#include "support/Kernverdrahtung.h"

namespace {

constexpr int Breite = 1280;
constexpr int Hoehe = 1024;

// Every ramp colour number spread over the surface, as a rendered picture has them.
void ZeichneRampen(lk::Zeichenkern& k)
{
    for (int y = 0; y < Hoehe; ++y)
        for (int x = 0; x < Breite; ++x)
            lk::SetzePunkt(k, x, y, (x * 7 + y * 13 + (x * y) % 17) % 256);
}

void BM_LiesPunkt(benchmark::State& state)
{
    lk::Flaeche flaeche = lk::NeueFlaeche(Breite, Hoehe);
    lk::Zeichenkern k;
    lk::test::KernVerdrahten(k, flaeche);
    lk::RampenPalette(k.Farben);
    ZeichneRampen(k);
    for (auto _ : state) {
        unsigned summe = 0;
        for (int y = 0; y < Hoehe; ++y)
            for (int x = 0; x < Breite; ++x)
                summe += static_cast<unsigned>(lk::LiesPunkt(k, x, y));
        benchmark::DoNotOptimize(summe);
    }
    state.counters["ns_per_pixel"] = benchmark::Counter(
        static_cast<double>(Breite) * Hoehe, benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * Breite * Hoehe);
}
BENCHMARK(BM_LiesPunkt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Surfaces and fonts need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
