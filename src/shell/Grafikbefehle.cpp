// The "Grafik" menu: colour or black and white, clearing, the backing bitmap,
// the clipboard, and BMP files.

#include "Grafikbefehle.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "Bildanzeige.h"
#include "Grundfenster.h"
#include "export/Zieldatei.h"
#include "kernel/Dateien.h"

namespace {

constexpr int Stammlaenge = 7;  // characters of the program name in a proposal

// The part of bild inside r; nothing is made up beyond its edges.
QImage Ausschnitt(const QImage& bild, const QRect& r)
{
    return bild.copy(r & bild.rect());
}

// On a monochrome surface the pixels in bereich become black or white, as every
// colour drawn on it does.
void Angleichen(lk::Flaeche& f, const QRect& bereich)
{
    if (!f.Monochrom)
        return;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(f.Bild.scanLine(y));
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            zeile[x] = lk::Flaechenfarbe(f, zeile[x]);
    }
}

std::uint32_t Wort32(const QByteArray& bytes, qsizetype ort)
{
    std::uint32_t wert = 0;
    for (qsizetype i = 3; i >= 0; --i)
        wert = wert << 8 | static_cast<std::uint8_t>(bytes[ort + i]);
    return wert;
}

std::uint16_t Wort16(const QByteArray& bytes, qsizetype ort)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[ort]) |
                                      static_cast<std::uint8_t>(bytes[ort + 1]) << 8);
}

// The reader sizes the picture from the headers alone, so a small file can ask
// for gigabytes. Every pixel must come from the bytes after the headers (a
// picture with undefined pixels is refused anyway): an uncompressed row takes
// its stride, and a run-length pair of two bytes sets at most 255 pixels.
// Checked before anything is allocated; the colour table is left out of the
// count, so a file is never refused here for the bytes it is a few short.
// Returns the reason, or nothing when the headers are for the reader to judge.
QString ZuKurzFuerDieGroesse(const QByteArray& bytes)
{
    constexpr qsizetype Dateikopf = 14;
    constexpr std::uint32_t Os2Kopf = 12;      // 16-bit sizes
    constexpr std::uint32_t WindowsKopf = 40;  // and every later, longer header
    constexpr std::int64_t PixelProLauf = 255;
    constexpr std::int64_t BytesProLauf = 2;
    enum : std::uint32_t { Unkomprimiert = 0, Rle8 = 1, Rle4 = 2, Bitfelder = 3, Alphabitfelder = 6 };

    if (bytes.size() < Dateikopf + 4)
        return {};
    const std::uint32_t infokopf = Wort32(bytes, Dateikopf);
    if ((infokopf != Os2Kopf && infokopf < WindowsKopf) || bytes.size() - Dateikopf < infokopf)
        return {};
    const std::int64_t daten = bytes.size() - Dateikopf - infokopf;
    std::int64_t breite = 0, hoehe = 0, bits = 0;
    std::uint32_t kompression = Unkomprimiert;
    if (infokopf == Os2Kopf) {
        breite = Wort16(bytes, 18);
        hoehe = Wort16(bytes, 20);
        bits = Wort16(bytes, 24);
    } else {
        breite = static_cast<std::int32_t>(Wort32(bytes, 18));
        hoehe = static_cast<std::int32_t>(Wort32(bytes, 22));  // negative: top row first
        bits = Wort16(bytes, 28);
        kompression = Wort32(bytes, 30);
    }
    const std::int64_t zeilen = hoehe < 0 ? -hoehe : hoehe;
    if (breite <= 0 || zeilen == 0 || bits == 0)
        return {};
    bool zuKurz = false;
    if (kompression == Rle8 || kompression == Rle4) {
        const std::int64_t laeufe = (breite * zeilen + PixelProLauf - 1) / PixelProLauf;
        zuKurz = laeufe > daten / BytesProLauf;
    } else if (kompression == Unkomprimiert || kompression == Bitfelder || kompression == Alphabitfelder) {
        const std::int64_t schritt = (breite * bits + 31) / 32 * 4;
        // schritt * zeilen > daten, without the product that can overflow.
        zuKurz = schritt > daten / zeilen;
    }
    if (!zuKurz)
        return {};
    return QStringLiteral("the file of %1 bytes is too short for the declared %2 x %3 pixels")
        .arg(bytes.size())
        .arg(breite)
        .arg(zeilen);
}

