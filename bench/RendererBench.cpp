// Whole frames rendered headless on one thread, in megapixels per second.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "renderer/Festfenster.h"
#include "renderer/Szene.h"

namespace {

using namespace lk;

// A 241 x 181 grey portrait with some texture, as an 8-bit BMP.
void SchreibePortrait(const QString& name)
{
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
    KernInitialisieren(l->Kern, l->Lauf, QStringLiteral("bench"));
    const bool gross = breite > 544;
    const int fensterbreite = gross ? breite + 99 : 800;
    const int fensterhoehe = gross ? hoehe + 9 : 600;
    l->Surface = NeueFlaeche(fensterbreite, fensterhoehe);
    FlaecheAnschliessen(l->Kern, l->Surface);
    // No header above a large picture: it fills the client area from the top.
    l->Kern.Text.Zeilenhoehe = 0;

    Parametersatz& p = l->Parameter;
    Standardwerte(p, l->Lauf, l->Portrait);
    p.AntwortGross = u'j';
    p.AntwortEinzelbild = gross ? u'j' : u'n';
    if (art == Bildart::SchwarzweissSeitwaerts) {
        p.AntwortKamera = u'n';
        p.AntwortFarbig = u'n';
        p.AntwortDoppler = u'j';
        p.Portraitgeschwindigkeit = {0, 0.6, 0};
    }
    FlagsAusAntworten(p);
    SzeneAufbauen(l->Szenerie, p, l->Lauf, l->Kern, l->Portrait, Festfenster(fensterbreite, fensterhoehe));
    return l;
}

void Bilder(benchmark::State& state, Bildart art)
{
    const auto l = Vorbereiten(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), art);
    const Laufzustand& f = l->Lauf;
    const double pixel = double(f.BildRechts - f.BildLinks + 1) * double(f.BildUnten - f.BildOben + 1);
    for (auto _ : state)
        BildBerechnen(l->Szenerie, l->Parameter, l->Lauf, l->Kern, l->Portrait);
    state.counters["Pixel"] = pixel;
    state.counters["MPixel/s"] = benchmark::Counter(pixel * double(state.iterations()) / 1e6,
                                                    benchmark::Counter::kIsRate);
}

void BM_Standardbild(benchmark::State& state) { Bilder(state, Bildart::Standard); }
void BM_SchwarzweissDopplerSeitwaerts(benchmark::State& state) { Bilder(state, Bildart::SchwarzweissSeitwaerts); }

BENCHMARK(BM_Standardbild)->Args({544, 352})->Args({1280, 1024})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchwarzweissDopplerSeitwaerts)->Args({544, 352})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The portrait is found in the working directory.
    QTemporaryDir verzeichnis;
    QDir::setCurrent(verzeichnis.path());
    SchreibePortrait(QStringLiteral("vestrand.bmp"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
