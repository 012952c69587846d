#include "Bildschleife.h"

#include <algorithm>
#include <vector>

#include "Animationsfolge.h"
#include "Bildrahmen.h"
#include "Bildlauf.h"
#include "kernel/BildAlsGif.h"
#include "kernel/Dateien.h"
#include "kernel/Parallel.h"

namespace lk {

namespace {

// What the frames and rows in flight may take of memory together: a thread's
// stack, and a frame's surface with its colour numbers and its rows worked out,
// or a row's rays.
constexpr std::size_t Speicherrahmen = std::size_t{1} << 30;
constexpr std::size_t Threadstapel = std::size_t{8} << 20;
constexpr std::size_t BytesJePixel = sizeof(QRgb) + 2 * sizeof(std::uint8_t);
constexpr std::size_t BytesJeStrahl = 256;

int SpeicherGrenze(int threads, std::size_t jeThread)
{
    const std::size_t hoechstens = std::max<std::size_t>(Speicherrahmen / (jeThread + Threadstapel), 1);
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), hoechstens));
}

// The surfaces of the frames drawn at once, made before any is drawn: a lack of
// memory shows here, not halfway through a frame. Each has a font of its own, so
// that no two threads share one.
std::vector<Flaeche> Flaechen(int breite, int hoehe, int threads, std::size_t anzahl)
{
    const std::size_t bytes =
        static_cast<std::size_t>(std::max(breite, 0)) * static_cast<std::size_t>(std::max(hoehe, 0)) * BytesJePixel;
    const auto zahl = std::clamp<std::size_t>(static_cast<std::size_t>(SpeicherGrenze(threads, bytes)), 1, anzahl);
    std::vector<Flaeche> flaechen;
    for (std::size_t t = 0; t < zahl; ++t)
        flaechen.push_back(NeueFlaeche(breite, hoehe));
    return flaechen;
}

// The window keeps a small single picture on the screen only; here it is written too.
void KleinesBildSchreiben(Bildlauf& b)
{
    if (BildWirdGespeichert(b.Werte))
        return;
    const Bildrechteck& bild = b.Szenerie->Bild;
    BildAlsGif(b.Kern, Zielpfad(b.Ablauf, b.Treiber.Bildname), bild.Links, bild.Oben, bild.Rechts, bild.Unten,
               b.Ablauf.Halt);
}

std::vector<std::uint8_t> Farbnummern(Bildlauf& b)
{
    const Bildrechteck& bild = b.Szenerie->Bild;
    return BildFarbnummern(b.Kern, bild.Links, bild.Oben, bild.Rechts, bild.Unten).Nummern;
}

} // namespace

void BilderZeichnen(std::size_t anzahl, int threads, int breite, int hoehe, const Bildanfang& anfang,
                    const Bildende& ende, Animationsfolge* animation, const std::atomic<bool>* halt)
{
    if (anzahl == 0)
        return;
    std::vector<Flaeche> flaechen = Flaechen(breite, hoehe, threads, anzahl);
    const int zeilenthreads =
        SpeicherGrenze(anzahl == 1 ? threads : 1, static_cast<std::size_t>(std::max(breite, 0)) * BytesJeStrahl);
    // Frames go in rounds of one per surface. Fonts are not safe to use on several
    // threads when memory runs short, so this thread draws every header, label and
    // file, in order; the others only work out the rows between.
    for (std::size_t erstes = 0; erstes < anzahl && !(halt && *halt); erstes += flaechen.size()) {
        const std::size_t zahl = std::min(flaechen.size(), anzahl - erstes);
        std::vector<Bildlauf> bilder;
        bilder.reserve(zahl);
        for (std::size_t i = 0; i < zahl; ++i) {
            Bildlauf& b = bilder.emplace_back(anfang(erstes + i));
            b.Ablauf.Halt = halt;
            FlaecheTauschen(b.Kern, flaechen[i]);
            ZeileZeichnen(TeileVon(b));
        }
        std::vector<std::vector<std::uint8_t>> mittlere(zahl);
        std::atomic<std::size_t> naechstes{0};
        Parallel(static_cast<int>(zahl), [&](int) {
            for (std::size_t i = naechstes++; i < zahl; i = naechstes++)
                mittlere[i] = MittlereZeilenRechnen(TeileVon(bilder[i]), zeilenthreads);
        });
        for (std::size_t i = 0; i < zahl; ++i) {
            Bildlauf& b = bilder[i];
            BildBeenden(TeileVon(b), mittlere[i]);
            KleinesBildSchreiben(b);
            if (animation)
                animation->Aufnehmen(erstes + i, Farbnummern(b));
            if (ende)
                ende(erstes + i, b);
        }
    }
    if (animation && !(halt && *halt))
        animation->Abschliessen();
}

} // namespace lk
