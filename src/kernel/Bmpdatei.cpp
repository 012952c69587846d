#include "Bmpdatei.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "Dateien.h"
#include "export/Zieldatei.h"

namespace lk {

namespace {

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

void SpeichereBmp(const QImage& bild, const QString& name)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "bmp");
    if (!schreiber.write(bild))
        throw DateifehlerFuer(name, schreiber.errorString());
    // Written aside and renamed at the end: a failed save leaves an older file whole.
    Zieldatei datei(Dateiname(name));
    const QByteArray& bytes = puffer.data();
    datei.Schreibe(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    datei.Uebernehme();
}

QImage LadeBmp(const QString& name)
{
    return BmpAusBytes(DateiinhaltLesen(name), name);
}

QImage BmpAusBytes(const QByteArray& bytes, const QString& name)
{
    if (const QString grund = ZuKurzFuerDieGroesse(bytes); !grund.isEmpty())
        throw DateifehlerFuer(name, grund);
    QString fehler;
    const QImage bild = LiesBmp(bytes, 0x00, fehler);
    if (bild.isNull())
        throw DateifehlerFuer(name, fehler);
    if (!GleicheBildpunkte(LiesBmp(bytes, 0xFF, fehler), bild))
        throw DateifehlerFuer(name, QStringLiteral("the pixel data ends before the picture is complete"));
    if (!NurTabellenfarben(bild))
        throw DateifehlerFuer(name, QStringLiteral("pixel values lie beyond the colour table"));
    return bild;
}

} // namespace lk
