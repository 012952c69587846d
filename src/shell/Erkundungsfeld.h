#pragma once
// The explorer's picture: a frame scaled to fit the widget whole, in the middle,
// sharp on a high-DPI screen (a frame of the widget's own device pixels is drawn
// one to one). It reports where the pointer is on the picture and the mouse wheel.

#include <QWidget>

#include "flow/Erkundung.h"

class TErkundungsfeld : public QWidget {
    Q_OBJECT

public:
    explicit TErkundungsfeld(QWidget* parent = nullptr);

    void Zeige(const lk::Erkundungsbild& bild);
    const lk::Erkundungsbild& Bild() const { return bild_; }

    // The widget's size in device pixels: the picture that fills it one to one.
    QSize Geraetegroesse() const;
    // Where the picture lies in the widget, in its own coordinates.
    QRectF Bildrechteck() const;
    // A point of the widget on the picture, in the picture's own pixels.
    QPointF Bildpunkt(QPointF punkt) const;

signals:
    // The pointer over the picture, in the picture's pixels; drinnen false once it left.
    void Zeiger(QPointF bildpunkt, bool drinnen);
    // Mouse wheel notches, positive away from the user.
    void Rad(double raster);
    void GroesseGeaendert();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    lk::Erkundungsbild bild_;
};
