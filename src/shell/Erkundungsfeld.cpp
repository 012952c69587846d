/*
 * Shows the latest explorer frame scaled to fit the widget, and turns mouse and key input into a
 * pinned pixel, a measured line and pointer, wheel and resize signals. Zeige stores the frame and
 * paintEvent draws it, together with the pinned pixel's cross hair and the line. Bildrechteck,
 * Bildpunkt, Mitte and Pixel convert between widget points and picture pixels, so they all depend
 * on bild_.Bildgroesse. Pressing and dragging go through angeheftet_, zugbeginn_ and strecke_: a
 * press pins a pixel, and a long enough drag then draws a line from that pixel.
 */
#include "Erkundungsfeld.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "Vortragsbeschriftung.h"

TErkundungsfeld::TErkundungsfeld(QWidget* parent) : QWidget(parent)
{
    // Mouse tracking delivers moves without a pressed button, so Zeiger reports the pointer while
    // hovering.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle first, so no background needs to be drawn beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
    // Strong focus lets the arrow keys, Enter and Escape reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

void TErkundungsfeld::Zeige(const lk::Erkundungsbild& bild)
{
    bild_ = bild;
    // The unlabelled copy is only kept up to date while large labels are on.
    if (grosseBeschriftung_)
        unbeschriftet_ = lk::OhneBeschriftung(bild_.Bild, bild_.Beschriftung);
    update();
}

void TErkundungsfeld::GrosseBeschriftung(bool an)
{
    grosseBeschriftung_ = an;
    unbeschriftet_ = an ? lk::OhneBeschriftung(bild_.Bild, bild_.Beschriftung) : QImage();
    update();
}

QSize TErkundungsfeld::Geraetegroesse() const
{
    // Widget size in device pixels; for example 400×300 at ratio 1.5 gives 600×450.
    const qreal faktor = devicePixelRatioF();
    return {static_cast<int>(std::lround(width() * faktor)), static_cast<int>(std::lround(height() * faktor))};
}

QRectF TErkundungsfeld::Bildrechteck() const
{
    if (bild_.Bildgroesse.isEmpty())
        return {};
    // The picture's own size in the widget's coordinates, shrunk or grown to fit whole.
    const QSizeF eigen = QSizeF(bild_.Bildgroesse) / devicePixelRatioF();
    // For example, an 800×600 picture at ratio 1 in a 400×400 widget gives a scale of min(0.5,
    // 0.667) = 0.5. That shows it at 400×300, centred at offset (0, 50).
    const double massstab = std::min(width() / eigen.width(), height() / eigen.height());
    const QSizeF gezeigt = eigen * massstab;
    return {QPointF((width() - gezeigt.width()) / 2, (height() - gezeigt.height()) / 2), gezeigt};
}

QPointF TErkundungsfeld::Bildpunkt(QPointF punkt) const
{
    const QRectF r = Bildrechteck();
    // With no picture the result is (−1, −1), which Pixel and mouseMoveEvent treat as outside.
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
    maler.drawImage(Bildrechteck(), Gezeigt());
    if (grosseBeschriftung_)
        VortragsbeschriftungMalen(maler, bild_.Beschriftung, Bildrechteck(), bild_.Bildgroesse.height());
    StreckeMalen(maler);
    if (angeheftet_) {
        // A cross hair round the pinned pixel's centre, visible on light and dark.
        const QPointF mitte = Mitte(*angeheftet_);
        // The cross hair is drawn black and 3 px wide, then yellow and 1 px wide on top. Each arm
        // runs 4 to 12 px from the centre, which leaves the pixel itself uncovered.
        for (const auto& [farbe, breite] : {std::pair{QColor(Qt::black), 3.0}, std::pair{QColor(255, 200, 0), 1.0}}) {
            maler.setPen(QPen(farbe, breite));
            maler.drawLine(mitte - QPointF(12, 0), mitte - QPointF(4, 0));
            maler.drawLine(mitte + QPointF(4, 0), mitte + QPointF(12, 0));
            maler.drawLine(mitte - QPointF(0, 12), mitte - QPointF(0, 4));
            maler.drawLine(mitte + QPointF(0, 4), mitte + QPointF(0, 12));
        }
    }
    if (hasFocus()) {
        maler.setPen(QPen(palette().color(QPalette::Highlight), 2));
        maler.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// The measured line, dark under light so that it shows on both, with a ring at its end.
void TErkundungsfeld::StreckeMalen(QPainter& maler) const
{
    if (!strecke_)
        return;
    const QPointF a = Mitte(strecke_->first);
    const QPointF b = Mitte(strecke_->second);
    maler.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& [farbe, breite] : {std::pair{QColor(Qt::black), 3.0}, std::pair{QColor(0, 220, 255), 1.0}}) {
        maler.setPen(QPen(farbe, breite));
        maler.drawLine(a, b);
        maler.drawEllipse(b, 4.0, 4.0);
    }
    maler.setRenderHint(QPainter::Antialiasing, false);
}

QPointF TErkundungsfeld::Mitte(QPoint pixel) const
{
    const QRectF r = Bildrechteck();
    return {r.left() + (pixel.x() + 0.5) * r.width() / bild_.Bildgroesse.width(),
            r.top() + (pixel.y() + 0.5) * r.height() / bild_.Bildgroesse.height()};
}

std::optional<QPoint> TErkundungsfeld::Pixel(QPointF punkt) const
{
    const QPointF p = Bildpunkt(punkt);
    // Negative points are rejected before the cast, so truncating to int matches rounding down.
    if (p.x() < 0 || p.y() < 0 || p.x() >= bild_.Bildgroesse.width() || p.y() >= bild_.Bildgroesse.height())
        return std::nullopt;
    return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

void TErkundungsfeld::Anheften(std::optional<QPoint> pixel)
{
    angeheftet_ = pixel;
    // A new pin drops the line unless the line starts at that same pixel; unpinning always drops
    // it.
    if (!pixel || (strecke_ && strecke_->first != *pixel))
        strecke_.reset();
    update();
}

// Heften pins the pixel and emits AngeheftetGeaendert; Anheften only pins, without emitting.
void TErkundungsfeld::Heften(std::optional<QPoint> pixel)
{
    Anheften(pixel);
    emit AngeheftetGeaendert(pixel);
}

void TErkundungsfeld::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(ereignis);
    if (const std::optional<QPoint> pixel = Pixel(ereignis->position())) {
        zugbeginn_ = ereignis->position();
        // A press inside the picture starts a possible drag, clears the old line and pins the
        // pixel. A press outside the picture does nothing.
        strecke_.reset();
        Heften(*pixel);
    }
}

void TErkundungsfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton || !zugbeginn_)
        return QWidget::mouseReleaseEvent(ereignis);
    zugbeginn_.reset();
    // Gemessen is emitted only when the drag got far enough to draw a line.
    if (strecke_)
        emit Gemessen(strecke_->first, strecke_->second);
}

