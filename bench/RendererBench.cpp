// Whole frames rendered headless on one thread, in megapixels per second, and a
// finished frame written to its GIF file.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include <gif_lib.h>

#include <cstdint>
#include <vector>

#include "kernel/BildAlsGif.h"
#include "flow/Bildberechnung.h"
#include "flow/Parametersatz.h"
#include "flow/Szenenaufbau.h"
#include "renderer/Szene.h"
#include "support/Festfenster.h"
#include "support/Kernverdrahtung.h"

namespace {

using namespace lk;

// A 241 x 181 grey portrait with some texture, as an 8-bit BMP.
void SchreibePortrait(const QString& name)
{
    // Each pixel is (3x + 5y) mod 256 in a 256-step grey table. For example, x = 10, y = 20 gives
    // 130.
    QImage bild(241, 181, QImage::Format_Indexed8);
    QList<QRgb> grau;
    for (int i = 0; i < 256; ++i)
        grau.append(qRgb(i, i, i));
    bild.setColorTable(grau);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, static_cast<uint>((x * 3 + y * 5) % 256));
    bild.save(name, "BMP");
}

// Kept together on the heap and returned by pointer, so the object is not moved after Kern has
// been wired to Surface.
struct Zustand {
    Laufzustand Lauf;
    Zeichenkern Kern;
    Flaeche Surface;
    Parametersatz Parameter;
    Szene Szenerie;
    Portraitbild Portrait;
};

enum class Bildart { Standard, SchwarzweissSeitwaerts };

// Client sizes: the centred 544 x 352 window, or the full window made 1280 x 1024.
std::unique_ptr<Zustand> Vorbereiten(int breite, int hoehe, Bildart art)
{
    auto l = std::make_unique<Zustand>();
    // Only widths above 544 count as large. The 544 x 352 case takes an 800 x 600 window, while
    // 1280 x 1024 gets 1379 x 1033.
    const bool gross = breite > 544;
    const int fensterbreite = gross ? breite + 99 : 800;
    const int fensterhoehe = gross ? hoehe + 9 : 600;
    l->Surface = NeueFlaeche(fensterbreite, fensterhoehe);
    test::KernVerdrahten(l->Kern, l->Surface);
    // No header above a large picture: it fills the client area from the top.
    l->Kern.Text.Zeilenhoehe = 0;

    Parametersatz& p = l->Parameter;
    Standardwerte(p, l->Lauf, l->Portrait);
    p.AntwortGross = u'j';
    // A single picture only for large sizes; the small case keeps the default sequence.
    p.AntwortEinzelbild = gross ? u'j' : u'n';
    // Black and white with the Doppler answer, camera not moving, portrait moving sideways at 0.6
    // on its second axis.
    if (art == Bildart::SchwarzweissSeitwaerts) {
        p.AntwortKamera = u'n';
        p.AntwortFarbig = u'n';
        p.AntwortDoppler = u'j';
        p.Werte.Portraitgeschwindigkeit = {0, 0.6, 0};
    }
    // Must follow every answer change above, since the flags are derived from the answers.
    FlagsAusAntworten(p);
    // The scene is laid out for a fixed window of the same size as the surface.
    SzeneAufbauen(l->Szenerie, p.Werte, l->Kern, l->Portrait, test::Festfenster(fensterbreite, fensterhoehe));
    return l;
}

void Bilder(benchmark::State& state, Bildart art)
{
    // Setup happens before the timed loop, so only rendering is measured.
    const auto l = Vorbereiten(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), art);
    const Bildrechteck& f = l->Szenerie.Bild;
    // Counts the scene's picture rectangle, not the requested client size.
    const double pixel = double(f.Breite()) * double(f.Hoehe());
    // Each iteration renders the scene's first picture position again.
    for (auto _ : state)
        BildBerechnen(l->Szenerie, l->Parameter.Werte, ErsterBildort(l->Szenerie), l->Kern, l->Portrait);
    state.counters["Pixel"] = pixel;
    // kIsRate divides this total by the measured time, giving megapixels per second.
    state.counters["MPixel/s"] = benchmark::Counter(pixel * double(state.iterations()) / 1e6,
                                                    benchmark::Counter::kIsRate);
}

void BM_Standardbild(benchmark::State& state) { Bilder(state, Bildart::Standard); }
void BM_SchwarzweissDopplerSeitwaerts(benchmark::State& state) { Bilder(state, Bildart::SchwarzweissSeitwaerts); }

BENCHMARK(BM_Standardbild)->Args({544, 352})->Args({1280, 1024})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchwarzweissDopplerSeitwaerts)->Args({544, 352})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

// --- A finished frame to its GIF file (rendering excluded) -------------------

enum class Ausgabe { BildAlsGif, Punktweise, EGifPutLine };

