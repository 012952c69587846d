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
    if (lauf.Sprache)
        return;

    int wert = 0;
    do
        IntegerEingabe(fenster, p.Kern, TextSprache, par.Sprachantwort, wert);
    while (wert != 1 && wert != 2);

    SpracheWaehlen(p, wert == 1 ? Sprache::Deutsch : Sprache::Englisch);
    fenster.ZeigeTextdatei(Datenpfad(p.Ablauf.Textdatei), Einfuehrungsgroesse);
}

// Back to a state from which "Start" begins afresh and nothing is drawn meanwhile.
void Anhalten(Programm& p)
{
    p.Treiber.Bildzeile = p.Szenerie.Bild.Oben;
    p.Lauf.BerechnungLaeuft = false;
    p.Lauf.Panel2Text.clear();
    p.Lauf.Panel3Text.clear();
}

void Zeilenschritt(Programm& p)
{
    Laufzustand& lauf = p.Lauf;
    const Bildtreiber& t = p.Treiber;
    try {
        ZeileZeichnen(p);
    } catch (...) {
        // Stopped once, reported once: the next tick finds no calculation.
        Anhalten(p);
        throw;
    }

    // Mid-frame the row decides; at a frame's end the limits do.
    lauf.BerechnungLaeuft = AnimationGehtWeiter(p) || t.Bildzeile > p.Szenerie.Bild.Oben;
    if (!lauf.BerechnungLaeuft) {
        lauf.Panel2Text.clear();
        lauf.Panel3Text.clear();
        if (!t.Abgebrochen)
            AnimationBeenden(p);
    }
    if (t.Abgebrochen) {
        lauf.BerechnungLaeuft = false;
        lauf.Panel2Text = p.Parameter.Text.TextAbgebrochen[SpracheDes(lauf)];
        lauf.Panel3Text.clear();
        AnimationVerwerfen(p.Treiber.Animation);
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

void SpracheWaehlen(Programm& p, Sprache sprache)
{
    Parametersatz& par = p.Parameter;
    p.Lauf.Sprache = sprache;
    if (sprache == Sprache::Deutsch) {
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

} // namespace lk