// Qt's reader fills the image it is given when size and format match, and leaves
// alone the pixels the file does not give (rows missing at its end, runs that a
// compressed file skips). Two reads into images that start out with different
// bytes therefore differ exactly when such pixels exist.
QImage LiesBmp(const QByteArray& bytes, std::uint8_t vorbelegung, QString& fehler)
{
    QBuffer puffer;
    puffer.setData(bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "bmp");
    leser.setAutoDetectImageFormat(false);
    QImage bild(leser.size(), leser.imageFormat());
    if (!bild.isNull())
        std::memset(bild.bits(), vorbelegung, static_cast<std::size_t>(bild.sizeInBytes()));
    if (!leser.read(&bild)) {
        fehler = leser.errorString();
        return {};
    }
    return bild;
}

// Byte for byte, without the padding at the end of each row: QImage's own
// comparison goes through the colour table, which pixels beyond it defeat.
bool GleicheBildpunkte(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.colorTable() != b.colorTable())
        return false;
    const auto bytes = static_cast<std::size_t>((static_cast<qsizetype>(a.width()) * a.depth() + 7) / 8);
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) != 0)
            return false;
    return true;
}

// Whether every pixel of an indexed picture names an entry of its colour table;
// drawing looks up the others beyond the table's end.
bool NurTabellenfarben(const QImage& bild)
{
    const int farben = bild.colorCount();
    if (bild.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < bild.height(); ++y) {
            const uchar* zeile = bild.constScanLine(y);
            if (std::any_of(zeile, zeile + bild.width(), [farben](uchar i) { return i >= farben; }))
                return false;
        }
        return true;
    }
    if (bild.depth() != 1 || farben >= 2)
        return true;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelIndex(x, y) >= farben)
                return false;
    return true;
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

void ZeichneBild(lk::Flaeche& ziel, const QImage& bild, QPoint ort)
{
    const QRect bereich = QRect(ort, bild.size()) & ziel.Bild.rect();
    if (bereich.isEmpty())
        return;
    {
        QPainter maler(&ziel.Bild);
        maler.drawImage(ort, bild);
    }
    Angleichen(ziel, bereich);
    lk::MarkiereGeaendert(ziel, bereich);
}

void SpeichereBmp(const QImage& bild, const QString& name)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "bmp");
    if (!schreiber.write(bild))
        throw lk::DateifehlerFuer(name, schreiber.errorString());
    // Written aside and renamed at the end: a failed save leaves an older file whole.
    lk::Zieldatei datei(lk::Dateiname(name));
    const QByteArray& bytes = puffer.data();
    datei.Schreibe(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    datei.Uebernehme();
}

QImage LadeBmp(const QString& name)
{
    return BmpAusBytes(lk::DateiinhaltLesen(name), name);
}

QImage BmpAusBytes(const QByteArray& bytes, const QString& name)
{
    if (const QString grund = ZuKurzFuerDieGroesse(bytes); !grund.isEmpty())
        throw lk::DateifehlerFuer(name, grund);
    QString fehler;
    const QImage bild = LiesBmp(bytes, 0x00, fehler);
    if (bild.isNull())
        throw lk::DateifehlerFuer(name, fehler);
    if (!GleicheBildpunkte(LiesBmp(bytes, 0xFF, fehler), bild))
        throw lk::DateifehlerFuer(name, QStringLiteral("the pixel data ends before the picture is complete"));
    if (!NurTabellenfarben(bild))
        throw lk::DateifehlerFuer(name, QStringLiteral("pixel values lie beyond the colour table"));
    return bild;
}

// --- Menu handlers ---------------------------------------------------------------

void TGrundfenster::GrafikloeschenClick()
{
    lk::GrafikLoeschen(P.Kern, P.Lauf);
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
        ZeichneBild(Grafikbitmap, Ausschnitt(Fensterflaeche.Bild, gezeigt), gezeigt.topLeft());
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
    Angleichen(Grafikbitmap, Grafikbitmap.Bild.rect());
    lk::MarkiereGeaendert(Grafikbitmap, Grafikbitmap.Bild.rect());
}

void TGrundfenster::GrafikspeichernClick()
{
    Speichername = Speichervorschlag(Speichername, P.Lauf.Programmname, Speicherzaehler);
    const QString name = Speicherdialog(Speichername);
    if (name.isEmpty())
        return;
    SpeichereBmp(SichtbaresBild(), name);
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
    ZeichneBild(kopie, Ausschnitt(P.Kern.Zeichenflaeche->Bild, Klient->rect()), QPoint(0, 0));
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
    const QImage bild = LadeBmp(name);
    LetzteDatei = name;
    ZeichneBild(*P.Kern.Zeichenflaeche, bild, QPoint(0, 0));
}