// The default 1280 x 1024 frame, rendered once, written to a file in the working
// directory: by BildAlsGif from the colour numbers kept beside the picture, by the
// same writer fed rows read pixel by pixel through LiesPunkt (the way frames used
// to reach it), and by giflib's EGifPutLine from the same colour numbers.
void GifDatei(benchmark::State& state, Ausgabe ausgabe)
{
    // Rendered once outside the loop, so each variant times only the writing of the file.
    const auto l = Vorbereiten(1280, 1024, Bildart::Standard);
    BildBerechnen(l->Szenerie, l->Parameter.Werte, ErsterBildort(l->Szenerie), l->Kern, l->Portrait);
    const Bildrechteck& f = l->Szenerie.Bild;
    const int breite = f.Breite();
    const int hoehe = f.Hoehe();
    // Colour numbers for the giflib path, read once through LiesPunkt from the picture rectangle.
    std::vector<GifByteType> nummern(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            nummern[static_cast<std::size_t>(y * breite + x)] =
                static_cast<GifByteType>(LiesPunkt(l->Kern, f.Links + x, f.Oben + y));
    std::vector<std::uint8_t> zeile(static_cast<std::size_t>(breite));
    std::vector<GifColorType> farben(256);
    // Each QuadTabelle entry is read in reverse order: index 2 becomes red, 1 green, 0 blue.
    for (std::size_t n = 0; n < 256; ++n) {
        const auto& q = l->Kern.Farben.QuadTabelle[n];
        farben[n] = {q[2], q[1], q[0]};
    }

    for (auto _ : state) {
        if (ausgabe == Ausgabe::BildAlsGif) {
            // Passes the picture rectangle's edges.
            BildAlsGif(l->Kern, QStringLiteral("bild.gif"), f.Links, f.Oben, f.Rechts, f.Unten);
        } else if (ausgabe == Ausgabe::Punktweise) {
            // A new writer per iteration, fed one row at a time. Every pixel of the row is read
            // through LiesPunkt first.
            gif::Bildschreiber schreiber("bild.gif", GifFarbtabelle(l->Kern.Farben), breite, hoehe);
            for (int y = 0; y < hoehe; ++y) {
                for (int x = 0; x < breite; ++x)
                    zeile[static_cast<std::size_t>(x)] =
                        static_cast<std::uint8_t>(LiesPunkt(l->Kern, f.Links + x, f.Oben + y));
                schreiber.ZeileAnhaengen(zeile);
            }
            // Completes the file after the last row.
            schreiber.Abschliessen();
        } else {
            int fehler = 0;
            // The relative name lands in the temporary working directory set in main. Each variant
            // overwrites the same file.
            GifFileType* datei = EGifOpenFileName("bild.gif", false, &fehler);
            ColorMapObject* tabelle = GifMakeMapObject(256, farben.data());
            bool gut = datei != nullptr && EGifPutScreenDesc(datei, breite, hoehe, 8, 0, tabelle) == GIF_OK &&
                       EGifPutImageDesc(datei, 0, 0, breite, hoehe, false, nullptr) == GIF_OK;
            for (int y = 0; gut && y < hoehe; ++y)
                gut = EGifPutLine(datei, nummern.data() + static_cast<std::size_t>(y * breite), breite) == GIF_OK;
            // Close is evaluated before the earlier result, so it runs even after a failed write.
            gut = EGifCloseFile(datei, &fehler) == GIF_OK && gut;
            GifFreeMapObject(tabelle);
            if (!gut) {
                state.SkipWithError(GifErrorString(fehler));
                return;
            }
        }
    }
    const double pixel = double(breite) * double(hoehe);
    state.counters["MPixel/s"] = benchmark::Counter(pixel * double(state.iterations()) / 1e6,
                                                    benchmark::Counter::kIsRate);
    // The inverted rate is time divided by pixel count times 1e-9. For example, 1e6 pixels in 5 ms
    // gives 0.005 / 0.001 = 5 ns per pixel.
    state.counters["ns/Pixel"] = benchmark::Counter(pixel * double(state.iterations()) * 1e-9,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BildAlsGif(benchmark::State& state) { GifDatei(state, Ausgabe::BildAlsGif); }
void BM_GifPunktweiseUeberLiesPunkt(benchmark::State& state) { GifDatei(state, Ausgabe::Punktweise); }
void BM_GiflibEGifPutLine(benchmark::State& state) { GifDatei(state, Ausgabe::EGifPutLine); }

BENCHMARK(BM_BildAlsGif)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GifPunktweiseUeberLiesPunkt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GiflibEGifPutLine)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Set unconditionally, overriding any platform chosen in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The portrait is found in the working directory.
    QTemporaryDir verzeichnis;
    // Both the portrait and every GIF written go into this directory, which is removed when main
    // returns.
    QDir::setCurrent(verzeichnis.path());
    // Written before any benchmark runs, since each setup in Vorbereiten builds a scene.
    SchreibePortrait(QStringLiteral("vestrand.bmp"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
