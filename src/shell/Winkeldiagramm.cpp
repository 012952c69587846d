/*
 * Draws four plots of a quantity against the viewing angle θ from 0° to 180°: the Doppler factor,
 * the wavelength ratio, the brightness factor and the aberration. Each plot has a relativistic and
 * a classical curve, both computed by lk::Kurvenwert from copies of the stored Kurvenlage that
 * differ only in Relativistisch. Zeige stores the situation and the mark and asks for a repaint.
 * paintEvent and Speichern both go through Zeichnen, which lays out a header line and a 2×2 grid
 * and hands each cell to Feld. Feld samples the curves, picks an Achse from their range, draws the
 * ticks from Marken and maps each value through Achse::Anteil.
 */
#include "Winkeldiagramm.h"

#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

#include "errors/Fehler.h"

namespace {

// 361 samples over 180° gives a step of 0.5°: i = 1 gives θ = 0.5, and i = 360 gives 180.
constexpr int Stuetzstellen = 361;  // θ in half degrees: smooth even at 0.999 c ahead
constexpr QSize Dateigroesse{1200, 900};

// A y axis: logarithmic for factors, which range over decades at high speed;
// linear from 0 for angles.
struct Achse {
    bool Logarithmisch = true;
    double Unten = 0;
    double Oben = 1;

    // Gives 0 at Unten and 1 at Oben. On a log axis from 0.1 to 10, the value 1 gives (0 − (−1)) /
    // (1 − (−1)) = 0.5. The max with 1e-300 keeps log10 finite when a value is zero.
    double Anteil(double wert) const
    {
        if (!Logarithmisch)
            return (wert - Unten) / (Oben - Unten);
        return (std::log10(std::max(wert, 1e-300)) - std::log10(Unten)) / (std::log10(Oben) - std::log10(Unten));
    }
};

// For aberration the top is the next multiple of 10, at least 10: 47.3 gives 50. For factors, the
// smallest value 0.03 gives 0.01 and the largest 1.5 gives 10; because of the 0.5 and 2 limits the
// range always covers 0.1 to 10.
Achse AchseFuer(lk::Kurvengroesse groesse, double kleinst, double groesst)
{
    if (groesse == lk::Kurvengroesse::Aberration)
        return {false, 0.0, std::max(10.0, std::ceil(groesst / 10.0) * 10.0)};
    // Whole decades, at least one either side of 1 ... or of the values.
    return {true, std::pow(10.0, std::floor(std::log10(std::min(kleinst, 0.5)))),
            std::pow(10.0, std::ceil(std::log10(std::max(groesst, 2.0))))};
}

// The tick values of an axis: decades (with 2 and 5 between them when few), or every 30°.
std::vector<double> Marken(const Achse& a)
{
    std::vector<double> marken;
    if (!a.Logarithmisch) {
        // The step follows the top: 180 gives 30° ticks, 50 gives 10, 10 gives 5. The 1e-9 lets
        // the top itself be reached despite summing error.
        const double schritt = a.Oben > 90 ? 30.0 : a.Oben > 30 ? 10.0 : 5.0;
        for (double w = 0; w <= a.Oben + 1e-9; w += schritt)
            marken.push_back(w);
        return marken;
    }
    // fein holds for ranges of at most three decades. From 0.1 to 10 this gives 0.1, 0.2, 0.5, 1,
    // 2, 5 and 10. The 1.0001 tolerates drift from repeated multiplication by ten.
    const bool fein = a.Oben / a.Unten <= 1000.0;
    for (double dekade = a.Unten; dekade <= a.Oben * 1.0001; dekade *= 10.0)
        for (double faktor : {1.0, 2.0, 5.0})
            if ((faktor == 1.0 || fein) && dekade * faktor <= a.Oben * 1.0001)
                marken.push_back(dekade * faktor);
    return marken;
}

QString Zahltext(double wert)
{
    // Three significant digits keep the tick labels within the left margin reserved for "0.0001".
    return QString::number(wert, 'g', 3);
}

} // namespace

TWinkeldiagramm::TWinkeldiagramm(lk::Sprache sprache, QWidget* parent) : QWidget(parent), sprache_(sprache)
{
    setMinimumSize(360, 280);
    setToolTip(T("Gegen den Blickwinkel θ zur Bewegung (0° voraus, 180° hinten), für das β der Antworten: "
                 "durchgezogen relativistisch, gestrichelt klassisch; der Punkt ist das angeheftete Pixel.",
                 "Against the viewing angle θ to the motion (0° ahead, 180° behind), for the answers' β: solid "
                 "relativistic, dashed classical; the dot is the pinned pixel."));
}

