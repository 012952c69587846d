// The "Grafik" menu: colour or black and white, clearing, the backing bitmap,
// the clipboard, and BMP files.

#include "Grafikbefehle.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "Bildanzeige.h"
#include "Grundfenster.h"
#include "kernel/Bmpdatei.h"
#include "kernel/Dateien.h"

namespace {

constexpr int Stammlaenge = 7;  // characters of the program name in a proposal

// The part of bild inside r; nothing is made up beyond its edges.
QImage Ausschnitt(const QImage& bild, const QRect& r)
{
    return bild.copy(r & bild.rect());
}

} // namespace

QString Speichervorschlag(const QString& speichername, const QString& programmname, int zaehler)
{
    // A name the user chose stays.
    if (!speichername.contains(programmname))
        return speichername;
    const QString stamm = programmname.size() > Stammlaenge ? programmname.left(Stammlaenge) : programmname;
    return stamm + QString::number(zaehler) + QStringLiteral(".BMP");
}

// --- Menu handlers ---------------------------------------------------------------

void TGrundfenster::GrafikloeschenClick()
{
    lk::GrafikLoeschen(P.Kern);
    P.Lauf.Phasentext.clear();
}

void TGrundfenster::farbigItemClick()
{
    lk::Zeichenkern& k = P.Kern;
    GrafikloeschenClick();
    k.Farben.Farbig = !k.Farben.Farbig;
    lk::NamensFarben(k.Farben);
    if (BitmapAngelegt)
        Grafikbitmap = lk::NeueFlaeche(k.Bildschirmbreite, k.Bildschirmhoehe, !k.Farben.Farbig);
    k.Zeichenflaeche = BitmapModus ? &Grafikbitmap : &Fensterflaeche;
    k.Zeichenflaeche->Schrift = Fensterflaeche.Schrift;
    // The caption names the mode in force.
    farbigItem->setText(k.Farben.Farbig ? QStringLiteral("farbig") : QStringLiteral("schwarzweiß"));
}

void TGrundfenster::GrafikinBitmapClick()
{
    if (BitmapModus)
        BitmapAusschalten();
    else
        BitmapEinschalten();
}

void TGrundfenster::BitmapEinschalten()
{
    lk::Zeichenkern& k = P.Kern;
    BitmapModus = true;
    GrafikinBitmap->setChecked(true);
    BMP2Clpbrd->setEnabled(true);
    ClpBrd2BMP->setEnabled(ClipboardGefuellt);
    if (!BitmapAngelegt) {
        Grafikbitmap = lk::NeueFlaeche(k.Bildschirmbreite, k.Bildschirmhoehe, !k.Farben.Farbig);
        // What the window shows above the status panels goes into the new bitmap.
        const QRect gezeigt(0, 0, Klient->width(), Klient->height() - Panel2->height() - 3);
        lk::ZeichneBild(Grafikbitmap, Ausschnitt(Fensterflaeche.Bild, gezeigt), gezeigt.topLeft());
        BitmapAngelegt = true;
    }
    GrafikBMP->show();
    k.Zeichenflaeche = &Grafikbitmap;
    Grafikbitmap.Schrift = Fensterflaeche.Schrift;
}

// The picture stays in the bitmap, no longer shown.
void TGrundfenster::BitmapAusschalten()
{
    BitmapModus = false;
    GrafikinBitmap->setChecked(false);
    BMP2Clpbrd->setEnabled(false);
    ClpBrd2BMP->setEnabled(false);
    GrafikBMP->hide();
    P.Kern.Zeichenflaeche = &Fensterflaeche;
}

void TGrundfenster::BMP2ClpbrdClick()
{
    QGuiApplication::clipboard()->setImage(Grafikbitmap.Bild);
    ClipboardGefuellt = true;
    ClpBrd2BMP->setEnabled(true);
}

// The clipboard is fetched on this command alone: a fetch on every paint would
// overwrite a running calculation's rows. The command is offered only in bitmap
// mode once the program has filled the clipboard.
void TGrundfenster::ClpBrd2BMPClick()
{
    const QImage bild = QGuiApplication::clipboard()->image();
    // Another program may have replaced the picture: the current one stays.
    if (bild.isNull()) {
        P.Lauf.Panel2Text = Sprachtext(" Die Zwischenablage enthält kein Bild ", " The clipboard holds no picture ");
        return;
    }
    Grafikbitmap.Bild = bild.convertToFormat(QImage::Format_RGB32);
    lk::Angleichen(Grafikbitmap, Grafikbitmap.Bild.rect());
    lk::MarkiereGeaendert(Grafikbitmap, Grafikbitmap.Bild.rect());
}

void TGrundfenster::GrafikspeichernClick()
{
    Speichername = Speichervorschlag(Speichername, P.Lauf.Programmname, Speicherzaehler);
    const QString name = Speicherdialog(Speichername);
    if (name.isEmpty())
        return;
    lk::SpeichereBmp(SichtbaresBild(), name);
    if (name == Speichername)
        ++Speicherzaehler;
    Speichername = name;
    LetzteDatei = name;
}

// The client area of the current surface (the window shows no scroll bars, so
// it starts at 0, 0); one bit per pixel in black-and-white mode.
QImage TGrundfenster::SichtbaresBild() const
{
    const bool farbig = P.Kern.Farben.Farbig;
    lk::Flaeche kopie = lk::NeueFlaeche(Klient->width(), Klient->height(), !farbig);
    lk::ZeichneBild(kopie, Ausschnitt(P.Kern.Zeichenflaeche->Bild, Klient->rect()), QPoint(0, 0));
    if (farbig)
        return kopie.Bild;
    return kopie.Bild.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

void TGrundfenster::GrafikladenClick()
{
    const QString name = Oeffnendialog(LetzteDatei);
    if (name.isEmpty())
        return;
    // A missing file is ignored without a message.
    if (!lk::DateiVorhanden(name))
        return;
    const QImage bild = lk::LadeBmp(name);
    LetzteDatei = name;
    lk::ZeichneBild(*P.Kern.Zeichenflaeche, bild, QPoint(0, 0));
}
