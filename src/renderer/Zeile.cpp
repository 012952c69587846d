#include "Szene.h"

#include <cmath>

#include "Doppler.h"

namespace lk {

using namespace geometrie;

namespace {

// Colour number of one pixel's light before the Doppler shift.
int Pixelfarbe(Szene& s, const Parametersatz& p, const Portraitbild& bild, const TStrahl& strahl,
               double intensitaet)
{
    const TTreffer t = PortraitTreffer(strahl, s.Portraitquader, s.Relativgeschwindigkeit, s.Relativistisch,
                                       s.KameraBewegt, 1.0, s.Trefferseite);
    if (t.Getroffen) {
        const int c = PortraitFarbe(bild, t, s.Trefferseite, s.Portraitbreite, s.Portraithoehe);
        return p.Schwarzweiss ? HelligkeitSkalieren(c, intensitaet, p.Doppler) : c;
    }
    const TTreffer b = BodenTreffer(s, strahl);
    // Light from above the horizon, or from beyond the floor.
    if (!b.Getroffen)
        return 0;
    const int c = BodenMarke(s, b.Punkt, b.Farbe);
    // A floor resting with the camera keeps its brightness.
    return p.Schwarzweiss && s.KameraBewegt ? HelligkeitSkalieren(c, intensitaet, p.Doppler) : c;
}

void NaechsteZeile(Laufzustand& lauf)
{
    ++lauf.Bildzeile;
    if (lauf.Bildzeile > lauf.BildUnten)
        lauf.Bildzeile = lauf.BildOben;
}

} // namespace

TTreffer PortraitTreffer(const TStrahl& strahl, const TQuader& quader, const TVektor& u, bool relativistisch,
                         bool kameraBewegt, double c, int& trefferseite)
{
    trefferseite = 0;
    TTreffer treffer;
    TStrahl kopie = strahl;
    if (!kopie.Gueltig)
        return treffer;
    // The light left the moving portrait in the direction the portrait's frame sees (aberration).
    // Classical light that cannot catch up with the camera comes from nowhere on the portrait.
    if (u.Betrag != 0.0 && !Lichtrichtung(kopie, u, c, kameraBewegt, relativistisch, kopie.Richtung))
        return treffer;
    if (!quader.Gueltig)
        return treffer;
    // Only the front face and, behind it, the back face; the slab's narrow sides are never tested.
    treffer = SchneideFlaeche(kopie, quader.Seite[0]);
    if (treffer.Getroffen) {
        trefferseite = 1;
        return treffer;
    }
    treffer = SchneideFlaeche(kopie, quader.Seite[1]);
    if (treffer.Getroffen)
        trefferseite = 2;
    return treffer;
}

TTreffer BodenTreffer(const Szene& s, const TStrahl& strahl)
{
    // Squares of 20 by 20, contracted along the motion when the camera moves relativistically.
    const bool kontrahiert = s.Relativistisch && s.KameraBewegt;
    const double sX = kontrahiert ? 20.0 / s.Gamma.X : 20.0;
    const double sY = kontrahiert ? 20.0 / s.Gamma.Y : 20.0;
    const double oX = kontrahiert ? 100000.0 / s.Gamma.X : 100000.0;
    const double oY = kontrahiert ? 100000.0 / s.Gamma.Y : 100000.0;

    // With a moving camera the floor moves with the world and its squares travel with the portrait.
    TVektor v;
    double pX = 0.0;
    double pY = 0.0;
    if (s.KameraBewegt) {
        v = s.Relativgeschwindigkeit;
        if (v.X != 0.0)
            pX = s.Portraitort.X;
        if (v.X == 0.0 || v.Y != 0.0)
            pY = s.Portraitort.Y;
    }

    // Without a light direction in the floor's frame the ray keeps its own.
    TStrahl kopie = strahl;
    Lichtrichtung(kopie, v, 1.0, s.KameraBewegt, s.Relativistisch, kopie.Richtung);
    TTreffer b = SchneideFlaeche(kopie, s.Bodenflaeche);
    if (!b.Getroffen)
        return b;
    const long i = static_cast<long>(std::fabs((b.Punkt.X - oX - pX) / sX));
    const long j = static_cast<long>(std::fabs((b.Punkt.Y - oY - pY) / sY));
    if (i % 2 + j % 2 == 1)
        b.Farbe = s.Karofarbe;
    return b;
}

int BodenMarke(const Szene& s, const TVektor& punkt, int farbe)
{
    const TVektor& u = s.Relativgeschwindigkeit;
    // Only a world moving along the viewing axis alone is marked.
    if (!s.KameraBewegt || u.X == 0.0 || u.Y != 0.0)
        return farbe;
    // The portrait is seen where its light left it; a white line (the ramp's 63) under
    // where it stands now shows how far light travel time and aberration displace it.
    if (std::fabs(punkt.X - s.Portraitort.X) < 0.1)
        farbe = 63;
    // Aberration shows the floor beneath a fast camera well ahead of straight down; a
    // black patch marks where the camera itself is.
    if (std::fabs(punkt.X) / s.Quadermass.X < 0.15 && std::fabs(punkt.Y) / (s.Quadermass.Y / 5.0) < 0.15)
        farbe = 0;
    return farbe;
}

void ZeileBerechnen(Szene& s, const Parametersatz& p, Laufzustand& lauf, Zeichenkern& k, const Portraitbild& bild,
                    const Zeilenhaken& haken)
{
    const TVektor u = s.Relativgeschwindigkeit;
    const double gamma = s.Relativistisch ? 1.0 / Lorentzwurzel(u.Betrag, "relative speed") : 1.0;
    if (lauf.Bildzeile == lauf.BildOben && haken.Bildkopf)
        haken.Bildkopf();

    const int zeile = lauf.Bildzeile;
    const double h = WeltY(k.Welt, zeile);
    Farbverschiebungsdaten verschiebung{1.0, p.Schwarzweiss, s.KameraBewegt, s.Bodenfarbe, s.Karofarbe};
    for (int spalte = lauf.BildLinks; spalte <= lauf.BildRechts; ++spalte) {
        // The light reaching film point (Brennweite, −w, −h) passed the aperture at the origin;
        // the film image is inverted, so the screen shows the scene upright.
        const double w = WeltX(k.Welt, spalte);
        TStrahl strahl = BildeStrahl(TVektor{}, Vektor(p.Brennweite, -w, -h));
        if (p.Nachfuehren)
            MatrixMalVektor(s.Nachfuehrmatrix, strahl.Richtung);
        const double intensitaet = p.Schwarzweiss ? Intensitaet(strahl.Richtung, u, gamma) : 1.0;
        if (p.Doppler)
            s.Dopplerfaktor =
                Dopplerfaktor(strahl.Richtung, u, s.Relativistisch, s.KameraBewegt, s.Dopplerwurzel);

        int c = Pixelfarbe(s, p, bild, strahl, intensitaet);
        if (p.Doppler) {
            verschiebung.Dopplerfaktor = s.Dopplerfaktor;
            c = Farbverschiebung(c, verschiebung);
        }
        SetzePunkt(k, spalte, zeile, c);
    }

    if (haken.Zeilenende)
        haken.Zeilenende();
    else
        NaechsteZeile(lauf);
}

void BildBerechnen(Szene& s, const Parametersatz& p, Laufzustand& lauf, Zeichenkern& k, const Portraitbild& bild)
{
    BildBeginnen(s, p);
    lauf.Bildzeile = lauf.BildOben;
    const Zeilenhaken ohneHaken;
    for (int zeile = lauf.BildOben; zeile <= lauf.BildUnten; ++zeile)
        ZeileBerechnen(s, p, lauf, k, bild, ohneHaken);
}

} // namespace lk
