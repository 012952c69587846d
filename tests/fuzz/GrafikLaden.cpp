// The picture loading of "Grafik laden": any bytes are refused with a file error
// or give a picture that draws onto a surface, colour and black and white,
// without reading what the file does not define.

#include <QByteArray>
#include <QGuiApplication>
#include <QImageReader>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "errors/Fehler.h"
#include "kernel/Bmpdatei.h"
#include "kernel/Zeichenkern.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Pictures of a few megabytes are enough to reach every path of the reader.
    QImageReader::setAllocationLimit(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static lk::Flaeche farbig = lk::NeueFlaeche(96, 64);
    static lk::Flaeche schwarzweiss = lk::NeueFlaeche(96, 64, true);
    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    try {
        const QImage bild = lk::BmpAusBytes(bytes, QStringLiteral("fuzz.bmp"));
        lk::ZeichneBild(farbig, bild, QPoint(0, 0));
        lk::ZeichneBild(schwarzweiss, bild, QPoint(-3, 5));
    } catch (const lk::DateiFehler&) {
        // Refused, as the window would refuse it.
    }
    return 0;
}