QString TWinkeldiagramm::T(const char* deutsch, const char* englisch) const
{
    return lk::Text(sprache_, deutsch, englisch);
}

void TWinkeldiagramm::Zeige(const lk::Kurvenlage& lage, std::optional<double> markiert)
{
    lage_ = lage;
    markiert_ = markiert;
    // Only schedules a repaint; the drawing itself happens in paintEvent.
    update();
}

void TWinkeldiagramm::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    Zeichnen(maler, rect());
}

void TWinkeldiagramm::Zeichnen(QPainter& maler, const QRectF& flaeche) const
{
    maler.fillRect(flaeche, Qt::white);
    QFont schrift = maler.font();
    // The type scales with the area: 900 / 40 gives 22 px in a saved file, and widgets under 440
    // px high keep 11 px.
    schrift.setPixelSize(std::max(11, static_cast<int>(flaeche.height() / 40)));
    maler.setFont(schrift);
    const double zeile = maler.fontMetrics().height();
    maler.setPen(Qt::black);
    QString kopf =
        T("β = %1, %2 bewegt   —— relativistisch   – – klassisch", "β = %1, %2 moving   —— relativistic   – – classical")
            .arg(lage_.Beta, 0, 'g', 6)
            .arg(lage_.KameraBewegt ? T("Kamera", "camera") : T("Portrait", "portrait"));
    if (markiert_)
        kopf += T("   ● angeheftetes Pixel: θ = %1°", "   ● pinned pixel: θ = %1°").arg(*markiert_, 0, 'f', 1);
    maler.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), zeile * 1.3), Qt::AlignCenter, kopf);
    // Below the header strip of 1.3 lines, the area is halved both ways for the four plots.
    const QRectF rest = flaeche.adjusted(0, zeile * 1.3, 0, 0);
    const double b = rest.width() / 2, h = rest.height() / 2;
    Feld(maler, QRectF(rest.left(), rest.top(), b, h), lk::Kurvengroesse::Dopplerfaktor,
         T("Doppler-Faktor D = ν empf./ν ausg.", "Doppler factor D = ν received/ν sent"));
    Feld(maler, QRectF(rest.left() + b, rest.top(), b, h), lk::Kurvengroesse::Wellenlaengenverhaeltnis,
         T("λ empf./λ ausg. = 1/D", "λ received/λ sent = 1/D"));
    Feld(maler, QRectF(rest.left(), rest.top() + h, b, h), lk::Kurvengroesse::Helligkeitsfaktor,
         T("Helligkeitsfaktor (relativistisch D²)", "brightness factor (relativistic D²)"));
    Feld(maler, QRectF(rest.left() + b, rest.top() + h, b, h), lk::Kurvengroesse::Aberration,
         T("Aberrationswinkel θ′ − θ in Grad", "aberration angle θ′ − θ in degrees"));
}

