/*
 * Runs the start dialogue from keyed answers and draws its frames without a window. The
 * constructor sets up a template Bildlauf at the first frame, which later calls only copy. Each
 * frame's state comes from stepping a copy forward with NaechstesBild. BilderZeichnen draws and
 * writes the frames, with an Animationsfolge when an animation file is asked for.
 */
#include "Stapellauf.h"

#include "Animationsfolge.h"
#include "Bildrahmen.h"
#include "Startdialog.h"

namespace lk {

namespace {

// The next frame's state, without drawing this one.
void NaechstesBild(Bildlauf& b) { NaechstesBild(b.Treiber, *b.Szenerie, b.Werte); }

// The window's surface is the whole screen and keeps a picture wider than the
// window; here the drawing area is all there is, so the picture must fit in it.
void BildPasstPruefen(const Bildrechteck& rechteck, const Stapelauftrag& auftrag)
{
    // Rechts and Unten must lie inside the area: in an 800 wide area Rechts 799 passes and 800
    // throws; a negative Links or Oben throws too.
    if (rechteck.Links >= 0 && rechteck.Oben >= 0 && rechteck.Rechts < auftrag.Breite && rechteck.Unten < auftrag.Hoehe)
        return;
    const QString bild = QStringLiteral("%1x%2").arg(rechteck.Breite()).arg(rechteck.Hoehe());
    const QString flaeche = QStringLiteral("%1x%2").arg(auftrag.Breite).arg(auftrag.Hoehe);
    throw ParameterFehler(Text(auftrag.Sprachwahl,
                               "das Bild mit %1 Pixeln passt nicht in die Zeichenfläche von %2 (--window)",
                               "the picture of %1 pixels does not fit into the drawing area of %2 (--window)")
                              .arg(bild, flaeche));
}

// Only the target directory and the labelling come from the request; every other field keeps its
// default.
Ablaufzustand Ablauf(const Stapelauftrag& auftrag)
{
    Ablaufzustand ablauf;
    ablauf.Zielverzeichnis = auftrag.Zielverzeichnis;
    ablauf.Beschriftet = auftrag.Beschriftet;
    return ablauf;
}

} // namespace

// vorlage_ is declared after auftrag_, ablauf_ and grund_, so all three are set when Einrichten
// reads them here.
Stapellauf::Stapellauf(const Stapelauftrag& auftrag)
    : auftrag_(auftrag), ablauf_(Ablauf(auftrag)), grund_(auftrag.Sprachwahl, auftrag.Breite, auftrag.Hoehe),
      vorlage_(Einrichten(auftrag.Antworttexte))
{
}

Bildlauf Stapellauf::Einrichten(const Antworten& eingaben)
{
    Parametersatz par = grund_.Vorgaben();
    AntwortenEintragen(par, eingaben, auftrag_.Sprachwahl);
    // Checked before the scene is set up, so a name that cannot be written fails first.
    if (GrossesEinzelbild(par.Werte))
        BildnamePruefen(ablauf_, par.Bildname);
    // Letters become kinds before set-up, which reads values only.
    ArtAusAntworten(par);
    Bildlauf b = grund_.Einrichten(par.Werte, par.AntwortBrennweite, par.Bildname, ablauf_);
    BildPasstPruefen(b.Szenerie->Bild, auftrag_);
    return b;
}

Stapellauf::~Stapellauf() = default;

std::vector<Bildeintrag> Stapellauf::Bilder(int bis) const
{
    Bildlauf b = vorlage_;
    std::vector<Bildeintrag> bilder;
    // The check comes before the entry, so reaching Hoechstzahl throws instead of listing that
    // frame; each entry holds the state before the step.
    for (int index = 0; index <= bis; ++index) {
        if (index >= Hoechstzahl)
            throw ParameterFehler(
                Text(auftrag_.Sprachwahl, "die Animation endet nicht innerhalb von %1 Bildern (xMax, deltax, yMin, deltay)",
                     "the animation does not end within %1 frames (xMax, deltax, yMin, deltay)")
                    .arg(Hoechstzahl));
        bilder.push_back({index, b.Treiber.Ort.Anzeigeort, Bilddateiname(b)});
        NaechstesBild(b);
        if (!AnimationGehtWeiter(b.Treiber, b.Werte))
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
    Bildlauf naechstes = vorlage_;
    // Steps to the first entry's frame, so a slice starting at Index 5 begins from frame 5's
    // state.
    for (int i = 0; i < bilder.front().Index; ++i)
        NaechstesBild(naechstes);
    // Ignores its argument: calls come in order, one at a time, each taking the current state and
    // then advancing it.
    const auto anfang = [&](std::size_t) {
        Bildlauf b = naechstes;
        NaechstesBild(naechstes);
        return b;
    };
    Zeichnen(bilder.size(), anfang, threads,
             [&](std::size_t nummer, Bildlauf& b) {
                 if (fertig)
                     fertig(bilder[nummer], b);
             },
             halt);
}

void Stapellauf::Zeichnen(std::size_t anzahl, const Bildanfang& anfang, int threads, const Bildende& ende,
                          const std::atomic<bool>* halt)
{
    // No animation for an empty run; get() passes null then.
    std::unique_ptr<Animationsfolge> animation;
    if (!auftrag_.Animationsdatei.isEmpty() && anzahl > 0)
        animation =
            std::make_unique<Animationsfolge>(vorlage_.Szenerie->Bild, vorlage_.Kern.Farben, auftrag_.Animationsdatei,
                                              auftrag_.Verzoegerung, halt);
    BilderZeichnen(anzahl, threads, auftrag_.Breite, auftrag_.Hoehe, anfang, ende, animation.get(), halt);
}

} // namespace lk
