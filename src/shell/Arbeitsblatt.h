#pragma once
// The explorer's whole view on paper: one picture (PNG) of the picture, the top
// view, the probe and the legend, and a worksheet of one page (PDF) with the
// picture, the top view, the scene's title and explanation, the probe's table
// and ruled space for the answers.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "flow/Erkundung.h"
#include "flow/Probenzeilen.h"
#include "kernel/Sprache.h"

// Side by side: the other rendering of the same answers, beside the picture.
struct Vergleichsansicht {
    QImage Bild;
    QString Titel;       // its own: classical or relativistic
    QString Haupttitel;  // the picture's
    std::optional<lk::Strahlprobe> Probe;  // of the same pixel
};

// What the explorer shows at the moment, gathered for paper.
struct Gesamtansicht {
    lk::Sprache Sprachwahl = lk::Sprache::Deutsch;
    QImage Bild;  // the exact picture, one pixel to a pixel
    std::optional<QPoint> Pixel;  // the pinned one, marked
    std::optional<lk::Draufsicht> Oben;
    std::optional<lk::Strahlprobe> Probe;  // of the pinned pixel
    bool Schwarzweiss = false;
    std::vector<std::uint8_t> Farbtabelle;
    QString Titel;        // the prepared scene's, empty for none
    QString Erklaerung;
    QString Messwerte;    // the readout as shown
    std::optional<Vergleichsansicht> Daneben;
};

// The view as one picture: title and readout above, the picture (side by side
// both, under their titles) with the legend under it, the top view and the
// probe's table beside it.
QImage AnsichtMalen(const Gesamtansicht& ansicht);

// The view as a PNG file; throws lk::DateiFehler naming the file and why.
void AnsichtSpeichern(const Gesamtansicht& ansicht, const QString& datei);

// The worksheet, one A4 page of PDF; throws lk::DateiFehler naming the file and why.
void ArbeitsblattSchreiben(const Gesamtansicht& ansicht, const QString& datei);
