#include "Stapellauf.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>

#include "Bildrahmen.h"
#include "Programmstart.h"
#include "Rechenschritt.h"
#include "Startdialog.h"
#include "Animationsfolge.h"
#include "kernel/BildAlsGif.h"
#include "kernel/Dateien.h"
#include "kernel/Parallel.h"
#include "flow/Festfenster.h"

namespace lk {

namespace {

// What the frames and rows in flight may take of memory together, however many
// threads are asked for: a thread's stack, and a frame's surface with its colour
// numbers or a row's rays.
constexpr std::size_t Speicherrahmen = std::size_t{1} << 30;
constexpr std::size_t Threadstapel = std::size_t{8} << 20;
constexpr std::size_t BytesJePixel = sizeof(QRgb) + sizeof(std::uint8_t);
constexpr std::size_t BytesJeStrahl = 256;

int SpeicherGrenze(int threads, std::size_t jeThread)
{
    const std::size_t hoechstens = std::max<std::size_t>(Speicherrahmen / (jeThread + Threadstapel), 1);
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), hoechstens));
}

// A copy of f that shares neither pixels nor font with it, for another thread.
Flaeche EigeneFlaeche(const Flaeche& f)
{
    Flaeche kopie = f;
    kopie.Bild = f.Bild.copy();
    // Qt answers a lack of memory with a null picture, which would draw nothing.
    if (kopie.Bild.isNull())
        throw std::bad_alloc();
    kopie.Schrift = Schriftart(f.Schrift.family(), f.Schrift.pixelSize());
    return kopie;
}

// The next frame's state, without drawing this one.
void NaechstesBild(Programm& p) { NaechstesBild(p.Treiber, p.Szenerie, p.Parameter.Werte); }

// The window's surface is the whole screen and keeps a picture wider than the
// window; here the drawing area is all there is, so the picture must fit in it.
void BildPasstPruefen(const Bildrechteck& rechteck, const Stapelauftrag& auftrag)
{
    if (rechteck.Links >= 0 && rechteck.Oben >= 0 && rechteck.Rechts < auftrag.Breite && rechteck.Unten < auftrag.Hoehe)
        return;
    const QString bild = QStringLiteral("%1x%2").arg(rechteck.Breite()).arg(rechteck.Hoehe());
    const QString flaeche = QStringLiteral("%1x%2").arg(auftrag.Breite).arg(auftrag.Hoehe);
    throw ParameterFehler(Text(auftrag.Sprachwahl,
                               "das Bild mit %1 Pixeln passt nicht in die Zeichenfläche von %2 (--window)",
                               "the picture of %1 pixels does not fit into the drawing area of %2 (--window)")
                              .arg(bild, flaeche));
}

} // namespace

Bildnummern Bildausschnitt(Programm& p)
{
    const Bildrechteck& bild = p.Szenerie.Bild;
    return BildFarbnummern(p.Kern, bild.Links, bild.Oben, bild.Rechts, bild.Unten);
}

Stapellauf::Stapellauf(const Stapelauftrag& auftrag) : auftrag_(auftrag), vorlage_(std::make_unique<Programm>())
{
    Programm& p = *vorlage_;
    const QString programm =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QStringLiteral("lorentzkamera");
    Programmvorbereitung(p, programm);
    SpracheWaehlen(p, auftrag.Sprachwahl);
    p.Ablauf.Zielverzeichnis = auftrag.Zielverzeichnis;
    flaeche_ = NeueFlaeche(auftrag.Breite, auftrag.Hoehe);
    FlaecheAnschliessen(p.Kern, flaeche_);
    EinfuehrungZeichnen(p, auftrag.Breite, auftrag.Hoehe);

    AntwortenEintragen(p.Parameter, auftrag.Eingaben, auftrag.Sprachwahl);
    if (GrossesEinzelbild(p.Parameter.Werte))
        BildnamePruefen(p);
    const Festfenster fenster(auftrag.Breite, auftrag.Hoehe);
    Rechnungsbeginn(p, fenster);
    BildPasstPruefen(p.Szenerie.Bild, auftrag);
}

