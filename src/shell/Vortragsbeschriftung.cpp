#include "Vortragsbeschriftung.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "flow/Bildbeschriftung.h"

namespace {

// A label's line as a share of the shown picture's mean side (the square root of
// its area), so that a wide, low picture has labels as readable as a square one:
// about 28 pixels for a picture across a 1024×768 projector, read from the back row.
constexpr double Zeilenanteil = 0.05;

// From the picture's own pixels to the widget's coordinates, and on to the presentation's size.
struct Massstab {
    double Bild = 1;    // own pixels to widget coordinates
    double Schrift = 1; // the labels' enlargement beyond that, at least 1
};

Massstab MassstabVon(const lk::Bildbeschriftung& b, const QRectF& bildrechteck, int bildhoehe)
{
    Massstab m;
    m.Bild = bildrechteck.height() / std::max(bildhoehe, 1);
    const double eigen = QFontMetricsF(b.Schrift).height() * m.Bild;
    const double seite = std::sqrt(bildrechteck.width() * bildrechteck.height());
    m.Schrift = std::max(1.0, Zeilenanteil * seite / std::max(eigen, 1.0));
    return m;
}

} // namespace

QFont Vortragsschrift(const lk::Bildbeschriftung& b, const QRectF& bildrechteck, int bildhoehe)
{
    const Massstab m = MassstabVon(b, bildrechteck, bildhoehe);
    QFont schrift = b.Schrift;
    const double pixel = (b.Schrift.pixelSize() > 0 ? b.Schrift.pixelSize() : QFontInfo(b.Schrift).pixelSize());
    schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel * m.Bild * m.Schrift))));
    return schrift;
}

void VortragsbeschriftungMalen(QPainter& maler, const lk::Bildbeschriftung& b, const QRectF& bildrechteck,
                               int bildhoehe)
{
    if (b.Texte.empty())
        return;
    const Massstab m = MassstabVon(b, bildrechteck, bildhoehe);
    const double faktor = m.Bild * m.Schrift;
    const QFont schrift = Vortragsschrift(b, bildrechteck, bildhoehe);
    const QFontMetricsF mass(schrift);
    maler.save();
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    // Each text's lower left corner where the frame puts it, the distances grown with the type.
    for (const lk::Beschriftung& text : b.Texte) {
        const QPointF ecke = bildrechteck.topLeft() + QPointF(text.X, text.Y) * faktor;
        const QRectF feld(ecke - QPointF(0, mass.height()), QSizeF(mass.horizontalAdvance(text.Text), mass.height()));
        maler.fillRect(feld, Qt::black);
        maler.drawText(feld, Qt::AlignLeft | Qt::AlignVCenter, text.Text);
    }
    maler.restore();
}
