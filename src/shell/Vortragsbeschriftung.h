#pragma once
// The picture's own labels for a projector: the exact picture is shown without
// them, and the same texts are drawn over it in the places the frame gives them,
// at a size that grows with the picture as shown. The frame's pixels stay exact.

#include <QFont>
#include <QRectF>

class QPainter;

namespace lk {
struct Bildbeschriftung;
}

// The labels' font over a picture of bildhoehe own pixels shown in bildrechteck:
// its line a share of the shown picture's size, never smaller than the frame's own.
QFont Vortragsschrift(const lk::Bildbeschriftung& beschriftung, const QRectF& bildrechteck, int bildhoehe);

// Draws the labels white on black over the picture shown in bildrechteck.
void VortragsbeschriftungMalen(QPainter& maler, const lk::Bildbeschriftung& beschriftung, const QRectF& bildrechteck,
                               int bildhoehe);
