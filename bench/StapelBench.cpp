// The batch command's throughput on one and on two threads, measured in one run:
// a 20-frame animation of large frames in a 1280 x 1024 window, and a single
// large picture filling a window of that size (its rows shared out among the threads).
// Prints frames per second for both thread counts and their ratio.

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "flow/Stapellauf.h"

namespace {

using namespace lk;

struct Fall {
    const char* Name;
    Antworten Antworttexte;
    int Breite;
    int Hoehe;
};

// Best of several runs, alternating the thread counts so that both meet the same load.
void Messen(const Fall& fall, const QString& ziel, int wiederholungen)
{
    Stapelauftrag auftrag;
    auftrag.Antworttexte = fall.Antworttexte;
    auftrag.Breite = fall.Breite;
    auftrag.Hoehe = fall.Hoehe;
    auftrag.Zielverzeichnis = ziel;
    Stapellauf lauf(auftrag);
    const std::vector<Bildeintrag> bilder = lauf.Bilder();

    double besteSekunden[3] = {1e300, 1e300, 1e300};
    for (int w = 0; w < wiederholungen; ++w)
        for (const int threads : {1, 2}) {
            const auto anfang = std::chrono::steady_clock::now();
            lauf.Zeichnen(bilder, threads, {});
            const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
            besteSekunden[threads] = std::min(besteSekunden[threads], dauer.count());
        }
    const double eins = static_cast<double>(bilder.size()) / besteSekunden[1];
    const double zwei = static_cast<double>(bilder.size()) / besteSekunden[2];
    const Bildrechteck& f = lauf.Vorlage().Szenerie->Bild;
    std::printf("%s: %zu frame(s) of %d x %d\n", fall.Name, bilder.size(), f.Breite(), f.Hoehe());
    std::printf("  -j 1: %8.2f frames/s\n  -j 2: %8.2f frames/s\n  ratio: %.2f\n", eins, zwei, zwei / eins);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The portraits are found beside the program, the files go to a directory of their own.
    QTemporaryDir ziel;
    const int wiederholungen = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 3;

    // Frames at x = -70, -67.5, ... -22.5: twenty of them.
    Messen({"animation, large frames, window 1280x1024",
            {{"Einzelbild", "n"}, {"Gross", "j"}, {"deltax", "2.5"}, {"xMax", "-21"}},
            1280,
            1024},
           ziel.path(), wiederholungen);
    Messen({"single large picture, window 1280x1024", {{"Gross", "j"}, {"Bildname", "gross.gif"}}, 1280, 1024},
           ziel.path(), wiederholungen);
    return 0;
}