// One plot: its title, axes with ticks, both curves and the mark.
void TWinkeldiagramm::Feld(QPainter& maler, const QRectF& flaeche, lk::Kurvengroesse groesse,
                           const QString& titel) const
{
    const double zeile = maler.fontMetrics().height();
    const double links = maler.fontMetrics().horizontalAdvance(QStringLiteral("0.0001")) + 8;
    // The top margin holds the title, and the bottom 2.2 lines hold the degree labels and the axis
    // caption.
    const QRectF feld = flaeche.adjusted(links, zeile * 1.4, -zeile * 1.5, -zeile * 2.2);
    // A cell too small for a frame draws nothing at all, not even its title.
    if (feld.width() < 20 || feld.height() < 20)
        return;

    std::vector<double> theta(Stuetzstellen);
    std::vector<double> relativ(Stuetzstellen), klassisch(Stuetzstellen);
    // Both copies keep β and which side moves, so the two curves differ only in the relativistic
    // treatment.
    lk::Kurvenlage r = lage_, k = lage_;
    r.Relativistisch = true;
    k.Relativistisch = false;
    for (int i = 0; i < Stuetzstellen; ++i) {
        theta[i] = 180.0 * i / (Stuetzstellen - 1);
        relativ[i] = lk::Kurvenwert(groesse, r, theta[i]);
        klassisch[i] = lk::Kurvenwert(groesse, k, theta[i]);
    }
    const auto [rmin, rmax] = std::minmax_element(relativ.begin(), relativ.end());
    const auto [kmin, kmax] = std::minmax_element(klassisch.begin(), klassisch.end());
    // One axis is taken from both curves together, so neither curve runs off the plot.
    const Achse achse = AchseFuer(groesse, std::min(*rmin, *kmin), std::max(*rmax, *kmax));
    const auto punkt = [&](double t, double wert) {
        // Values outside the axis are clamped to 5 % beyond the frame; the clip in kurve then
        // hides that overshoot.
        const double y = std::clamp(achse.Anteil(wert), -0.05, 1.05);
        return QPointF(feld.left() + feld.width() * t / 180.0, feld.bottom() - feld.height() * y);
    };

    maler.setPen(Qt::black);
    maler.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), zeile * 1.3), Qt::AlignCenter, titel);
    for (double wert : Marken(achse)) {
        const QPointF p = punkt(0, wert);
        maler.setPen(QColor(225, 225, 225));
        maler.drawLine(p, QPointF(feld.right(), p.y()));
        maler.setPen(Qt::black);
        maler.drawText(QRectF(flaeche.left(), p.y() - zeile / 2, links - 5, zeile), Qt::AlignRight | Qt::AlignVCenter,
                       Zahltext(wert));
    }
    for (int t = 0; t <= 180; t += 30) {
        // Anteil(Unten) is 0, so this point lies on the frame's bottom edge.
        const QPointF p = punkt(t, achse.Unten);
        maler.setPen(QColor(225, 225, 225));
        maler.drawLine(QPointF(p.x(), feld.top()), QPointF(p.x(), feld.bottom()));
        maler.setPen(Qt::black);
        maler.drawText(QRectF(p.x() - 30, feld.bottom() + 2, 60, zeile), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("%1°").arg(t));
    }
    maler.drawText(QRectF(feld.left(), feld.bottom() + zeile, feld.width(), zeile), Qt::AlignHCenter | Qt::AlignTop,
                   T("Blickwinkel θ zur Bewegung", "viewing angle θ to the motion"));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(feld);

    const auto kurve = [&](const std::vector<double>& werte, const QPen& stift) {
        QPainterPath weg(punkt(theta[0], werte[0]));
        for (int i = 1; i < Stuetzstellen; ++i)
            weg.lineTo(punkt(theta[i], werte[i]));
        maler.save();
        // The clip is widened by a pixel so that curve segments lying on the frame's edge are not
        // cut in half.
        maler.setClipRect(feld.adjusted(-1, -1, 1, 1));
        maler.setPen(stift);
        maler.drawPath(weg);
        maler.restore();
    };
    const QColor blau(20, 70, 200), orange(220, 110, 0);
    // The classical curve is drawn first, so the relativistic one lies on top where they coincide.
    kurve(klassisch, QPen(orange, 2, Qt::DashLine));
    kurve(relativ, QPen(blau, 2.5));

    if (markiert_) {
        // The mark uses lage_ unchanged, so it sits on the curve of the picture shown, and its
        // fill colour matches that curve.
        const double wert = lk::Kurvenwert(groesse, lage_, *markiert_);
        const QPointF p = punkt(*markiert_, wert);
        maler.setPen(QPen(Qt::black, 1, Qt::DotLine));
        maler.drawLine(QPointF(p.x(), feld.top()), QPointF(p.x(), feld.bottom()));
        maler.setPen(QPen(Qt::black, 1.5));
        maler.setBrush(lage_.Relativistisch ? blau : orange);
        maler.drawEllipse(p, 5, 5);
        // The label is kept at least a line above the frame's bottom, clear of the degree labels.
        maler.drawText(QRectF(p.x() + 7, std::min(p.y(), feld.bottom() - zeile) - zeile, 200, zeile),
                       Qt::AlignLeft | Qt::AlignBottom, Zahltext(wert));
    }
}

void TWinkeldiagramm::Speichern(const QString& datei) const
{
    // QSaveFile writes to a temporary file, and the target is replaced only by commit.
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly))
        throw lk::DateiFehler(datei.toStdString(), ziel.errorString().toStdString());
    const QRectF flaeche(QPointF(0, 0), QSizeF(Dateigroesse));
    bool geschrieben = true;
    // The file name's extension alone chooses the format, regardless of case.
    if (datei.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&ziel);
        svg.setSize(Dateigroesse);
        svg.setViewBox(flaeche);
        svg.setTitle(T("Lorentzkamera: Winkelabhängigkeit", "Lorentzkamera: angular dependence"));
        QPainter maler(&svg);
        Zeichnen(maler, flaeche);
    } else {
        QImage bild(Dateigroesse, QImage::Format_RGB32);
        {
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            Zeichnen(maler, flaeche);
        }
        geschrieben = QImageWriter(&ziel, "png").write(bild);
    }
    // On a failed write or commit, the target file is left as it was, and DateiFehler carries
    // QSaveFile's error text.
    if (!geschrieben || !ziel.commit())
        throw lk::DateiFehler(datei.toStdString(), ziel.errorString().toStdString());
}
