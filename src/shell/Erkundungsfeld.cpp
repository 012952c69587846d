#include "Erkundungsfeld.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

TErkundungsfeld::TErkundungsfeld(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
    setFocusPolicy(Qt::ClickFocus);
}

void TErkundungsfeld::Zeige(const lk::Erkundungsbild& bild)
{
    bild_ = bild;
    update();
}

QSize TErkundungsfeld::Geraetegroesse() const
{
    const qreal faktor = devicePixelRatioF();
    return {static_cast<int>(std::lround(width() * faktor)), static_cast<int>(std::lround(height() * faktor))};
}

QRectF TErkundungsfeld::Bildrechteck() const
{
    if (bild_.Bildgroesse.isEmpty())
        return {};
    // The picture's own size in the widget's coordinates, shrunk or grown to fit whole.
    const QSizeF eigen = QSizeF(bild_.Bildgroesse) / devicePixelRatioF();
    const double massstab = std::min(width() / eigen.width(), height() / eigen.height());
    const QSizeF gezeigt = eigen * massstab;
    return {QPointF((width() - gezeigt.width()) / 2, (height() - gezeigt.height()) / 2), gezeigt};
}

QPointF TErkundungsfeld::Bildpunkt(QPointF punkt) const
{
    const QRectF r = Bildrechteck();
    if (r.isEmpty())
        return {-1, -1};
    return {(punkt.x() - r.left()) * bild_.Bildgroesse.width() / r.width(),
            (punkt.y() - r.top()) * bild_.Bildgroesse.height() / r.height()};
}

void TErkundungsfeld::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), palette().color(QPalette::Dark));
    if (bild_.Bild.isNull())
        return;
    // Nearest pixels: a coarse frame shows as blocks, and scaling costs the event loop little.
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(Bildrechteck(), bild_.Bild);
}

void TErkundungsfeld::mouseMoveEvent(QMouseEvent* ereignis)
{
    const QPointF punkt = Bildpunkt(ereignis->position());
    const bool drinnen = punkt.x() >= 0 && punkt.y() >= 0 && punkt.x() < bild_.Bildgroesse.width() &&
                         punkt.y() < bild_.Bildgroesse.height();
    emit Zeiger(punkt, drinnen);
}

void TErkundungsfeld::leaveEvent(QEvent*)
{
    emit Zeiger({-1, -1}, false);
}

void TErkundungsfeld::wheelEvent(QWheelEvent* ereignis)
{
    // 120 eighths of a degree make one notch of a common wheel.
    const double raster = ereignis->angleDelta().y() / 120.0;
    if (raster != 0)
        emit Rad(raster);
    ereignis->accept();
}

void TErkundungsfeld::resizeEvent(QResizeEvent*)
{
    emit GroesseGeaendert();
}
