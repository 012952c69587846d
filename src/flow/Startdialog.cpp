#include "Startdialog.h"

#include <QFileInfo>
#include <cmath>

#include "Bildrahmen.h"
#include "Eingabe.h"
#include "Szenenaufbau.h"
#include "export/Zieldatei.h"
#include "kernel/Dateien.h"

namespace lk {

namespace {

// Any letter is taken; only a yes letter counts as yes.
bool JaFrage(Oberflaeche& fenster, const QString& frage, QChar& antwort)
{
    ZeichenEingabe(fenster, frage, antwort);
    return IstJa(antwort);
}

// Asks again until the letter is a yes or no letter.
void GueltigeFrage(Oberflaeche& fenster, const QString& frage, QChar& antwort)
{
    do
        ZeichenEingabe(fenster, frage, antwort);
    while (!IstGueltig(antwort));
}

// A component of magnitude 1 or more has no real Lorentz factor, so it is
// refused like a text that is no number: the bell, and the same prompt again.
void KomponenteEingeben(Oberflaeche& fenster, Zeichenkern& k, const QString& frage, QString& antwort, double& wert)
{
    for (;;) {
        RealEingabe(fenster, k, frage, antwort, wert);
        if (std::fabs(wert) < 1)
            return;
        Klingeln(k, fenster);
    }
}

// The three components share their answer texts between camera and portrait.
// A speed of light or more is explained and all three are asked again.
void GeschwindigkeitEingeben(Programm& p, Oberflaeche& fenster, Wert3& v)
{
    const Sprache s = SpracheDes(p.Lauf);
    const Texte& t = p.Parameter.Text;
    Antwort3& antwort = p.Parameter.AntwortGeschwindigkeit;
    for (;;) {
        KomponenteEingeben(fenster, p.Kern, t.TextVx[s], antwort.X, v.X);
        KomponenteEingeben(fenster, p.Kern, t.TextVy[s], antwort.Y, v.Y);
        KomponenteEingeben(fenster, p.Kern, t.TextVz[s], antwort.Z, v.Z);
        // Measured as the scene set-up measures it, so both agree on the limit.
        const double betrag = geometrie::Vektor(v.X, v.Y, v.Z).Betrag;
        if (betrag < 1)
            return;
        fenster.Meldung(t.TextUeberlicht[s].arg(betrag));
    }
}

// Single picture or animation, colour, size, kind of rendering, what moves, Doppler.
void ArtErfragen(Programm& p, Oberflaeche& fenster)
{
    const Sprache s = SpracheDes(p.Lauf);
    Parametersatz& par = p.Parameter;
    const Texte& t = par.Text;

    RealEingabe(fenster, p.Kern, t.TextVergroesserung[s], par.AntwortVergroesserung, par.Werte.Vergroesserung);
    par.Werte.Einzelbild = JaFrage(fenster, t.TextEinzelbild[s], par.AntwortEinzelbild);
    if (!par.Werte.Einzelbild)
        IntegerEingabe(fenster, p.Kern, t.TextStartnummer[s], par.AntwortStartnummer, par.Werte.Startnummer);
    par.Werte.Schwarzweiss = !JaFrage(fenster, t.TextFarbig[s], par.AntwortFarbig);
    GueltigeFrage(fenster, t.TextGross[s], par.AntwortGross);
    GueltigeFrage(fenster, t.TextRelativ[s], par.AntwortRelativ);
    GueltigeFrage(fenster, t.TextKamera[s], par.AntwortKamera);
    par.Werte.Doppler = JaFrage(fenster, t.TextDoppler[s], par.AntwortDoppler);
}

// Where the portrait stands, the camera's focal length and turn, the animation's limits.
void OrtErfragen(Programm& p, Oberflaeche& fenster)
{
    Laufzustand& lauf = p.Lauf;
    const Sprache s = SpracheDes(lauf);
    Parametersatz& par = p.Parameter;
    const Texte& t = par.Text;

    lauf.Panel2Text = t.TextOrt[s];
    RealEingabe(fenster, p.Kern, t.TextX[s], par.AntwortPortraitort.X, par.Werte.Portraitort.X);
    RealEingabe(fenster, p.Kern, t.TextY[s], par.AntwortPortraitort.Y, par.Werte.Portraitort.Y);
    RealEingabe(fenster, p.Kern, t.TextZ[s], par.AntwortPortraitort.Z, par.Werte.Portraitort.Z);
    lauf.Panel2Text.clear();

    RealEingabe(fenster, p.Kern, t.TextBrennweite[s], par.AntwortBrennweite, par.Werte.Brennweite);
    par.Werte.Nachfuehren = JaFrage(fenster, t.TextNachfuehren[s], par.AntwortNachfuehren);
    if (par.Werte.Einzelbild)
        return;
    RealEingabe(fenster, p.Kern, TextXMax, par.AntwortXMax, par.Werte.xMax);
    RealEingabe(fenster, p.Kern, TextDeltaX, par.AntwortDeltaX, par.Werte.deltax);
    RealEingabe(fenster, p.Kern, TextYMin, par.AntwortYMin, par.Werte.yMin);
    RealEingabe(fenster, p.Kern, TextDeltaY, par.AntwortDeltaY, par.Werte.deltay);
}

void BewegungErfragen(Programm& p, Oberflaeche& fenster)
{
    Laufzustand& lauf = p.Lauf;
    const Sprache s = SpracheDes(lauf);
    Parametersatz& par = p.Parameter;

    if (IstJa(par.AntwortKamera)) {
        lauf.Panel2Text = par.Text.TextKamerageschw[s];
        GeschwindigkeitEingeben(p, fenster, par.Werte.Kamerageschwindigkeit);
    } else {
        lauf.Panel2Text = par.Text.TextPortraitgeschw[s];
        GeschwindigkeitEingeben(p, fenster, par.Werte.Portraitgeschwindigkeit);
    }
    lauf.Panel2Text.clear();
}

// The prompt is preset with the last file written, a frame of an animation say:
// an existing file is replaced only when the user says so, else the name is asked
// again. A name that cannot take the picture is refused now, not after every row
// is drawn.
void BildnameErfragen(Programm& p, Oberflaeche& fenster)
{
    const Sprache s = SpracheDes(p.Lauf);
    Parametersatz& par = p.Parameter;
    // The prompt offers the last frame's name.
    if (!p.Treiber.Bildname.isEmpty())
        par.Bildname = p.Treiber.Bildname;
    for (;;) {
        fenster.StringEingabe(par.Text.TextBildname[s], par.Bildname);
        BildnamePruefen(p.Ablauf, par.Bildname);
        const QString pfad = Zielpfad(p.Ablauf, par.Bildname);
        if (!QFileInfo::exists(pfad) || fenster.Bestaetigen(par.Text.TextErsetzen[s].arg(pfad)))
            return;
    }
}

void Erfragen(Programm& p, Oberflaeche& fenster)
{
    Laufzustand& lauf = p.Lauf;
    Parametersatz& par = p.Parameter;

    lauf.BerechnungLaeuft = true;
    GrafikLoeschen(p.Kern);
    lauf.Phasentext = par.Text.TextEingabe[SpracheDes(lauf)];
    lauf.Panel2Text.clear();
    lauf.Panel3Text.clear();

    ArtErfragen(p, fenster);
    OrtErfragen(p, fenster);
    BewegungErfragen(p, fenster);
    if (par.Werte.Einzelbild && IstJa(par.AntwortGross))
        BildnameErfragen(p, fenster);
    // The kinds from their letters, here at the dialogue's end: the calculation reads values only.
    ArtAusAntworten(par);
    Rechnungsbeginn(p, fenster);
}

} // namespace

void BildnamePruefen(const Ablaufzustand& ablauf, const QString& bildname)
{
    ZielPruefen(Dateiname(Zielpfad(ablauf, bildname)));
}

void Rechnungsbeginn(Programm& p, const Oberflaeche& fenster)
{
    Laufzustand& lauf = p.Lauf;
    Parametersatz& par = p.Parameter;
    SzeneAufbauen(p.Szenerie, par.Werte, p.Kern, p.Portrait, fenster);
    TreiberStarten(p.Treiber, p.Szenerie, par.Werte);
    AnimationBeginnen(p.Animation);
    // Keys typed before this calculation (the one that closed the introductory
    // text, say) are not meant for it: an old ESC would stop it at its first row.
    TastenpufferLeeren(p.Tasten);
    lauf.Phasentext = par.Text.TextErzeugung[SpracheDes(lauf)];
}

void Parametereingabe(Programm& p, Oberflaeche& fenster)
{
    try {
        Erfragen(p, fenster);
    } catch (...) {
        // A scene half set up is no calculation to go on with, nor a phase to name.
        p.Lauf.BerechnungLaeuft = false;
        p.Lauf.Phasentext.clear();
        throw;
    }
}

} // namespace lk