Stapellauf::~Stapellauf() = default;

std::vector<Bildeintrag> Stapellauf::Bilder(int bis) const
{
    Programm p = *vorlage_;
    std::vector<Bildeintrag> bilder;
    for (int index = 0; index <= bis; ++index) {
        if (index >= Hoechstzahl)
            throw ParameterFehler(
                Text(auftrag_.Sprachwahl, "die Animation endet nicht innerhalb von %1 Bildern (xMax, deltax, yMin, deltay)",
                     "the animation does not end within %1 frames (xMax, deltax, yMin, deltay)")
                    .arg(Hoechstzahl));
        bilder.push_back({index, p.Treiber.Ort.Anzeigeort, Bilddateiname(p)});
        NaechstesBild(p);
        if (!AnimationGehtWeiter(p))
            break;
    }
    return bilder;
}

void Stapellauf::BildZeichnen(Programm& p, int zeilenthreads) const
{
    const auto breite = static_cast<std::size_t>(p.Szenerie.Bild.Breite());
    lk::BildZeichnen(p, SpeicherGrenze(zeilenthreads, breite * BytesJeStrahl));
    // The window keeps a small single picture on the screen only; here it is written too.
    if (!BildWirdGespeichert(p.Parameter)) {
        const Bildrechteck& bild = p.Szenerie.Bild;
        BildAlsGif(p.Kern, Zielpfad(p.Ablauf, p.Treiber.Bildname), bild.Links, bild.Oben, bild.Rechts, bild.Unten);
    }
}

void Stapellauf::Zeichnen(const std::vector<Bildeintrag>& bilder, int threads, const Bildfertig& fertig,
                          const std::atomic<bool>* halt)
{
    if (bilder.empty())
        return;
    // The next frame's state, handed out in order.
    Programm naechstes = *vorlage_;
    for (int i = 0; i < bilder.front().Index; ++i)
        NaechstesBild(naechstes);
    std::size_t ausgegeben = 0;
    bool anhalten = false;
    std::mutex schutz;

    // Frames in parallel; the rows of a lone frame instead.
    const std::size_t flaechenbytes = static_cast<std::size_t>(flaeche_.Bild.width()) *
                                      static_cast<std::size_t>(flaeche_.Bild.height()) * BytesJePixel;
    const int anzahl = static_cast<int>(
        std::clamp<std::size_t>(static_cast<std::size_t>(SpeicherGrenze(threads, flaechenbytes)), 1, bilder.size()));
    const int zeilenthreads = bilder.size() == 1 ? std::max(threads, 1) : 1;
    std::vector<Flaeche> flaechen;
    for (int t = 0; t < anzahl; ++t)
        flaechen.push_back(EigeneFlaeche(flaeche_));
    std::unique_ptr<Animationsfolge> animation;
    if (!auftrag_.Animationsdatei.isEmpty())
        animation = std::make_unique<Animationsfolge>(*vorlage_, auftrag_.Animationsdatei, auftrag_.Verzoegerung);

    Parallel(anzahl, [&](int t) {
        Flaeche& flaeche = flaechen[static_cast<std::size_t>(t)];
        try {
            for (;;) {
                Programm p;
                std::size_t nummer = 0;
                {
                    const std::lock_guard sperre(schutz);
                    if (anhalten || ausgegeben == bilder.size() || (halt && *halt))
                        return;
                    p = naechstes;
                    nummer = ausgegeben++;
                    NaechstesBild(naechstes);
                }
                FlaecheTauschen(p.Kern, flaeche);
                BildZeichnen(p, zeilenthreads);
                const Bildnummern nummern = animation ? Bildausschnitt(p) : Bildnummern{};
                const std::lock_guard sperre(schutz);
                if (animation)
                    animation->Aufnehmen(nummer, nummern.Nummern);
                if (fertig)
                    fertig(bilder[nummer], p);
            }
        } catch (...) {
            const std::lock_guard sperre(schutz);
            anhalten = true;
            throw;
        }
    });
    if (animation && !(halt && *halt))
        animation->Abschliessen();
}

} // namespace lk
