#include "Bildrahmen.h"

#include <QDir>

#include "Animationsspeicher.h"
#include "kernel/BildAlsGif.h"

namespace lk {

namespace {

// The label that names the coordinate a frame shows.
QString Ortsbeschriftung(const QString& achse, const QString& wert) { return achse + " = " + wert + " m"; }

// Anzeigeort as the header writes it: each component in the format 2.2.
void OrtstexteSetzen(Ablaufzustand& ablauf, const Wert3& anzeigeort)
{
    ablauf.OrtText[0] = ZahlAlsText(anzeigeort.X, Ortsformat);
    ablauf.OrtText[1] = ZahlAlsText(anzeigeort.Y, Ortsformat);
    ablauf.OrtText[2] = ZahlAlsText(anzeigeort.Z, Ortsformat);
}

} // namespace

Kopftexte KopftexteBilden(const Programm& p)
{
    const Sprache s = SpracheDes(p.Lauf);
    const Texte& t = p.Parameter.Text;
    const Szene& sz = p.Szenerie;
    // With a moving camera the header states the camera's own velocity, else the portrait's.
    const geometrie::TVektor& v = sz.KameraBewegt ? sz.Kamerageschwindigkeit : sz.Relativgeschwindigkeit;

    Kopftexte kopf;
    kopf.Darstellung = (sz.Relativistisch ? t.TextRelDarst[s] : t.TextKlassDarst[s]) +
                       (sz.KameraBewegt ? t.TextMitKamera[s] : t.TextMitPortrait[s]);
    kopf.Mittelpunkt = p.Ablauf.OrtText[0] + " " + p.Ablauf.OrtText[1] + " " + p.Ablauf.OrtText[2];
    kopf.Geschwindigkeit = " " + ZahlAlsText(v.X, Geschwindigkeitsformat) + "  " +
                           ZahlAlsText(v.Y, Geschwindigkeitsformat) + "  " + ZahlAlsText(v.Z, Geschwindigkeitsformat);
    kopf.Brennweite = t.TextBrennweite[s] + p.Parameter.AntwortBrennweite + " m";
    return kopf;
}

std::vector<Beschriftung> Beschriftungen(const Programm& p)
{
    const Bildrechteck& bild = p.Szenerie.Bild;
    const geometrie::TVektor& u = p.Szenerie.Relativgeschwindigkeit;
    const int x = bild.Links + p.Kern.Text.Zeichenbreite;
    const int y = bild.Oben + p.Kern.Text.Zeilenhoehe + 3;
    const QString xText = Ortsbeschriftung("x", p.Ablauf.OrtText[0]);
    const QString yText = Ortsbeschriftung("y", p.Ablauf.OrtText[1]);

    // Motion along y only (or along z): the y coordinate is the one that changes.
    if (u.X == 0)
        return {{x, y, yText}};
    // Motion along x only.
    if (u.Y == 0)
        return {{x, y, xText}};
    return {{x, y, xText}, {x, y + 10, yText}};
}

QString NummerAlsText(int nummer, bool gross)
{
    if (gross)
        return QString::number(nummer);
    // Widened first, so that the most negative number has a magnitude.
    const qint64 n = nummer;
    const QString ziffern = QStringLiteral("%1").arg(n < 0 ? -n : n, 4, 10, QChar('0'));
    return n < 0 ? "-" + ziffern : ziffern;
}

QString Namensvorsilbe(bool relativistisch, bool kameraBewegt)
{
    return QStringLiteral("Wo") + (relativistisch ? "R" : "K") + (kameraBewegt ? "K" : "W");
}

QString Bilddateiname(const Programm& p)
{
    const Parametersatz& par = p.Parameter;
    if (GrossesEinzelbild(par.Werte))
        return par.Bildname;
    return Namensvorsilbe(p.Szenerie.Relativistisch, p.Szenerie.KameraBewegt) +
           NummerAlsText(p.Treiber.Bildnummer, par.Werte.Groesse == Bildgroesse::Gross) + ".gif";
}

bool BildWirdGespeichert(const Parametersatz& par) { return !par.Werte.Einzelbild || GrossesEinzelbild(par.Werte); }

int NaechsteBildnummer(int nummer)
{
    return static_cast<int>(static_cast<unsigned>(nummer) + 1u);
}

QString Zielpfad(const Ablaufzustand& ablauf, const QString& name)
{
    return ablauf.Zielverzeichnis.isEmpty() ? name : QDir(ablauf.Zielverzeichnis).filePath(name);
}

void Bildkopf(Programm& p)
{
    Zeichenkern& k = p.Kern;
    const Sprache s = SpracheDes(p.Lauf);
    const Texte& t = p.Parameter.Text;
    const int h = k.Text.Zeilenhoehe;

    OrtstexteSetzen(p.Ablauf, p.Treiber.Ort.Anzeigeort);
    p.Lauf.Panel2Text = t.TextAbbruchESC[s];
    if (!p.Ablauf.Beschriftet)
        return;
    const Kopftexte kopf = KopftexteBilden(p);
    SetzeTextausrichtung(k, Waagerecht::Links, Senkrecht::Unten);
    SchreibeText(k, 0, 2 * h, kopf.Darstellung, 0);
    SchreibeText(k, 0, 4 * h, t.TextGeschwVektor[s], 0);
    SchreibeText(k, 450, 4 * h, kopf.Geschwindigkeit, 0);
    SchreibeText(k, 0, 3 * h, t.TextMittelpunkt[s], 0);
    SchreibeText(k, 450, 3 * h, kopf.Mittelpunkt, 0);
    SchreibeText(k, 0, 5 * h, kopf.Brennweite, 0);
}

void BildAbschliessen(Programm& p)
{
    Zeichenkern& k = p.Kern;
    Laufzustand& lauf = p.Lauf;
    Bildtreiber& t = p.Treiber;
    const Parametersatz& par = p.Parameter;
    const Bildrechteck& bild = p.Szenerie.Bild;

    if (p.Ablauf.Beschriftet) {
        SetzeHintergrundfarbe(k, k.Farben.Schwarz);
        for (const Beschriftung& b : Beschriftungen(p))
            SchreibeText(k, b.X, b.Y, b.Text, k.Farben.Weiss);
        SetzeHintergrundfarbe(k, k.Farben.Weiss);
    }

    p.Ablauf.Nummerntext = NummerAlsText(t.Bildnummer, par.Werte.Groesse == Bildgroesse::Gross);
    t.Bildname = Bilddateiname(p);
    t.Bildnummer = NaechsteBildnummer(t.Bildnummer);
    if (BildWirdGespeichert(par)) {
        BildAlsGif(k, Zielpfad(p.Ablauf, t.Bildname), bild.Links, bild.Oben, bild.Rechts, bild.Unten, p.Ablauf.Halt);
        lauf.Panel3Text = t.Bildname;
    }
    if (!par.Werte.Einzelbild)
        BildAufnehmen(p);
    lauf.Panel2Text.clear();
}

} // namespace lk
