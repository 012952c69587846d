/*
 * Sets up frames for runs without a window from one shared start. Laufgrund prepares the kernel
 * once, with the introductory text and the ramp palette. Einrichten then gives each Bildlauf that
 * kernel, a new scene, its header texts and a started driver. Portraits are kept by file name, so
 * each file is read once per Laufgrund. The small functions turn a Bildlauf into the parts and
 * orders that the drawing and naming functions take.
 */
#include "Bildlauf.h"

#include "Rechenschritt.h"
#include "Szenenaufbau.h"
#include "kernel/Portraitdatei.h"

namespace lk {

Bildteile TeileVon(Bildlauf& b)
{
    return {*b.Szenerie, *b.Portrait, b.Werte, b.Kopf, b.Bildname, b.Treiber, b.Kern, b.Ablauf, nullptr};
}

Bildauftrag AuftragVon(const Bildlauf& b) { return {*b.Szenerie, b.Treiber.Lage, b.Werte, *b.Portrait}; }

std::vector<Beschriftung> Beschriftungen(const Bildlauf& b) { return Beschriftungen(*b.Szenerie, b.Kern.Text, b.Ablauf); }

QString Bilddateiname(const Bildlauf& b)
{
    return Bilddateiname(*b.Szenerie, b.Werte, b.Bildname, b.Treiber.Bildnummer);
}

Laufgrund::Laufgrund(Sprache sprache, int breite, int hoehe)
    : sprache_(sprache), vorgaben_(Dialogvorgaben(sprache)), breite_(breite), hoehe_(hoehe)
{
    // The kernel is initialised before a surface is attached and the introductory text is drawn on
    // it; that drawing sets the text cell's Zeilenhoehe that Einrichten later reads.
    KernInitialisieren(kern_);
    Flaeche flaeche = NeueFlaeche(breite, hoehe);
    FlaecheAnschliessen(kern_, flaeche);
    EinfuehrungZeichnen(kern_, sprache, breite, hoehe);
    kern_.Farben.Farbig = true;
    RampenPalette(kern_.Farben);
    // Each frame is given the surface it draws on.
    kern_.Zeichenflaeche = nullptr;
}

Bildlauf Laufgrund::Einrichten(const Szenenwerte& werte, const QString& brennweite, const QString& bildname,
                               const Ablaufzustand& ablauf)
{
    Bildlauf b;
    b.Portrait = Portrait(werte);
    // The header's lines are as high as the introductory text left the text cell.
    const Bildlayout layout{breite_, hoehe_, kern_.Text.Zeilenhoehe};
    // Built after the portrait, which SzeneAus reads.
    b.Szenerie = std::make_shared<const Szene>(SzeneAus(werte, layout, *b.Portrait));
    b.Werte = werte;
    b.Kopf = KopftexteBilden(vorgaben_.Text, sprache_, brennweite, *b.Szenerie);
    b.Bildname = bildname;
    TreiberStarten(b.Treiber, *b.Szenerie, werte);
    // The frame's Kern starts from the run's kernel; only the copy's Welt is then set to this
    // scene's Film, so kern_ stays as it was for the next frame.
    b.Kern = kern_;
    b.Kern.Welt = b.Szenerie->Film;
    b.Ablauf = ablauf;
    return b;
}

std::shared_ptr<const Portraitbild> Laufgrund::Portrait(const Szenenwerte& werte)
{
    const QString datei = Portraitdatei(werte);
    // operator[] inserts an empty pointer for a file not seen before. If LadePortrait throws, that
    // entry stays empty and the next call tries the file again.
    std::shared_ptr<const Portraitbild>& portrait = portraits_[datei];
    if (!portrait) {
        auto gelesen = std::make_shared<Portraitbild>();
        LadePortrait(*gelesen, datei);
        portrait = std::move(gelesen);
    }
    return portrait;
}

} // namespace lk
