#pragma once
// Helpers of the "Grafik" commands that need no window.

#include <QImage>
#include <QString>

#include "kernel/Zeichenkern.h"

// The name "Grafik speichern" offers: rebuilt from the program name (at most its
// first seven characters), the counter and ".BMP" while the last name still
// contains the whole program name; otherwise the user's own last name.
QString Speichervorschlag(const QString& speichername, const QString& programmname, int zaehler);

// Draws bild onto the surface with its top-left corner at ort, clipped to the
// surface; a monochrome surface keeps only black and white.
void ZeichneBild(lk::Flaeche& ziel, const QImage& bild, QPoint ort);

// Writes a BMP file, replacing an older one only when complete and only when it
// may be written; throws lk::DateiFehler with the reason when that fails.
void SpeichereBmp(const QImage& bild, const QString& name);
// Reads a BMP file; throws lk::DateiFehler with the reason when that fails.
QImage LadeBmp(const QString& name);
// The picture in the bytes of a BMP file named name. Refuses, with lk::DateiFehler,
// bytes that are no BMP picture and pictures that would draw pixels the file does
// not define: pixel data that ends early, values beyond the colour table, a size
// far beyond what the file's bytes can hold (refused before any allocation).
QImage BmpAusBytes(const QByteArray& bytes, const QString& name);
