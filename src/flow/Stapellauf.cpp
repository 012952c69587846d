#include "Stapellauf.h"

#include <QCoreApplication>

#include "Animationsfolge.h"
#include "Bildrahmen.h"
#include "Programmstart.h"
#include "Rechenschritt.h"
#include "Startdialog.h"
#include "flow/Festfenster.h"

namespace lk {

namespace {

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

Stapellauf::Stapellauf(const Stapelauftrag& auftrag) : auftrag_(auftrag), grund_(std::make_unique<Programm>())
{
    Programm& p = *grund_;
    const QString programm =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QStringLiteral("lorentzkamera");
    Programmvorbereitung(p, programm);
    SpracheWaehlen(p, auftrag.Sprachwahl);
    p.Ablauf.Zielverzeichnis = auftrag.Zielverzeichnis;
    p.Ablauf.Beschriftet = auftrag.Beschriftet;
    flaeche_ = NeueFlaeche(auftrag.Breite, auftrag.Hoehe);
    FlaecheAnschliessen(p.Kern, flaeche_);
    EinfuehrungZeichnen(p, auftrag.Breite, auftrag.Hoehe);
    vorlage_ = std::make_unique<Programm>(Einrichten(auftrag.Antworttexte));
}

Programm Stapellauf::Einrichten(const Antworten& eingaben) const
{
    Programm p = *grund_;
    AntwortenEintragen(p.Parameter, eingaben, auftrag_.Sprachwahl);
    if (GrossesEinzelbild(p.Parameter.Werte))
        BildnamePruefen(p);
    const Festfenster fenster(auftrag_.Breite, auftrag_.Hoehe);
    Rechnungsbeginn(p, fenster);
    BildPasstPruefen(p.Szenerie.Bild, auftrag_);
    return p;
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

void Stapellauf::Zeichnen(const std::vector<Bildeintrag>& bilder, int threads, const Bildfertig& fertig,
                          const std::atomic<bool>* halt)
{
    if (bilder.empty())
        return;
    // The next frame's state, handed out in order.
    Programm naechstes = *vorlage_;
    for (int i = 0; i < bilder.front().Index; ++i)
        NaechstesBild(naechstes);
    const auto anfang = [&](std::size_t) {
        Programm p = naechstes;
        NaechstesBild(naechstes);
        return p;
    };
    Zeichnen(bilder.size(), anfang, threads,
             [&](std::size_t nummer, Programm& p) {
                 if (fertig)
                     fertig(bilder[nummer], p);
             },
             halt);
}

void Stapellauf::Zeichnen(std::size_t anzahl, const Bildanfang& anfang, int threads, const Bildende& ende,
                          const std::atomic<bool>* halt)
{
    std::unique_ptr<Animationsfolge> animation;
    if (!auftrag_.Animationsdatei.isEmpty() && anzahl > 0)
        animation =
            std::make_unique<Animationsfolge>(*vorlage_, auftrag_.Animationsdatei, auftrag_.Verzoegerung, halt);
    BilderZeichnen(anzahl, threads, flaeche_, anfang, ende, animation.get(), halt);
}

} // namespace lk
