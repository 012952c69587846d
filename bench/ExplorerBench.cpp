// The explorer's speed on two threads. First the exact frame after a change of
// the answers for three drawing areas and 3840 x 2160, beside the batch engine
// drawing the same picture as one frame (the simplest exact route, which also
// writes its file).
// Then the real window offscreen while a script drags the speed slider: 200
// changes at 60 Hz in a 1280 x 1024 drawing area, counting the pictures shown
// per second, the time from the last change to the exact picture, and the
// longest time the event loop did not come round (a 1-ms timer's largest gap).

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "flow/Erkundung.h"
#include "flow/Stapellauf.h"
#include "shell/Erkunder.h"

namespace {

using namespace lk;

// Two speeds taken in turn: every frame follows a change of the answers.
const QString Geschwindigkeiten[] = {QStringLiteral("-0.9"), QStringLiteral("-0.899")};

QSize Zeichenbereich(const benchmark::State& state)
{
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void ExaktesBild(benchmark::State& state)
{
    // The calling thread and one of the pool's: two threads.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    Erkundung quelle;
    Bildwunsch wunsch;
    wunsch.Werte = Standardangaben(Sprache::Deutsch).Werte;
    wunsch.Zeichenbereich = Zeichenbereich(state);
    Erkundungsbild bild = quelle.Rechnen(wunsch, pool);
    if (!bild.Gueltig()) {
        state.SkipWithError(bild.Fehler.toStdString().c_str());
        return;
    }
    std::size_t n = 0;
    for (auto _ : state) {
        wunsch.Werte.Kamerageschwindigkeit.X = Antwortzahl(Geschwindigkeiten[n++ % 2]).value();
        bild = quelle.Rechnen(wunsch, pool);
        benchmark::DoNotOptimize(bild.Nummern.data());
    }
    state.counters["MPixel"] = bild.Bildgroesse.width() * bild.Bildgroesse.height() / 1e6;
}

// The same picture through the batch engine: set up, drawn on two threads, written.
void Stapelbild(benchmark::State& state)
{
    QTemporaryDir ziel;
    Stapelauftrag auftrag;
    auftrag.Antworttexte = Standardantworten(Sprache::Deutsch);
    auftrag.Antworttexte[QStringLiteral("Einzelbild")] = QStringLiteral("j");
    auftrag.Antworttexte[QStringLiteral("Gross")] = QStringLiteral("j");
    auftrag.Antworttexte[QStringLiteral("Bildname")] = QStringLiteral("bild.gif");
    auftrag.Breite = Zeichenbereich(state).width();
    auftrag.Hoehe = Zeichenbereich(state).height();
    auftrag.Zielverzeichnis = ziel.path();
    std::size_t n = 0;
    for (auto _ : state) {
        auftrag.Antworttexte[QStringLiteral("vx")] = Geschwindigkeiten[n++ % 2];
        Stapellauf lauf(auftrag);
        lauf.Zeichnen(lauf.Bilder(), 2, {});
    }
}

// Runs the event loop until bis holds, or for at most ms.
template <typename Bedingung>
bool Warten(Bedingung bis, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bis()) {
        if (uhr.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void Ziehen(benchmark::State& state)
{
    constexpr int Aenderungen = 200;
    constexpr double Takt = 1000.0 / 60.0;  // ms between changes
    double bilderJeSekunde = 0, exaktNach = 0, groessteLuecke = 0, grobeBilder = 0;
    for (auto _ : state) {
        TErkunder e(Standardantworten(Sprache::Deutsch), Sprache::Deutsch, nullptr, 2);
        e.resize(1000, 800);
        e.show();
        e.findChild<QComboBox*>(QStringLiteral("BereichWahl"))->setCurrentIndex(2);
        if (!Warten([&] { return e.ExaktGezeigt(); }, 10000)) {
            state.SkipWithError("no first exact picture");
            return;
        }
        QSlider* regler = e.findChild<QSlider*>(QStringLiteral("BetaRegler"));
        int gezeigt = 0, grob = 0;
        QObject::connect(&e, &TErkunder::BildGezeigt, [&](int grobheit) {
            ++gezeigt;
            grob += grobheit > 1;
        });

        // One precise 1-ms timer both drives the drag at 60 Hz and measures how
        // late the event loop comes round to it.
        QElapsedTimer uhr;
        int aenderung = 0;
        qint64 letzterTick = -1, luecke = 0, letzteAenderung = 0, exakt = -1;
        QEventLoop schleife;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 jetzt = uhr.nsecsElapsed();
            if (letzterTick >= 0)
                luecke = std::max(luecke, jetzt - letzterTick);
            letzterTick = jetzt;
            if (aenderung < Aenderungen && jetzt >= static_cast<qint64>(aenderung * Takt * 1e6)) {
                if (aenderung == 0)
                    regler->setSliderDown(true);
                regler->setSliderPosition(300 + 2 * aenderung);
                ++aenderung;
                if (aenderung == Aenderungen) {
                    regler->setSliderDown(false);
                    letzteAenderung = jetzt;
                    gezeigt = std::max(gezeigt, 0);
                }
            } else if (aenderung == Aenderungen && e.ExaktGezeigt() && exakt < 0) {
                exakt = jetzt;
                schleife.quit();
            }
        });
        int gezeigtWaehrend = 0;
        QObject::connect(&e, &TErkunder::BildGezeigt, [&] {
            if (aenderung < Aenderungen)
                ++gezeigtWaehrend;
        });
        uhr.start();
        tick.start();
        QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
        schleife.exec();
        tick.stop();
        if (exakt < 0) {
            state.SkipWithError("no exact picture after the drag");
            return;
        }
        bilderJeSekunde = gezeigtWaehrend / (static_cast<double>(letzteAenderung) / 1e9);
        exaktNach = static_cast<double>(exakt - letzteAenderung) / 1e6;
        groessteLuecke = static_cast<double>(luecke) / 1e6;
        grobeBilder = grob;
    }
    state.counters["shown_per_s"] = bilderJeSekunde;
    state.counters["exact_after_ms"] = exaktNach;
    state.counters["longest_gap_ms"] = groessteLuecke;
    state.counters["coarse_frames"] = grobeBilder;
}

} // namespace

BENCHMARK(Stapelbild)->Args({800, 578})->Args({1280, 1024})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExaktesBild)->Args({800, 578})->Args({1280, 1024})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Ziehen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
