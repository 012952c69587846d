/*
 * Paints the dirty part of a borrowed drawing surface that overlaps its picture, and turns any
 * mouse press into the Angeklickt signal.
 */
#include "Bildanzeige.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

TBildanzeige::TBildanzeige(Hintergrund hintergrund, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
    // Deckend tells Qt this widget paints its whole dirty area itself, so Qt erases nothing behind
    // it; Durchsichtig lets the parent show through.
    setAttribute(Qt::WA_OpaquePaintEvent, hintergrund == Hintergrund::Deckend);
}

void TBildanzeige::Zeige(const lk::Flaeche* flaeche)
{
    flaeche_ = flaeche;
    update();
}

void TBildanzeige::paintEvent(QPaintEvent* ereignis)
{
    if (!flaeche_)
        return;
    const QRect ziel = ereignis->rect();
    const QRect bild = ziel & flaeche_->Bild.rect();
    QPainter maler(this);
    // Beyond a picture smaller than the widget lies the window's white.
    if (bild != ziel)
        maler.fillRect(ziel, Qt::white);
    maler.drawImage(bild.topLeft(), flaeche_->Bild, bild);
}

void TBildanzeige::mousePressEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    emit Angeklickt();
}
