// The live planner: the newest wish wins, frames of older wishes never reach
// the window, and the last frame shown is the exact one of the newest wish.

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flow/Bildplaner.h"
#include "support/Arbeitsverzeichnis.h"

namespace lk::test {
namespace {

Bildwunsch WunschMit(int i)
{
    Bildwunsch w;
    w.Werte = Standardangaben(Sprache::Deutsch).Werte;
    w.Werte.Kamerageschwindigkeit.X = -0.5 - 0.01 * i;
    w.Zeichenbereich = QSize(640, 480);
    return w;
}

TEST(Bildplaner, NewestWishWinsAndEndsExact)
{
    Arbeitsverzeichnis ordner;
    QObject fenster;
    std::vector<Erkundungsbild> gezeigt;
    Bildplaner planer(&fenster, [&](const Erkundungsbild& b) { gezeigt.push_back(b); }, 2);
    // Wishes one after another without the event loop in between, as fast as a
    // drag can make them: only the last one's frames may be shown.
    constexpr int Wuensche = 30;
    for (int i = 0; i < Wuensche; ++i)
        planer.Wuenschen(WunschMit(i));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gezeigt.empty() && gezeigt.back().Grobheit == 1; }, 20000));
    QTest::qWait(50);

    QThreadPool pool;
    Erkundung quelle;
    const Erkundungsbild letztes = quelle.Rechnen(WunschMit(Wuensche - 1), pool);
    ASSERT_LE(gezeigt.size(), 2u);
    EXPECT_TRUE(gezeigt.back().Nummern == letztes.Nummern);
    for (const Erkundungsbild& b : gezeigt)
        EXPECT_TRUE(b.Gueltig());
}

TEST(Bildplaner, ErrorsAreShownInPlaceOfAFrame)
{
    Arbeitsverzeichnis ordner;
    QObject fenster;
    std::vector<Erkundungsbild> gezeigt;
    Bildplaner planer(&fenster, [&](const Erkundungsbild& b) { gezeigt.push_back(b); }, 2);
    Bildwunsch w = WunschMit(0);
    w.Werte.Kamerageschwindigkeit.Y = 0.9;
    planer.Wuenschen(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gezeigt.empty(); }, 20000));
    EXPECT_FALSE(gezeigt.back().Fehler.isEmpty());
}

// Gone with a frame in flight: its rows in hand are finished, nothing is shown.
TEST(Bildplaner, NothingIsShownAfterThePlannerIsGone)
{
    Arbeitsverzeichnis ordner;
    QObject fenster;
    int gezeigt = 0;
    {
        Bildplaner planer(&fenster, [&](const Erkundungsbild&) { ++gezeigt; }, 2);
        planer.Wuenschen(WunschMit(0));
        Bildwunsch gross = WunschMit(1);
        gross.Zeichenbereich = QSize(1920, 1080);
        planer.Wuenschen(gross);
    }
    QTest::qWait(100);
    EXPECT_EQ(gezeigt, 0);
}

} // namespace
} // namespace lk::test
