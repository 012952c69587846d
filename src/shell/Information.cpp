// The information box with the about text, and the viewer that shows a text file
// in the drawing area until the next character key or mouse button.

#include "Information.h"

#include <algorithm>
#include <cmath>

#include "Bildanzeige.h"
#include "Grundfenster.h"

namespace {

constexpr int Hoechstzeilen = 10;
constexpr int Seitenrand = 100;  // the box is this much wider than its widest line
constexpr int Kopfrand = 15;     // from the top edge to the first line

} // namespace

QStringList Informationszeilen(const QString& text)
{
    QStringList zeilen;
    if (text.isEmpty())
        return zeilen;
    QString rest = text;
    for (qsizetype und = rest.indexOf(QLatin1Char('&')); und >= 0; und = rest.indexOf(QLatin1Char('&'))) {
        zeilen.append(rest.left(std::max<qsizetype>(und - 1, 0)));
        rest = rest.mid(und + 2);
    }
    zeilen.append(rest);
    return zeilen.mid(0, Hoechstzeilen);
}

QFont Informationsschrift()
{
    QFont schrift = lk::Schriftart(QStringLiteral("Times New Roman"), 23);
    schrift.setBold(true);
    return schrift;
}

void TGrundfenster::InformationClick()
{
    ZeigeInformation();
}

// White with a red frame, one centred line per part of the about text, the box
// centred in the client area.
void TGrundfenster::ZeigeInformation()
{
    const QStringList zeilen = Informationszeilen(P.Lauf.Informationstext);
    if (zeilen.isEmpty())
        return;
    const QFont schrift = Informationsschrift();
    int breitest = 0, hoechst = 0;
    for (const QString& zeile : zeilen) {
        breitest = std::max(breitest, lk::Textbreite(schrift, zeile));
        hoechst = std::max(hoechst, lk::Texthoehe(schrift, zeile));
    }
    const int abstand = static_cast<int>(std::nearbyint(1.1 * hoechst));
    const QSize box(breitest + Seitenrand, static_cast<int>(zeilen.size() + 2) * abstand);

    lk::Zeichenkern& k = P.Kern;
    lk::Flaeche* vorher = k.Zeichenflaeche;
    const lk::Textausgabe text = k.Text;
    const int hintergrund = k.Farben.Hintergrundfarbe;
    Infoflaeche = lk::NeueFlaeche(box.width(), box.height());
    Infoflaeche.Schrift = schrift;
    k.Zeichenflaeche = &Infoflaeche;
    lk::SetzeFuellung(k, 255, k.Farben.Weiss, k.Farben.Rot);
    lk::Rechteck(k, 0, 0, box.width() - 1, box.height() - 1);
    lk::SetzeTextausrichtung(k, lk::Waagerecht::Links, lk::Senkrecht::Oben);
    lk::SetzeHintergrundfarbe(k, k.Farben.Weiss);
    for (int i = 0; i < zeilen.size(); ++i)
        lk::SchreibeText(k, (box.width() - lk::Textbreite(schrift, zeilen[i])) / 2, i * abstand + Kopfrand, zeilen[i],
                         k.Farben.Rot);
    lk::SetzeTextausrichtung(k, text.AusrichtungWaagerecht, text.AusrichtungSenkrecht);
    lk::SetzeHintergrundfarbe(k, hintergrund);
    k.Zeichenflaeche = vorher;

    const QPoint ecke((Klient->width() - box.width()) / 2, (Klient->height() - box.height()) / 2);
    PaintBox->setGeometry(QRect(ecke, box));
    PaintBox->Zeige(&Infoflaeche);
    PaintBox->show();
}

void TGrundfenster::ZeigeTextdatei(const QString& name, int groesse)
{
    // A missing file changes nothing, and one that fails leaves the box as it was.
    if (!lk::TextdateiSchreiben(P.Kern, name, groesse, Grafikbreite(), Grafikhoehe()))
        return;
    InformationstextKopie = P.Lauf.Informationstext;
    P.Lauf.Informationstext.clear();
    // The box draws nothing while the file's text is on screen.
    PaintBox->Zeige(nullptr);
    TextAngezeigt = true;
}

// A character key or a mouse button after the viewer: the drawing is cleared and
// the box gets its text back.
void TGrundfenster::BeendeTextanzeige()
{
    if (!TextAngezeigt)
        return;
    GrafikloeschenClick();
    TextAngezeigt = false;
    P.Lauf.Informationstext = InformationstextKopie;
}
