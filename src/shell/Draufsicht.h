#pragma once
// The top view: the floor from above at the picture's moment, with the camera,
// its field of view, the velocity, the portrait where it stands and where its
// light now arriving left it, and the pinned pixel's ray. The camera looks up the
// view (−x up, +y to the right, as the picture shows the sides). The portrait can
// be dragged, or moved with the arrow keys.

#include <QWidget>
#include <optional>

#include "flow/Erkundung.h"
#include "kernel/Sprache.h"

class TDraufsicht : public QWidget {
    Q_OBJECT

public:
    explicit TDraufsicht(lk::Sprache sprache, QWidget* parent = nullptr);

    void Zeige(const std::optional<lk::Draufsicht>& ansicht, const std::optional<lk::Strahlprobe>& probe);
    const std::optional<lk::Draufsicht>& Ansicht() const { return ansicht_; }

    // Where a point of the floor (x, y in metres) lies in the widget.
    QPointF Bildpunkt(QPointF boden) const;

signals:
    // The portrait's centre moved to ort (the scene's x, y); fertig once the drag
    // or key press ends.
    void PortraitGezogen(QPointF ort, bool fertig);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QRectF Bereich() const;  // the floor shown, in metres
    QPointF Bodenpunkt(QPointF widget) const;
    QString T(const char* deutsch, const char* englisch) const;

    lk::Sprache sprache_;
    std::optional<lk::Draufsicht> ansicht_;
    std::optional<lk::Strahlprobe> probe_;
    std::optional<QRectF> festerBereich_;  // kept while dragging, so the floor does not slide away
    QPointF griff_;  // the pointer's offset from the portrait's centre, metres
};
