#pragma once
// The explorer's picture: a frame scaled to fit the widget whole, in the middle,
// sharp on a high-DPI screen (a frame of the widget's own device pixels is drawn
// one to one). It reports where the pointer is on the picture and the mouse wheel,
// pins a clicked pixel, and draws a line dragged from pixel to pixel to measure along.

#include <QWidget>
#include <optional>
#include <utility>

#include "flow/Erkundung.h"

class TErkundungsfeld : public QWidget {
    Q_OBJECT

public:
    explicit TErkundungsfeld(QWidget* parent = nullptr);

    void Zeige(const lk::Erkundungsbild& bild);
    const lk::Erkundungsbild& Bild() const { return bild_; }

    // Presenting: the picture shown without its own labels, which are drawn over
    // it at a size that grows with the shown picture (Vortragsbeschriftung.h).
    void GrosseBeschriftung(bool an);
    bool BeschriftungGross() const { return grosseBeschriftung_; }
    // The picture as drawn under the marks: the frame's, or without its labels
    // while they are drawn large.
    const QImage& Gezeigt() const { return grosseBeschriftung_ ? unbeschriftet_ : bild_.Bild; }

    // The widget's size in device pixels: the picture that fills it one to one.
    QSize Geraetegroesse() const;
    // Where the picture lies in the widget, in its own coordinates.
    QRectF Bildrechteck() const;
    // A point of the widget on the picture, in the picture's own pixels.
    QPointF Bildpunkt(QPointF punkt) const;

    // The pinned pixel, marked on the picture; none to take the mark away.
    void Anheften(std::optional<QPoint> pixel);
    const std::optional<QPoint>& Angeheftet() const { return angeheftet_; }
    // The line last dragged on the picture, from pixel to pixel, to measure
    // along; it goes with the pin.
    const std::optional<std::pair<QPoint, QPoint>>& Strecke() const { return strecke_; }

signals:
    // The pointer over the picture, in the picture's pixels; drinnen false once it left.
    void Zeiger(QPointF bildpunkt, bool drinnen);
    // Mouse wheel notches, positive away from the user.
    void Rad(double rasten);
    void GroesseGeaendert();
    // A pixel was pinned: clicked, or moved there with the arrow keys (Enter pins
    // the centre); none once Escape took the pin away.
    void AngeheftetGeaendert(std::optional<QPoint> pixel);
    // A line was dragged from one pixel to another (its start is pinned).
    void Gemessen(QPoint anfang, QPoint ende);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Heften(std::optional<QPoint> pixel);
    std::optional<QPoint> Pixel(QPointF punkt) const;
    QPointF Mitte(QPoint pixel) const;
    void StreckeMalen(QPainter& maler) const;

    lk::Erkundungsbild bild_;
    bool grosseBeschriftung_ = false;
    QImage unbeschriftet_;  // the frame without its labels, while they are drawn large
    std::optional<QPoint> angeheftet_;
    std::optional<std::pair<QPoint, QPoint>> strecke_;
    std::optional<QPointF> zugbeginn_;  // where the left button went down, widget coordinates
};
