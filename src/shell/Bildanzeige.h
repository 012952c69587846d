#pragma once
// A widget that shows a drawing surface and repaints only what it is told changed.

#include <QWidget>

#include "kernel/Zeichenkern.h"

class TBildanzeige : public QWidget {
    Q_OBJECT

public:
    enum class Hintergrund { Deckend, Durchsichtig };

    explicit TBildanzeige(Hintergrund hintergrund, QWidget* parent);

    // nullptr shows nothing: what lies below shows through.
    void Zeige(const lk::Flaeche* flaeche);
    const lk::Flaeche* Flaeche() const { return flaeche_; }

signals:
    void Angeklickt();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    const lk::Flaeche* flaeche_ = nullptr;
};
