#include "Rechenschritt.h"

#include "Animationsspeicher.h"
#include "Bildrahmen.h"
#include "Eingabe.h"
#include "Startdialog.h"
#include "kernel/Dateien.h"

namespace lk {

namespace {

// Asks for the language once, then shows the introductory text in it.
void Sprachwahl(Programm& p, Oberflaeche& fenster)
{
    Laufzustand& lauf = p.Lauf;
    Parametersatz& par = p.Parameter;
    // Ticks keep coming while the prompt runs its own event loop.
    if (fenster.EingabeSichtbar())
        return;
    // Idle: the language has been chosen.
    if (lauf.Sprache != 0)
        return;

    int wert = 0;
    do
        IntegerEingabe(fenster, p.Kern, TextSprache, par.Sprachantwort, wert);
    while (wert != 1 && wert != 2);

    SpracheWaehlen(p, wert);
    fenster.ZeigeTextdatei(Datenpfad(p.Ablauf.Textdatei), Einfuehrungsgroesse);
}

// Back to a state from which "Start" begins afresh and nothing is drawn meanwhile.
void Anhalten(Laufzustand& lauf)
{
    lauf.Bildzeile = lauf.BildOben;
    lauf.BerechnungLaeuft = false;
    lauf.Panel2Text.clear();
    lauf.Panel3Text.clear();
}

// The frame header and the row end, as the renderer calls them.
Zeilenhaken Rahmenhaken(Programm& p)
{
    return {[&p] { Bildkopf(p); }, [&p] { Zeilenende(p); }};
}

void Zeilenschritt(Programm& p)
{
    Laufzustand& lauf = p.Lauf;
    const Parametersatz& par = p.Parameter;
    const int s = lauf.Sprache;

    try {
        if (lauf.Bildzeile == lauf.BildOben) {
            lauf.Phasentext = par.Text.TextBerechnung[s];
            p.Lage = BildBeginnen(p.Szenerie, par, p.Ort);
        }
        p.Rechner.Berechnen({p.Szenerie, p.Lage, par, p.Portrait}, lauf, p.Kern, Rahmenhaken(p));
    } catch (...) {
        // Stopped once, reported once: the next tick finds no calculation.
        Anhalten(lauf);
        throw;
    }
    if (lauf.Bildzeile == lauf.BildOben)
        BildBeenden(p);

    // Mid-frame the row decides; at a frame's end the limits do.
    lauf.BerechnungLaeuft = AnimationGehtWeiter(p) || lauf.Bildzeile > lauf.BildOben;
    if (!lauf.BerechnungLaeuft) {
        lauf.Panel2Text.clear();
        lauf.Panel3Text.clear();
        if (!lauf.Abgebrochen)
            AnimationBeenden(p);
    }
    if (lauf.Abgebrochen) {
        lauf.BerechnungLaeuft = false;
        lauf.Panel2Text = par.Text.TextAbgebrochen[s];
        lauf.Panel3Text.clear();
        AnimationVerwerfen(p.Ablauf.Animation);
    }
}

} // namespace

void Rechenschritt(Programm& p, Oberflaeche& fenster)
{
    if (p.Lauf.BerechnungLaeuft)
        Zeilenschritt(p);
    else
        Sprachwahl(p, fenster);
}

void HakenEinsetzen(Programm& p, Oberflaeche& fenster)
{
    p.Lauf.StartProzedur = [&p, &fenster] { Parametereingabe(p, fenster); };
    p.Lauf.SchrittProzedur = [&p, &fenster] { Rechenschritt(p, fenster); };
}

void SpracheWaehlen(Programm& p, int sprache)
{
    Parametersatz& par = p.Parameter;
    p.Lauf.Sprache = sprache;
    if (sprache == 1) {
        p.Ablauf.Textdatei = QStringLiteral("Ostrelin.txt");
    } else {
        par.AntwortKamera = par.AntwortRelativ = par.AntwortFarbig = par.AntwortEinzelbild = QChar('y');
        p.Ablauf.Textdatei = QStringLiteral("eOstrelin.txt");
    }
}

void EinfuehrungZeichnen(Programm& p, int breite, int hoehe)
{
    TextdateiSchreiben(p.Kern, Datenpfad(p.Ablauf.Textdatei), Einfuehrungsgroesse, breite, hoehe);
}

void BildBeenden(Programm& p) { p.Ort = NaechsterBildort(p.Ort, p.Szenerie, p.Parameter); }

bool AnimationGehtWeiter(const Programm& p)
{
    const Parametersatz& par = p.Parameter;
    const Wert3& ort = p.Ort.Anzeigeort;
    return ort.X <= par.xMax && ort.Y >= par.yMin && !par.Einzelbild;
}

} // namespace lk
