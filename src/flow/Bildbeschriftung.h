#pragma once
// A finished frame's labels apart from its pixels: the picture's top rows as
// they were before the labels went on, and the labels' texts, places and font,
// so that a screen can show the unlabelled picture and draw the same labels over
// it at a size of its own while the frame's pixels and file stay as they are.

#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace lk {

struct Bildlauf;

// A coordinate label of a finished frame, white on black; (X, Y) is the
// lower left corner of its text.
struct Beschriftung {
    int X = 0;
    int Y = 0;
    QString Text;
};

struct Bildbeschriftung {
    QImage Band;  // the picture's top rows without the labels, as wide as the picture
    std::vector<Beschriftung> Texte;  // in the picture's own pixels
    QFont Schrift;  // the kernel's, whose line height the places are made for
};

// The labels frame b is about to get, with its top rows as they are now,
// unlabelled.
Bildbeschriftung BeschriftungAbheben(const Bildlauf& b, const QImage& unbeschriftetesBand);

// The picture as it is without its labels: the batch command's --no-labels picture.
QImage OhneBeschriftung(const QImage& bild, const Bildbeschriftung& beschriftung);

} // namespace lk
