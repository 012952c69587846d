/*
 * Builds the text and file parts around a frame's pixels. Header texts are made once per scene.
 * Bildkopf writes the position texts into Ablaufzustand, which the end-of-frame labels read, so
 * within a frame it must run before BildAbschliessen. BildAbschliessen draws the labels, names the
 * frame with its current number, counts the number on and writes the GIF file when the values ask
 * for it.
 */
#include "Bildrahmen.h"

#include <QDir>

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

Kopftexte KopftexteBilden(const Texte& t, Sprache s, const QString& brennweite, const Szene& sz)
{
    // With a moving camera the header states the camera's own velocity, else the portrait's.
    const geometrie::TVektor& v = sz.KameraBewegt ? sz.Kamerageschwindigkeit : sz.Relativgeschwindigkeit;

    Kopftexte kopf;
    kopf.Darstellung = (sz.Relativistisch ? t.TextRelDarst[s] : t.TextKlassDarst[s]) +
                       (sz.KameraBewegt ? t.TextMitKamera[s] : t.TextMitPortrait[s]);
    kopf.Mittelpunktname = t.TextMittelpunkt[s];
    kopf.Geschwindigkeitsname = t.TextGeschwVektor[s];
    kopf.Geschwindigkeit = " " + ZahlAlsText(v.X, Geschwindigkeitsformat) + "  " +
                           ZahlAlsText(v.Y, Geschwindigkeitsformat) + "  " + ZahlAlsText(v.Z, Geschwindigkeitsformat);
    kopf.Brennweite = t.TextBrennweite[s] + brennweite + " m";
    return kopf;
}

QString Mittelpunkttext(const Ablaufzustand& ablauf)
{
    return ablauf.OrtText[0] + " " + ablauf.OrtText[1] + " " + ablauf.OrtText[2];
}

std::vector<Beschriftung> Beschriftungen(const Szene& s, const Textausgabe& zelle, const Ablaufzustand& ablauf)
{
    const Bildrechteck& bild = s.Bild;
    const geometrie::TVektor& u = s.Relativgeschwindigkeit;
    const int x = bild.Links + zelle.Zeichenbreite;
    // Label placed one character in from the left and one line height plus 3 pixels below the top:
    // Oben = 100 and Zeilenhoehe = 16 give y = 119. The text's lower left corner stands there, so
    // it lies inside the picture.
    const int y = bild.Oben + zelle.Zeilenhoehe + 3;
    const QString xText = Ortsbeschriftung("x", ablauf.OrtText[0]);
    const QString yText = Ortsbeschriftung("y", ablauf.OrtText[1]);

    // Motion along y only (or along z): the y coordinate is the one that changes.
    if (u.X == 0)
        return {{x, y, yText}};
    // Motion along x only.
    if (u.Y == 0)
        return {{x, y, xText}};
    // Both components move: two labels, the y label 10 pixels below the x label.
    return {{x, y, xText}, {x, y + 10, yText}};
}

QString NummerAlsText(int nummer, bool gross)
{
    if (gross)
        return QString::number(nummer);
    // Widened first, so that the most negative number has a magnitude.
    const qint64 n = nummer;
    // 7 gives "0007", −7 gives "-0007", and 12345 keeps all five digits.
    const QString ziffern = QStringLiteral("%1").arg(n < 0 ? -n : n, 4, 10, QChar('0'));
    return n < 0 ? "-" + ziffern : ziffern;
}

QString Namensvorsilbe(bool relativistisch, bool kameraBewegt)
{
    // For example, relativistic with a moving camera gives "WoRK".
    return QStringLiteral("Wo") + (relativistisch ? "R" : "K") + (kameraBewegt ? "K" : "W");
}

QString Bilddateiname(const Szene& s, const Szenenwerte& e, const QString& bildname, int nummer)
{
    if (GrossesEinzelbild(e))
        return bildname;
    return Namensvorsilbe(s.Relativistisch, s.KameraBewegt) + NummerAlsText(nummer, e.Groesse == Bildgroesse::Gross) +
           ".gif";
}

bool BildWirdGespeichert(const Szenenwerte& e) { return !e.Einzelbild || GrossesEinzelbild(e); }

int NaechsteBildnummer(int nummer)
{
    // Adds in unsigned arithmetic, where wrapping is defined; converted back, INT_MAX + 1 becomes
    // INT_MIN.
    return static_cast<int>(static_cast<unsigned>(nummer) + 1u);
}

QString Zielpfad(const Ablaufzustand& ablauf, const QString& name)
{
    // With an empty directory the name is used as given; QDir::filePath leaves an absolute name
    // unchanged.
    return ablauf.Zielverzeichnis.isEmpty() ? name : QDir(ablauf.Zielverzeichnis).filePath(name);
}

void Bildkopf(const Bildteile& b)
{
    Zeichenkern& k = b.Kern;
    const Kopftexte& kopf = b.Kopf;
    const int h = k.Text.Zeilenhoehe;

    // Done before the Beschriftet check, so OrtText is current for every frame, whether or not the
    // header is drawn.
    OrtstexteSetzen(b.Ablauf, b.Treiber.Ort.Anzeigeort);
    if (!b.Ablauf.Beschriftet)
        return;
    SetzeTextausrichtung(k, Waagerecht::Links, Senkrecht::Unten);
    SchreibeText(k, 0, 2 * h, kopf.Darstellung, 0);
    SchreibeText(k, 0, 4 * h, kopf.Geschwindigkeitsname, 0);
    SchreibeText(k, 450, 4 * h, kopf.Geschwindigkeit, 0);
    SchreibeText(k, 0, 3 * h, kopf.Mittelpunktname, 0);
    SchreibeText(k, 450, 3 * h, Mittelpunkttext(b.Ablauf), 0);
    SchreibeText(k, 0, 5 * h, kopf.Brennweite, 0);
}

void BildAbschliessen(const Bildteile& b)
{
    Zeichenkern& k = b.Kern;
    Bildtreiber& t = b.Treiber;
    const Bildrechteck& bild = b.Szenerie.Bild;

    if (b.Ablauf.Beschriftet) {
        // The labels are drawn white on a black background; the background is set back to white
        // afterwards.
        SetzeHintergrundfarbe(k, k.Farben.Schwarz);
        for (const Beschriftung& l : Beschriftungen(b.Szenerie, k.Text, b.Ablauf))
            SchreibeText(k, l.X, l.Y, l.Text, k.Farben.Weiss);
        SetzeHintergrundfarbe(k, k.Farben.Weiss);
    }

    // The name is taken before the number is counted on, so the file carries the finished frame's
    // number.
    t.Bildname = Bilddateiname(b.Szenerie, b.Werte, b.Bildname, t.Bildnummer);
    t.Bildnummer = NaechsteBildnummer(t.Bildnummer);
    // Only the picture's rectangle is written. The labels are included, since they are placed
    // inside that rectangle.
    if (BildWirdGespeichert(b.Werte))
        BildAlsGif(k, Zielpfad(b.Ablauf, t.Bildname), bild.Links, bild.Oben, bild.Rechts, bild.Unten, b.Ablauf.Halt);
}

} // namespace lk
