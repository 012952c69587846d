/*
 * Draws a floor plan of a camera, its field of view, a velocity arrow, a portrait and one probed
 * ray, and lets the portrait be moved by dragging or by arrow keys. Bereich picks the floor range
 * in metres, and Bildpunkt and Bodenpunkt map between floor metres and widget pixels through that
 * range. A drag runs press, then moves, then release: the press freezes the range in
 * festerBereich_ and stores the grab offset in griff_, each move emits PortraitGezogen with fertig
 * false, and the release emits it with fertig true and frees the range. The view only moves once
 * Zeige brings a new Draufsicht.
 */
#include "Draufsicht.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Rand = 24;  // pixels around the floor shown
constexpr double Greifweite = 10;  // pixels from the portrait that still take hold of it

QPointF Boden(const lk::geometrie::TVektor& v) { return {v.X, v.Y}; }

// A line from a to b with an arrow head at b.
void Pfeil(QPainter& maler, QPointF a, QPointF b)
{
    maler.drawLine(a, b);
    const QPointF d = b - a;
    const double laenge = std::hypot(d.x(), d.y());
    // Shorter than a pixel: no head, which also keeps the division by laenge away from zero.
    if (laenge < 1)
        return;
    // e is the unit direction and q its perpendicular; the head's back corners sit k behind b and
    // k/2 to each side, so a 40 px line gets a 9 px head and a 10 px line a 5 px one.
    const QPointF e = d / laenge, q(-e.y(), e.x());
    const double k = std::min(9.0, laenge / 2);
    maler.drawPolygon(QPolygonF{b, b - k * e + 0.5 * k * q, b - k * e - 0.5 * k * q});
}

} // namespace

TDraufsicht::TDraufsicht(lk::Sprache sprache, QWidget* parent) : QWidget(parent), sprache_(sprache)
{
    setMinimumSize(300, 260);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(T("Draufsicht im Bezugssystem der Kamera: Kamera, Blickfeld, Geschwindigkeit, das Portrait jetzt "
                 "(blau) und wo es war, als sein Licht es verließ (gestrichelt). Portrait ziehen oder mit den "
                 "Pfeiltasten verschieben (Umschalt: 10 m).",
                 "Top view in the camera's frame: camera, field of view, velocity, the portrait now (blue) and "
                 "where it was when its light left it (dashed). Drag the portrait or move it with the arrow keys "
                 "(Shift: 10 m)."));
}

QString TDraufsicht::T(const char* deutsch, const char* englisch) const { return lk::Text(sprache_, deutsch, englisch); }

void TDraufsicht::Zeige(const std::optional<lk::Draufsicht>& ansicht, const std::optional<lk::Strahlprobe>& probe)
{
    ansicht_ = ansicht;
    probe_ = probe;
    update();
}

QRectF TDraufsicht::Bereich() const
{
    // During a drag the range frozen at the press is used, so Bildpunkt and Bodenpunkt stay exact
    // inverses for the whole drag.
    if (festerBereich_)
        return *festerBereich_;
    // The camera, the portrait now and where its light left it, and the probe's points.
    QRectF r(QPointF(-1, -1), QPointF(1, 1));
    // Each point adds a one-metre margin around itself; the starting 2 m square around the origin
    // keeps the camera inside.
    const auto dazu = [&r](QPointF p) { r = r.united(QRectF(p - QPointF(1, 1), p + QPointF(1, 1))); };
    if (ansicht_) {
        const lk::Draufsicht& a = *ansicht_;
        const QPointF halb = a.Halbbreite;
        dazu(a.Portraitmitte + halb);
        dazu(a.Portraitmitte - halb);
        if (a.Lichtabgang) {
            dazu(*a.Lichtabgang + halb);
            dazu(*a.Lichtabgang - halb);
        }
    }
    // A probe that hit nothing or had no ray has no floor points to add.
    if (probe_ && probe_->Ziel != lk::Strahlziel::Nichts && probe_->Ziel != lk::Strahlziel::KeinStrahl) {
        dazu(Boden(probe_->Treffpunkt));
        dazu(Boden(probe_->Abgangsort));
    }
    // A tenth more on each side, for the labels.
    return r.adjusted(-0.1 * r.width(), -0.1 * r.height(), 0.1 * r.width(), 0.1 * r.height());
}

QPointF TDraufsicht::Bildpunkt(QPointF boden) const
{
    const QRectF r = Bereich();
    // x runs down the widget, y across it; one scale for both.
    const double k = std::min((width() - 2 * Rand) / r.height(), (height() - 2 * Rand) / r.width());
    // Centres the scaled floor on each axis; with the example above, ox = (348 − 130)/2 = 109 and
    // oy = (308 − 260)/2 = 24.
    const double ox = (width() - k * r.height()) / 2, oy = (height() - k * r.width()) / 2;
    return {ox + (boden.y() - r.top()) * k, oy + (boden.x() - r.left()) * k};
}

