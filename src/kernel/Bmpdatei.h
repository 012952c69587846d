#pragma once
// BMP files as "Grafik speichern" and "Grafik laden" use them: written whole or
// not at all, and read only when every pixel the picture shows is defined.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lk {

// Writes a BMP file, replacing an older one only when complete and only when it
// may be written; throws DateiFehler with the reason when that fails.
void SpeichereBmp(const QImage& bild, const QString& name);
// Reads a BMP file; throws DateiFehler with the reason when that fails.
QImage LadeBmp(const QString& name);
// The picture in the bytes of a BMP file named name. Refuses, with DateiFehler,
// bytes that are no BMP picture and pictures that would draw pixels the file does
// not define: pixel data that ends early, values beyond the colour table, a size
// far beyond what the file's bytes can hold (refused before any allocation).
QImage BmpAusBytes(const QByteArray& bytes, const QString& name);

} // namespace lk