void TErkundungsfeld::keyPressEvent(QKeyEvent* ereignis)
{
    const QSize g = bild_.Bildgroesse;
    if (g.isEmpty())
        return QWidget::keyPressEvent(ereignis);
    // With Shift held, the arrow keys move the pin 10 pixels at a time.
    const int schritt = ereignis->modifiers() & Qt::ShiftModifier ? 10 : 1;
    const QPoint mitte(g.width() / 2, g.height() / 2);
    QPoint weg;
    switch (ereignis->key()) {
    case Qt::Key_Left: weg = {-schritt, 0}; break;
    case Qt::Key_Right: weg = {schritt, 0}; break;
    case Qt::Key_Up: weg = {0, -schritt}; break;
    case Qt::Key_Down: weg = {0, schritt}; break;
    case Qt::Key_Return:
    // Enter pins the current pixel again, or the centre if nothing is pinned; an 800×600 picture
    // gives (400, 300).
    case Qt::Key_Enter: return Heften(angeheftet_.value_or(mitte));
    case Qt::Key_Escape:
        // With nothing pinned, Escape is passed on to the parent.
        if (!angeheftet_)
            return QWidget::keyPressEvent(ereignis);
        return Heften(std::nullopt);
    default: return QWidget::keyPressEvent(ereignis);
    }
    const QPoint neu = angeheftet_.value_or(mitte) + weg;
    // Clamped so that the arrow keys never move the pin off the picture.
    Heften(QPoint(std::clamp(neu.x(), 0, g.width() - 1), std::clamp(neu.y(), 0, g.height() - 1)));
}

void TErkundungsfeld::mouseMoveEvent(QMouseEvent* ereignis)
{
    // A drag of a few screen pixels from the pinned pixel draws a line to measure along;
    // less is a click's jitter.
    if (zugbeginn_ && angeheftet_ && (ereignis->buttons() & Qt::LeftButton) &&
        (ereignis->position() - *zugbeginn_).manhattanLength() > 4)
        if (const std::optional<QPoint> ende = Pixel(ereignis->position())) {
            strecke_ = std::pair{*angeheftet_, *ende};
            update();
        }
    // The pointer is reported on every move, with a flag for whether it is over the picture.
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
    const double rasten = ereignis->angleDelta().y() / 120.0;
    // For example, a delta of 240 gives 2 notches. Purely horizontal wheel input gives 0 and is
    // not emitted.
    if (rasten != 0)
        emit Rad(rasten);
    ereignis->accept();
}

void TErkundungsfeld::resizeEvent(QResizeEvent*)
{
    emit GroesseGeaendert();
}
