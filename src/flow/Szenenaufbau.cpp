/*
 * Prepares the kernel and scene for a calculation: the portrait read, the window cleared under the
 * ramp palette, the picture's border drawn, the scene built and its film mapping given to the
 * kernel.
 */
#include "Szenenaufbau.h"

#include "kernel/Dateien.h"
#include "kernel/Portraitdatei.h"

namespace lk {

QString Portraitdatei(const Szenenwerte& p)
{
    return Datenpfad(RelativistischesPortrait(p) ? QStringLiteral("vestrand.bmp") : QStringLiteral("karmino.bmp"));
}

void SzeneAufbauen(Szene& s, const Szenenwerte& p, Zeichenkern& k, Portraitbild& bild, const Oberflaeche& fenster)
{
    // Read first, so a missing file throws before the window is cleared.
    LadePortrait(bild, Portraitdatei(p));
    k.Farben.Farbig = true;
    GrafikLoeschen(k);
    RampenPalette(k.Farben);

    // The header's lines are as high as the kernel's text cell measures now.
    const Bildlayout layout{fenster.Grafikbreite(), fenster.Grafikhoehe(), k.Text.Zeilenhoehe};
    const Bildrechteck rahmen = Bildfenster(p, layout);
    Rechteck(k, rahmen.Links, rahmen.Oben, rahmen.Rechts - rahmen.Links, rahmen.Unten - rahmen.Oben);
    s = SzeneAus(p, layout, bild);
    k.Welt = s.Film;
}

} // namespace lk