QPointF TDraufsicht::Bodenpunkt(QPointF widget) const
{
    const QRectF r = Bereich();
    const double k = std::min((width() - 2 * Rand) / r.height(), (height() - 2 * Rand) / r.width());
    const double ox = (width() - k * r.height()) / 2, oy = (height() - k * r.width()) / 2;
    // Undoes Bildpunkt with the same k, ox and oy, so the two must change together.
    return {r.left() + (widget.y() - oy) / k, r.top() + (widget.x() - ox) / k};
}

void TDraufsicht::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(rect(), QColor(236, 232, 222));
    if (!ansicht_) {
        maler.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, T("Kein Bild.", "No picture."));
        return;
    }
    const lk::Draufsicht& a = *ansicht_;
    const QRectF r = Bereich();
    // Pixels per metre, read back as the distance between the images of two floor points one metre
    // apart.
    const double k = std::hypot(Bildpunkt({1, 0}).x() - Bildpunkt({0, 0}).x(), Bildpunkt({1, 0}).y() - Bildpunkt({0, 0}).y());
    // Twice the range's diagonal reaches past every edge, so the field-of-view edges and an
    // unblocked ray run off the widget.
    const double weit = std::hypot(r.width(), r.height()) * 2;

    // Field of view: two edges from the aperture, the floor between them tinted.
    const QPointF kamera = Bildpunkt({0, 0});
    // Angles are in radians in the floor's x, y plane, measured from +x.
    const auto richtung = [&](double winkel) { return QPointF(std::cos(winkel), std::sin(winkel)); };
    const QPointF l = Bildpunkt(weit * richtung(a.Blickrichtung - a.Halbwinkel));
    const QPointF rr = Bildpunkt(weit * richtung(a.Blickrichtung + a.Halbwinkel));
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(255, 255, 255, 150));
    maler.drawPolygon(QPolygonF{kamera, l, rr});
    maler.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    maler.drawLine(kamera, l);
    maler.drawLine(kamera, rr);

    // Metres: a scale bar of a round length.
    const double meter = std::pow(10.0, std::floor(std::log10(std::max(r.width(), r.height()) / 4)));
    maler.setPen(QPen(Qt::black, 1));
    const QPointF s0(8, height() - 8.0);
    maler.drawLine(s0, s0 + QPointF(meter * k, 0));
    maler.drawText(s0 + QPointF(4, -4), QStringLiteral("%1 m").arg(meter));
    // Every place drawn here is where it stands at the picture's moment as the camera measures.
    maler.drawText(QPointF(8, 16), T("gemessen im System der Kamera", "measured in the camera's frame"));

    // Where the light left the portrait: the place the picture shows it at.
    const QPointF halb = a.Halbbreite;
    // Without Lichtabgang only the portrait's present place is drawn.
    if (a.Lichtabgang) {
        maler.setPen(QPen(QColor(30, 90, 200), 2, Qt::DotLine));
        maler.drawLine(Bildpunkt(*a.Lichtabgang), kamera);
        maler.setPen(QPen(QColor(30, 90, 200), 4, Qt::DashLine, Qt::FlatCap));
        maler.drawLine(Bildpunkt(*a.Lichtabgang - halb), Bildpunkt(*a.Lichtabgang + halb));
        maler.drawText(Bildpunkt(*a.Lichtabgang) + QPointF(-40, -10), T("Licht ging aus", "light left"));
    }
    // The portrait now.
    maler.setPen(QPen(QColor(30, 90, 200), 5, Qt::SolidLine, Qt::FlatCap));
    maler.drawLine(Bildpunkt(a.Portraitmitte - halb), Bildpunkt(a.Portraitmitte + halb));
    maler.setPen(Qt::black);
    maler.drawText(Bildpunkt(a.Portraitmitte) + QPointF(-40, 18), T("Portrait jetzt", "portrait now"));

    // The camera, and the velocity of whatever moves (a tenth of the view per 0.1 c).
    maler.setPen(Qt::black);
    maler.setBrush(Qt::black);
    maler.drawEllipse(kamera, 4, 4);
    // The arrow starts at the camera when the camera is the one moving, otherwise at the
    // portrait's centre.
    const QPointF start = a.KameraBewegt ? QPointF(0, 0) : a.Portraitmitte;
    // Arrow length in metres per unit of Geschwindigkeit: 0.4 of the range's larger side, so a
    // speed of 0.25 c draws an arrow a tenth of that side long.
    const double pfeil = 0.4 * std::max(r.width(), r.height());
    maler.setPen(QPen(QColor(200, 40, 40), 2));
    maler.setBrush(QColor(200, 40, 40));
    Pfeil(maler, Bildpunkt(start), Bildpunkt(start + pfeil * a.Geschwindigkeit));
    maler.drawText(Bildpunkt(start + pfeil * a.Geschwindigkeit) + QPointF(6, -6),
                   QStringLiteral("v = %1 c").arg(std::hypot(a.Geschwindigkeit.x(), a.Geschwindigkeit.y()), 0, 'f', 3));

    // The pinned pixel's ray: back from the aperture to where the light left, and
    // from there to the point it came from, where it stands now.
    if (probe_ && probe_->Ziel != lk::Strahlziel::KeinStrahl) {
        maler.setPen(QPen(QColor(230, 140, 0), 2));
        maler.setBrush(QColor(230, 140, 0));
        // Nothing hit: only the direction is known, drawn from the aperture against Kamerarichtung
        // until it leaves the widget.
        if (probe_->Ziel == lk::Strahlziel::Nichts) {
            const lk::geometrie::TVektor& n = probe_->Kamerarichtung;
            maler.drawLine(kamera, Bildpunkt(-weit * QPointF(n.X, n.Y)));
        } else {
            const QPointF ab = Bildpunkt(Boden(probe_->Abgangsort));
            const QPointF treff = Bildpunkt(Boden(probe_->Treffpunkt));
            maler.drawLine(kamera, ab);
            maler.drawEllipse(ab, 3, 3);
            maler.setPen(QPen(QColor(230, 140, 0), 1, Qt::DashLine));
            maler.drawLine(ab, treff);
            maler.drawEllipse(treff, 4, 4);
        }
    }
    // The focus frame shows that the arrow keys will move the portrait.
    if (hasFocus()) {
        maler.setPen(QPen(palette().color(QPalette::Highlight), 2));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TDraufsicht::mousePressEvent(QMouseEvent* ereignis)
{
    if (!ansicht_ || ereignis->button() != Qt::LeftButton)
        return;
    // Near the portrait's line: take hold of it.
    const lk::Draufsicht& a = *ansicht_;
    const QPointF p = ereignis->position();
    const QPointF l = Bildpunkt(a.Portraitmitte - a.Halbbreite);
    const QPointF r = Bildpunkt(a.Portraitmitte + a.Halbbreite);
    const QPointF d = r - l;
    const double laenge2 = QPointF::dotProduct(d, d);
    // Projects the click onto the portrait's segment, clamped to its ends. Example: l = (100, 50),
    // r = (100, 150), click (108, 90) gives t = 0.4 and nearest point (100, 90), 8 px away, within
    // Greifweite, so the grab takes.
    const double t = laenge2 > 0 ? std::clamp(QPointF::dotProduct(p - l, d) / laenge2, 0.0, 1.0) : 0.0;
    const QPointF naechster = l + t * d;
    if (std::hypot(p.x() - naechster.x(), p.y() - naechster.y()) > Greifweite)
        return;
    // Freezing the range first means griff_ and every later Bodenpunkt in this drag use the same
    // mapping.
    festerBereich_ = Bereich();
    // Keeps the grabbed spot under the pointer instead of snapping the centre to it.
    griff_ = Bodenpunkt(p) - a.Portraitmitte;
    setCursor(Qt::ClosedHandCursor);
}

void TDraufsicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Only after a press that caught the portrait; positions along the way go out with fertig
    // false.
    if (festerBereich_)
        emit PortraitGezogen(Bodenpunkt(ereignis->position()) - griff_, false);
}

void TDraufsicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (!festerBereich_)
        return;
    // Computed before the reset, since after it Bereich would be recomputed from ansicht_ and the
    // mapping could differ.
    const QPointF ort = Bodenpunkt(ereignis->position()) - griff_;
    festerBereich_.reset();
    unsetCursor();
    emit PortraitGezogen(ort, true);
}

void TDraufsicht::keyPressEvent(QKeyEvent* ereignis)
{
    if (!ansicht_)
        return QWidget::keyPressEvent(ereignis);
    const double schritt = ereignis->modifiers() & Qt::ShiftModifier ? 10 : 1;
    // On the screen −x is up and +y right.
    QPointF weg;
    switch (ereignis->key()) {
    case Qt::Key_Up: weg = {-schritt, 0}; break;
    case Qt::Key_Down: weg = {schritt, 0}; break;
    case Qt::Key_Left: weg = {0, -schritt}; break;
    case Qt::Key_Right: weg = {0, schritt}; break;
    // Other keys go to the base class, so focus movement and shortcuts keep working.
    default: return QWidget::keyPressEvent(ereignis);
    }
    // Each key press is a complete move, so fertig is true; the step is taken from the centre last
    // shown, so it builds on earlier steps only once Zeige has brought the moved view.
    emit PortraitGezogen(ansicht_->Portraitmitte + weg, true);
}
