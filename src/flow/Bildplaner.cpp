#include "Bildplaner.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace lk {

struct Bildplaner::Zustand {
    QPointer<QObject> Kontext;
    Anzeige Zeigen;
    QThreadPool Pool;
    Erkundung Quelle;  // only the worker uses it

    std::mutex Schutz;  // guards what follows up to Halt
    std::condition_variable Gewuenscht;  // a wish was made, or the planner is gone
    std::optional<Bildwunsch> Neu;  // made, not yet taken
    bool Laeuft = false;  // a worker is on the pool
    QElapsedTimer SeitWunsch;  // since the last wish
    bool Bewegt = false;  // the last wish came within Bewegungspause of the one before
    bool Ruhig = false;   // the input rests since the last wish
    double MsJeMegapixel = 0;  // of exact frames, by the last ones done; 0: none yet

    std::atomic<quint64> Stand{0};  // number of the newest wish
    std::atomic<bool> Halt{false};  // the frame in flight is for an older wish
    std::atomic<bool> Lebt{true};   // false once the planner is gone
};

namespace {

double Megapixel(const Bildwunsch& w)
{
    return static_cast<double>(w.Zeichenbereich.width()) * w.Zeichenbereich.height() / 1e6;
}

// Exact at rest; while the input moves, coarse enough to keep within the budget.
int GrobheitFuer(const Bildwunsch& w, bool bewegt, double msJeMegapixel)
{
    const double erwartet = msJeMegapixel * Megapixel(w);
    if (!bewegt || erwartet <= Bildplaner::Budget)
        return 1;
    return erwartet / 4 <= Bildplaner::Budget ? 2 : 4;
}

} // namespace

Bildplaner::Bildplaner(QObject* kontext, Anzeige anzeige, int threads) : z_(std::make_shared<Zustand>())
{
    z_->Kontext = kontext;
    z_->Zeigen = std::move(anzeige);
    z_->Pool.setMaxThreadCount(threads > 0 ? threads : std::max(QThread::idealThreadCount(), 1));
}

Bildplaner::~Bildplaner()
{
    {
        const std::lock_guard sperre(z_->Schutz);
        z_->Neu.reset();
        z_->Lebt = false;
        z_->Halt = true;
    }
    z_->Gewuenscht.notify_all();
    z_->Pool.waitForDone();
}

void Bildplaner::Wuenschen(const Bildwunsch& wunsch)
{
    const std::lock_guard sperre(z_->Schutz);
    z_->Bewegt = z_->SeitWunsch.isValid() && z_->SeitWunsch.elapsed() < Bewegungspause;
    z_->SeitWunsch.start();
    z_->Neu = wunsch;
    z_->Ruhig = false;
    ++z_->Stand;
    z_->Halt = true;
    if (!z_->Laeuft) {
        z_->Laeuft = true;
        z_->Pool.start([z = z_] { Arbeiten(z); });
    }
    z_->Gewuenscht.notify_all();
}

void Bildplaner::Ruht()
{
    {
        const std::lock_guard sperre(z_->Schutz);
        z_->Ruhig = true;
    }
    z_->Gewuenscht.notify_all();
}

void Bildplaner::Arbeiten(const std::shared_ptr<Zustand>& z)
{
    Bildwunsch wunsch;
    quint64 nummer = 0;
    bool exaktFolgt = false;  // the frame shown last was coarse
    for (;;) {
        {
            std::unique_lock sperre(z->Schutz);
            // A coarse frame is shown: the exact one waits until the input rests.
            if (exaktFolgt) {
                const auto ruhe = std::chrono::milliseconds(Ruhezeit - std::min<qint64>(z->SeitWunsch.elapsed(), Ruhezeit));
                z->Gewuenscht.wait_for(sperre, ruhe, [&] { return z->Neu.has_value() || z->Ruhig || !z->Lebt; });
            }
            if (z->Neu) {
                wunsch = std::move(*z->Neu);
                z->Neu.reset();
                nummer = z->Stand;
                z->Halt = false;
                wunsch.Grobheit = GrobheitFuer(wunsch, z->Bewegt && !z->Ruhig, z->MsJeMegapixel);
            } else if (exaktFolgt) {
                wunsch.Grobheit = 1;
            } else {
                z->Laeuft = false;
                return;
            }
            exaktFolgt = false;
        }
        QElapsedTimer uhr;
        uhr.start();
        Erkundungsbild bild = z->Quelle.Rechnen(wunsch, z->Pool, &z->Halt);
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        if (bild.Abgebrochen)
            continue;
        const std::lock_guard sperre(z->Schutz);
        if (wunsch.Grobheit == 1 && bild.Gueltig()) {
            const double jeMegapixel = ms / Megapixel(wunsch);
            z->MsJeMegapixel = z->MsJeMegapixel == 0 ? jeMegapixel : 0.5 * (z->MsJeMegapixel + jeMegapixel);
        }
        // Done for a wish that is no longer the newest: dropped.
        if (nummer != z->Stand || !z->Lebt)
            continue;
        exaktFolgt = wunsch.Grobheit > 1 && bild.Gueltig();
        if (!z->Kontext)
            continue;
        QMetaObject::invokeMethod(
            z->Kontext.data(),
            [z, bild = std::move(bild), nummer] {
                if (z->Lebt && nummer == z->Stand)
                    z->Zeigen(bild);
            },
            Qt::QueuedConnection);
    }
}

} // namespace lk
