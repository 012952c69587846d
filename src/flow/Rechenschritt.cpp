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

// One row on the window program's parts, with what the window shows of it: the
// phase and the ESC hint from a frame's first row on; once the frame is finished,
// the file written and the frame kept for "Animation speichern".
void FensterzeileZeichnen(Programm& p)
{
    Laufzustand& lauf = p.Lauf;
    const Parametersatz& par = p.Parameter;
    const Sprache s = SpracheDes(lauf);
    const Bildtreiber& t = p.Treiber;
    const Bildrechteck& bild = p.Szenerie.Bild;
    const bool ersteZeile = t.Bildzeile == bild.Oben;
    if (ersteZeile)
        lauf.Phasentext = par.Text.TextBerechnung[s];
    const Kopftexte kopf = KopftexteBilden(par.Text, s, par.AntwortBrennweite, p.Szenerie);
    ZeileZeichnen({p.Szenerie, p.Portrait, par.Werte, kopf, par.Bildname, p.Treiber, p.Kern, p.Ablauf, &p.Tasten});
    if (ersteZeile)
        lauf.Panel2Text = par.Text.TextAbbruchESC[s];
    if (t.Bildzeile != bild.Oben || t.Abgebrochen)
        return;
    if (BildWirdGespeichert(par.Werte))
        lauf.Panel3Text = t.Bildname;
    if (!par.Werte.Einzelbild)
        BildAufnehmen(p);
    lauf.Panel2Text.clear();
}

void Zeilenschritt(Programm& p)
{
    Laufzustand& lauf = p.Lauf;
    const Bildtreiber& t = p.Treiber;
    try {
        FensterzeileZeichnen(p);
    } catch (...) {
        // Stopped once, reported once: the next tick finds no calculation.
        Anhalten(p);
        throw;
    }

    // Mid-frame the row decides; at a frame's end the limits do.
    lauf.BerechnungLaeuft = AnimationGehtWeiter(t, p.Parameter.Werte) || t.Bildzeile > p.Szenerie.Bild.Oben;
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
        AnimationVerwerfen(p.Animation);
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
    p.Lauf.Sprache = sprache;
    SprachvorgabenSetzen(p.Parameter, sprache);
    p.Ablauf.Textdatei = Einfuehrungsdatei(sprache);
}

void SprachvorgabenSetzen(Parametersatz& par, Sprache sprache)
{
    if (sprache == Sprache::Englisch)
        par.AntwortKamera = par.AntwortRelativ = par.AntwortFarbig = par.AntwortEinzelbild = QChar('y');
}

Parametersatz Dialogvorgaben(Sprache sprache)
{
    Parametersatz par;
    Laufzustand lauf;
    Portraitbild portrait;
    Standardwerte(par, lauf, portrait);
    SprachvorgabenSetzen(par, sprache);
    return par;
}

QString Einfuehrungsdatei(Sprache sprache)
{
    return sprache == Sprache::Deutsch ? QStringLiteral("Ostrelin.txt") : QStringLiteral("eOstrelin.txt");
}

void EinfuehrungZeichnen(Zeichenkern& k, Sprache sprache, int breite, int hoehe)
{
    TextdateiSchreiben(k, Datenpfad(Einfuehrungsdatei(sprache)), Einfuehrungsgroesse, breite, hoehe);
}

} // namespace lk
