/*
 * Keeps the colour numbers of each frame in Laufend as it is drawn, with the first frame fixing
 * the colour table and size. AnimationBeenden moves a non-empty Laufend into Fertig, leaving
 * Laufend empty, and records its name prefix. AnimationSpeichern writes only Fertig, so a stopped
 * or unfinished calculation never replaces the last finished animation.
 */
#include "Animationsspeicher.h"

#include <utility>

#include "Bildrahmen.h"
#include "Programm.h"
#include "kernel/BildAlsGif.h"
#include "kernel/Dateien.h"

namespace lk {

// Only Laufend is dropped; Fertig stays available to save.
void AnimationBeginnen(Animationsspeicher& a) { AnimationVerwerfen(a); }

void BildAufnehmen(Programm& p)
{
    const Bildrechteck& rechteck = p.Szenerie.Bild;
    Bildnummern bild = BildFarbnummern(p.Kern, rechteck.Links, rechteck.Oben, rechteck.Rechts, rechteck.Unten);
    gif::Bildfolge& folge = p.Animation.Laufend;
    // The scene set-up sets the palette once per calculation, so the first
    // frame's colour table is every frame's.
    if (folge.Bilder.empty()) {
        folge.Farben = GifFarbtabelle(p.Kern.Farben);
        folge.Breite = bild.Breite;
        folge.Hoehe = bild.Hoehe;
    }
    folge.Bilder.push_back(std::move(bild.Nummern));
}

void AnimationBeenden(Programm& p)
{
    Animationsspeicher& a = p.Animation;
    // A calculation that produced no frames leaves the earlier finished animation and its prefix
    // in place.
    if (a.Laufend.Bilder.empty())
        return;
    a.Fertig = std::exchange(a.Laufend, {});
    a.Vorsilbe = Namensvorsilbe(p.Szenerie.Relativistisch, p.Szenerie.KameraBewegt);
}

void AnimationVerwerfen(Animationsspeicher& a) { a.Laufend = {}; }

bool FertigeAnimation(const Programm& p) { return !p.Animation.Fertig.Bilder.empty(); }

QString Animationsvorschlag(const Programm& p) { return p.Animation.Vorsilbe + QStringLiteral("-Animation.gif"); }

void AnimationSpeichern(const Programm& p, const QString& name, int verzoegerungMs)
{
    gif::AnimationSchreiben(Dateiname(name), p.Animation.Fertig, verzoegerungMs);
}

} // namespace lk
