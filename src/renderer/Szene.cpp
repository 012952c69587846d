#include "Szene.h"

#include <string>

#include "Doppler.h"
#include "errors/Fehler.h"

namespace lk {

using namespace geometrie;

namespace {

} // namespace

Bildrechteck Bildfenster(const Szenenwerte& p, const Bildlayout& layout)
{
    const int breite = layout.Breite;
    const int hoehe = layout.Hoehe;
    if (GrossesEinzelbild(p)) {
        const Bildrechteck bild{50, 6 * layout.Zeilenhoehe, breite - 50, hoehe - 10};
        // A window of one pixel or less would make the film mapping divide by zero.
        if (bild.Rechts <= bild.Links || bild.Unten <= bild.Oben)
            throw GleitkommaFehler("the window is too small for a full-window picture");
        return bild;
    }
    const bool klein = p.Groesse == Bildgroesse::Klein;
    const int w = klein ? 160 : 544;
    const int h = klein ? 112 : 352;
    const int links = (breite - (w - 1)) / 2;
    const int oben = (hoehe - (h - 1)) / 2;
    return {links, oben, links + w - 1, oben + h - 1};
}

namespace {

// The picture window shows a film 36 mm wide, centred on the optical axis.
Weltabbildung FilmAbbilden(const Bildrechteck& bild)
{
    Weltabbildung welt;
    SetzeBildschirmfenster(welt, bild.Links, bild.Rechts, bild.Oben, bild.Unten);
    const double w = bild.Breite();
    const double h = bild.Hoehe();
    SetzeWeltfenster(welt, -0.018, 0.018, -0.018 * h / w, 0.018 * h / w);
    return welt;
}

// Lorentz factor of each axis from that axis's velocity component.
Wert3 Lorentzfaktoren(const Wert3& v, const std::string& wessen)
{
    const auto gamma = [&](double komponente, const char* achse) {
        return 1.0 / Lorentzwurzel(komponente, (wessen + " velocity " + achse).c_str());
    };
    return Wert3{gamma(v.X, "x"), gamma(v.Y, "y"), gamma(v.Z, "z")};
}

// Along x or y alone, where the contraction along the motion is that of one axis.
bool LaengsXOderY(const Wert3& v) { return v.Z == 0.0 && (v.X == 0.0 || v.Y == 0.0); }

// The contraction along the direction of v by its Lorentz factor.
TKontraktion Kontraktion(const Wert3& v)
{
    TVektor richtung = Vektor(v.X, v.Y, v.Z);
    const double gamma = 1.0 / Lorentzwurzel(richtung.Betrag, "relative speed");
    Normiere(richtung);
    return {richtung, gamma};
}

// A horizontal rectangle 400000 by 200000 at the portrait's foot, seen from above.
TRechteck BildeBoden(const Szene& s)
{
    const double zB = s.Portraitort.Z - s.Quadermass.Z / 2.0;
    // A floor resting in the world (moving camera) is placed by the portrait; one resting with the camera is not.
    const double sx = s.KameraBewegt ? s.Portraitort.X : 0.0;
    const double sy = s.KameraBewegt ? s.Portraitort.Y : 0.0;
    return BildeRechteck(Vektor(-200000.0 - sx, -100000.0 - sy, zB), Vektor(200000.0 - sx, -100000.0 - sy, zB),
                        Vektor(200000.0 - sx, 100000.0 - sy, zB), s.Bodenfarbe);
}

} // namespace

bool RelativistischesPortrait(const Szenenwerte& p)
{
    return p.Art == Darstellung::Relativistisch || p.Portrait == Portraitwahl::WieRelativistisch;
}

Szene SzeneAus(const Szenenwerte& p, const Bildlayout& layout, const Portraitbild& bild)
{
    Szene s;
    s.KameraBewegt = p.Bewegt == Bewegung::Kamera;
    s.Relativistisch = p.Art == Darstellung::Relativistisch;

    s.Bild = Bildfenster(p, layout);
    s.Film = FilmAbbilden(s.Bild);

    s.Gamma = Wert3{1.0, 1.0, 1.0};
    s.Ruhekoordinaten.reset();
    if (s.Relativistisch) {
        const Wert3& v = s.KameraBewegt ? p.Kamerageschwindigkeit : p.Portraitgeschwindigkeit;
        const Wert3 gamma = Lorentzfaktoren(v, s.KameraBewegt ? "camera" : "portrait");
        if (LaengsXOderY(v))
            s.Gamma = gamma;
        else
            s.Ruhekoordinaten = Kontraktion(v);
    }
    s.Portraitbreite = bild.LetzteSpalte * p.Vergroesserung / s.Gamma.Y;
    s.Portraithoehe = bild.LetzteZeile * p.Vergroesserung / s.Gamma.Z;
    s.Quadermass = Wert3{10.0, 50.0, s.Portraithoehe};
    if (s.Relativistisch) {
        s.Quadermass.X /= s.Gamma.X;
        s.Quadermass.Y /= s.Gamma.Y;
        s.Quadermass.Z /= s.Gamma.Z;
    }

    const Wert3& kv = p.Kamerageschwindigkeit;
    const Wert3& pv = p.Portraitgeschwindigkeit;
    s.Kamerageschwindigkeit = Vektor(kv.X, kv.Y, kv.Z);
    // With the camera moving, the whole world moves against it.
    s.Relativgeschwindigkeit = s.KameraBewegt ? Vektor(-kv.X, -kv.Y, -kv.Z) : Vektor(pv.X, pv.Y, pv.Z);
    // Every row needs the Lorentz factor of the relative speed: refuse the speed of light here, once.
    s.Relativgamma = 1.0;
    s.Dopplerwurzel = 1.0;
    if (s.Relativistisch) {
        const double wurzel = Lorentzwurzel(s.Relativgeschwindigkeit.Betrag, "relative speed");
        s.Relativgamma = 1.0 / wurzel;
        if (p.Doppler)
            s.Dopplerwurzel = wurzel;
    }

    s.Anzeigeort = p.Portraitort;
    s.Portraitort = p.Portraitort;
    s.deltax = p.deltax;
    s.deltay = p.deltay;
    // Seen from the moving camera, the world's distances shrink along the motion.
    if (s.Relativistisch && s.KameraBewegt) {
        s.Portraitort.X /= s.Gamma.X;
        s.deltax /= s.Gamma.X;
        s.Portraitort.Y /= s.Gamma.Y;
        s.deltay /= s.Gamma.Y;
    }
    s.Bodenrechteck = BildeBoden(s);
    return s;
}

Szene GrobeSzene(const Szene& szene, int k)
{
    const Bildrechteck& r = szene.Bild;
    Szene grob = szene;
    grob.Bild = {0, 0, (r.Rechts - r.Links) / k, (r.Unten - r.Oben) / k};
    Weltabbildung& welt = grob.Film;
    welt.WeltLinks = WeltX(szene.Film, r.Links);
    welt.WeltOben = WeltY(szene.Film, r.Oben);
    welt.BildschirmLinks = 0;
    welt.BildschirmOben = 0;
    welt.MassstabX /= k;
    welt.MassstabY /= k;
    return grob;
}

Bildort ErsterBildort(const Szene& s) { return {s.Anzeigeort, s.Portraitort}; }

Bildort NaechsterBildort(const Bildort& ort, const Szene& s, const Szenenwerte& p)
{
    // The limits and the header go by the position as entered, whatever moves and
    // whatever the contraction: a round trip through the scene's could land beyond a limit.
    Bildort naechster = ort;
    naechster.Anzeigeort.X += p.deltax;
    naechster.Anzeigeort.Y += p.deltay;
    naechster.Portraitort.X += s.deltax;
    naechster.Portraitort.Y += s.deltay;
    return naechster;
}

Bildlage BildBeginnen(const Szene& s, const Szenenwerte& p, const Bildort& ort)
{
    Bildlage lage;
    lage.Portraitort = ort.Portraitort;
    lage.Portraitmitte = Vektor(ort.Portraitort.X, ort.Portraitort.Y, ort.Portraitort.Z);
    lage.Kameramitte = lage.Portraitmitte;
    if (s.Ruhekoordinaten) {
        if (s.KameraBewegt) {
            // The world is contracted about the camera's place.
            lage.Kameramitte = Kontrahiere(*s.Ruhekoordinaten, lage.Portraitmitte);
        } else {
            // The portrait is contracted about its centre; the aperture's offset from
            // it, −Portraitmitte, stretched into its rest coordinates.
            const TVektor c = lage.Portraitmitte;
            const TVektor weg = Strecke(*s.Ruhekoordinaten, Vektor(-c.X, -c.Y, -c.Z));
            lage.Ruheaufpunkt = Addiere(c, weg);
        }
    }
    if (p.Nachfuehren)
        lage.Nachfuehrmatrix = KameraNachfuehren(s, lage.Kameramitte, s.Relativgeschwindigkeit);
    lage.Portraitquader =
        BildeQuader(lage.Portraitmitte, s.Portraitbreite, 0.01, s.Portraithoehe, 0.0, 0.0, 0.0, s.Seitenfarbe);
    return lage;
}

TVektor ImKamerasystem(const Szene& s, const Bildlage& lage, const TVektor& punkt, bool portrait)
{
    if (!s.Ruhekoordinaten)
        return punkt;
    if (s.KameraBewegt)
        return Kontrahiere(*s.Ruhekoordinaten, punkt);
    // The floor rests with the camera.
    if (!portrait)
        return punkt;
    const TVektor& c = lage.Portraitmitte;
    return Addiere(c, Kontrahiere(*s.Ruhekoordinaten, Subtrahiere(punkt, c)));
}

double Lichtlaufzeit(const Szene& s, const TVektor& punkt, const TVektor& u)
{
    const TVektor m = Vektor(punkt.X, punkt.Y, punkt.Z);
    double t = m.Betrag;
    if (!s.KameraBewegt || s.Relativistisch) {
        const double a = 1.0 - u.Betrag * u.Betrag;
        const double b = 2.0 * Skalarprodukt(m, u);
        // At the relative speed 1 straight across the line of sight, |M − t·u| > t for every t.
        if (a == 0.0 && b == 0.0)
            throw GleitkommaFehler(
                "camera turn: at the relative speed 1 across the line of sight no light from the portrait arrives");
        int anzahl = 0;
        double t1 = 0.0;
        LoeseQuadratisch(a, b, -(m.Betrag * m.Betrag), anzahl, t1, t);
    }
    return t;
}

TMatrix3 KameraNachfuehren(const Szene& s, const TVektor& portraitmitte, const TVektor& u)
{
    const TVektor m = Vektor(portraitmitte.X, portraitmitte.Y, portraitmitte.Z);
    const double t = Lichtlaufzeit(s, m, u);
    // Where the portrait centre stood when the light now arriving left it.
    TVektor weg = u;
    Skaliere(weg, t);
    const TVektor ort = Subtrahiere(m, weg);
    return DrehmatrixZ(ArcTan2(ort.Y, ort.X) + Pi);
}

} // namespace lk
