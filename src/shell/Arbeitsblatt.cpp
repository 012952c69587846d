/*
 * Exports the current view as one PNG image or as a one-page A4 PDF worksheet. Both outputs are
 * built from the same parts: the picture row with the pinned pixel ringed, a top view and a legend
 * drawn by hidden widgets grabbed as images, and the probe table painted straight onto the target.
 * AnsichtSpeichern and ArbeitsblattSchreiben write through QSaveFile, which replaces the file only
 * on commit. Any failed step throws lk::DateiFehler before commit, so the old file stays as it
 * was.
 */
#include "Arbeitsblatt.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "Draufsicht.h"
#include "Legende.h"
#include "Probentabelle.h"
#include "errors/Fehler.h"

using lk::Text;

namespace {

constexpr int Spalte = 420;  // the top view's and the table's width in the PNG
constexpr int Doppelspalte = 600;  // the table's side by side, with a column for each picture
constexpr int Abstand = 12;

// A panel drawn at a size of its own, not the window's: the widget is made for
// the picture only and never shown.
QImage Gezeichnet(QWidget& widget, QSize groesse)
{
    // The attribute lets grab() render the widget without it ever appearing on screen; resize sets
    // the size of the image grab returns.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(groesse);
    return widget.grab().toImage();
}

QImage Draufsichtbild(const Gesamtansicht& a, QSize groesse)
{
    TDraufsicht oben(a.Sprachwahl);
    oben.Zeige(a.Oben, a.Probe);
    return Gezeichnet(oben, groesse);
}

QImage Legendenbild(const Gesamtansicht& a, QSize groesse)
{
    TLegende legende(a.Sprachwahl);
    legende.Zeige(a.Schwarzweiss, a.Farbtabelle, a.Probe);
    return Gezeichnet(legende, groesse);
}

QList<lk::Probenzeile> Zeilen(const Gesamtansicht& a)
{
    // Without a probe or a pinned pixel the list is empty, and TabelleMalen then prints its "no
    // pixel pinned" line instead of rows.
    return a.Probe && a.Pixel ? lk::Probenzeilen(*a.Probe, *a.Pixel, a.Sprachwahl) : QList<lk::Probenzeile>{};
}

QList<lk::Probenzeile> Danebenzeilen(const Gesamtansicht& a)
{
    // The comparison column needs the other picture, its probe and the pinned pixel; if any is
    // missing the list is empty and the table keeps one value column.
    return a.Daneben && a.Daneben->Probe && a.Pixel ? lk::Probenzeilen(*a.Daneben->Probe, *a.Pixel, a.Sprachwahl)
                                                    : QList<lk::Probenzeile>{};
}

// The probe as columns: names, values, and side by side the other picture's
// values of the same keys, from oben down within breite; returns the height used.
int TabelleMalen(QPainter& maler, const Gesamtansicht& a, QPointF oben, double breite)
{
    const QFontMetricsF mass(maler.font());
    const double zeile = mass.lineSpacing();
    QFont fett = maler.font();
    fett.setBold(true);
    const QFont normal = maler.font();
    maler.setFont(fett);
    maler.drawText(QRectF(oben, QSizeF(breite, zeile)), Text(a.Sprachwahl, "Strahlprobe", "Ray probe"));
    maler.setFont(normal);
    double y = oben.y() + zeile * 1.3;
    const QList<lk::Probenzeile> zeilen = Zeilen(a);
    if (zeilen.isEmpty()) {
        const QRectF rest(oben.x(), y, breite, zeile * 3);
        maler.drawText(rest, Qt::TextWordWrap,
                       Text(a.Sprachwahl, "Kein Pixel angeheftet.", "No pixel pinned."));
        // Only one line of the three-line message box is counted: with zeile = 20 the heading gap
        // is 26, so the height returned is 46.
        return static_cast<int>(y + zeile - oben.y());
    }
    const QList<lk::Probenzeile> daneben = Danebenzeilen(a);
    const bool zwei = !daneben.isEmpty();
    // Names take 52 % alone or 34 % beside a comparison; with breite 600 and two columns that
    // gives 204 for names and 198 for each value column.
    const double namensbreite = breite * (zwei ? 0.34 : 0.52);
    const double wertbreite = (breite - namensbreite) / (zwei ? 2 : 1);
    const auto zelle = [&](int spalte, const QString& text) {
        // Each cell is 4 narrower than its column, so neighbouring texts keep a gap, and text too
        // long for it is cut with an ellipsis.
        const QRectF feld(oben.x() + namensbreite + spalte * wertbreite, y, wertbreite - 4, zeile);
        maler.drawText(feld, Qt::AlignLeft | Qt::AlignVCenter, mass.elidedText(text, Qt::ElideRight, feld.width()));
    };
    // With a comparison, a bold header row puts each picture's title above its column of values.
    if (zwei) {
        maler.setFont(fett);
        zelle(0, a.Daneben->Haupttitel);
        zelle(1, a.Daneben->Titel);
        maler.setFont(normal);
        y += zeile;
    }
    for (const lk::Probenzeile& z : zeilen) {
        maler.drawText(QRectF(oben.x(), y, namensbreite - 4, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                       mass.elidedText(z.Name, Qt::ElideRight, namensbreite - 4));
        zelle(0, Probenwerttext(z));
        if (zwei) {
            // The other picture's value of the same key; none where its light went elsewhere.
            const auto gleich = std::find_if(daneben.begin(), daneben.end(), [&](const lk::Probenzeile& d) {
                // Rows are matched by their key, not by position, because the other picture's
                // probe can list different rows.
                return qstrcmp(d.Schluessel, z.Schluessel) == 0;
            });
            zelle(1, gleich != daneben.end() ? Probenwerttext(*gleich) : QStringLiteral("–"));
        }
        y += zeile;
    }
    // The height covers the heading gap, the optional header row and one line per row, so callers
    // can place what follows.
    return static_cast<int>(y - oben.y());
}

// The picture with the pinned pixel ringed, so a sheet says which the probe is.
QImage Markiert(const QImage& bild, const std::optional<QPoint>& pixel)
{
    // The picture is converted to RGB32, a format a QPainter can draw on, and is returned as a
    // copy even when no pixel is pinned.
    QImage markiert = bild.convertToFormat(QImage::Format_RGB32);
    if (!pixel)
        return markiert;
    QPainter maler(&markiert);
    maler.setRenderHint(QPainter::Antialiasing);
    // The +0.5 centres the ring on the middle of the pixel: pixel (10, 4) gets a ring of radius 7
    // around (10.5, 4.5). A wide black ring is drawn under a narrow yellow one, so it shows on
    // both light and dark pictures.
    const QPointF mitte = QPointF(*pixel) + QPointF(0.5, 0.5);
    for (const auto& [farbe, breite] : {std::pair{QColor(Qt::black), 3.0}, std::pair{QColor(255, 200, 0), 1.5}}) {
        maler.setPen(QPen(farbe, breite));
        maler.drawEllipse(mitte, 7.0, 7.0);
    }
    return markiert;
}

// The picture marked; side by side both, each under its title, one pixel to a pixel.
QImage Bilderreihe(const Gesamtansicht& a)
{
    const QImage bild = Markiert(a.Bild, a.Pixel);
    if (!a.Daneben)
        return bild;
    const QImage daneben = Markiert(a.Daneben->Bild, a.Pixel);
    QFont schrift;
    schrift.setPixelSize(14);
    schrift.setBold(true);
    const int titel = QFontMetrics(schrift).lineSpacing() + 4;
    // The row is as wide as both pictures plus the gap, and as high as the title plus the taller
    // picture. The white fill covers the space left under the shorter picture.
    QImage reihe(bild.width() + Abstand + daneben.width(), titel + std::max(bild.height(), daneben.height()),
                 QImage::Format_RGB32);
    reihe.fill(Qt::white);
    QPainter maler(&reihe);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QRect(0, 0, bild.width(), titel), Qt::AlignCenter, a.Daneben->Haupttitel);
    maler.drawText(QRect(bild.width() + Abstand, 0, daneben.width(), titel), Qt::AlignCenter, a.Daneben->Titel);
    maler.drawImage(0, titel, bild);
    maler.drawImage(bild.width() + Abstand, titel, daneben);
    return reihe;
}

// The sheet's type of that size. Unshaped, so that "fi" and "fl" stay two letters
// each: set as ligatures they cannot be found or copied from the PDF.
QFont Blattschrift(double punkte, bool fett = false)
{
    QFont schrift;
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    return schrift;
}

void DateiFehler(const QString& datei, const QString& grund)
{
    throw lk::DateiFehler(datei.toStdString(), grund.toStdString());
}

} // namespace

QImage AnsichtMalen(const Gesamtansicht& a)
{
    const QImage bild = Bilderreihe(a);
    QFont schrift;
    schrift.setPixelSize(14);
    const QFontMetrics mass(schrift);
    // The right-hand column widens when the table has to hold a second value column.
    const int spalte = a.Daneben ? Doppelspalte : Spalte;
    const int textbreite = bild.width() + Abstand + spalte;
    const QString oberhalb = a.Titel.isEmpty() ? a.Messwerte : a.Titel + u'\n' + a.Messwerte;
    // The tall rectangle only measures how high the wrapped title and readings will be.
    const QRect textfeld = mass.boundingRect(QRect(0, 0, textbreite, 10000), Qt::TextWordWrap, oberhalb);
    const QImage oben = Draufsichtbild(a, QSize(spalte, 320));
    const QImage legende = Legendenbild(a, QSize(bild.width(), 120));
    // The table's room is fixed at 24 lines, since the image size must be known before
    // TabelleMalen draws.
    const int tabellenhoehe = 24 * mass.lineSpacing();
    const int links = bild.height() + Abstand + legende.height();
    const int rechts = oben.height() + Abstand + tabellenhoehe;
    // The image height is the text, three gaps (above, between and below) and the taller of the
    // left stack (picture and legend) and the right stack (top view and table).
    QImage ganz(textbreite + 2 * Abstand, textfeld.height() + 3 * Abstand + std::max(links, rechts),
                QImage::Format_RGB32);
    ganz.fill(Qt::white);
    QPainter maler(&ganz);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QRect(Abstand, Abstand, textbreite, textfeld.height()), Qt::TextWordWrap, oberhalb);
    const int y = textfeld.height() + 2 * Abstand;
    maler.drawImage(Abstand, y, bild);
    maler.drawImage(Abstand, y + bild.height() + Abstand, legende);
    const int x = Abstand + bild.width() + Abstand;
    maler.drawImage(x, y, oben);
    TabelleMalen(maler, a, QPointF(x, y + oben.height() + Abstand), spalte);
    return ganz;
}

void AnsichtSpeichern(const Gesamtansicht& ansicht, const QString& datei)
{
    // If open, write or commit fails, DateiFehler throws before commit, and the QSaveFile discards
    // what was written, so the existing file is left as it was.
    QSaveFile ziel(datei);
    QImageWriter schreiber(&ziel, "png");
    if (!ziel.open(QIODevice::WriteOnly))
        DateiFehler(datei, ziel.errorString());
    if (!schreiber.write(AnsichtMalen(ansicht)))
        DateiFehler(datei, schreiber.errorString());
    if (!ziel.commit())
        DateiFehler(datei, ziel.errorString());
}

void ArbeitsblattSchreiben(const Gesamtansicht& a, const QString& datei)
{
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly))
        DateiFehler(datei, ziel.errorString());
    {
        QPdfWriter pdf(&ziel);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(150);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(a.Titel.isEmpty() ? Text(a.Sprachwahl, "Arbeitsblatt", "Worksheet") : a.Titel);
        pdf.setCreator(QStringLiteral("Lorentzkamera"));
        QPainter maler(&pdf);
        if (!maler.isActive())
            DateiFehler(datei, Text(a.Sprachwahl, "PDF kann nicht angelegt werden", "cannot start the PDF"));
        const QRect seite = maler.viewport();  // the printable area, in the writer's dots
        const double b = seite.width();
        // At 150 dots per inch one point is 150 / 72 ≈ 2.08 dots; all spacing below is given in
        // points times this.
        const double punkt = 150.0 / 72.0;  // dots per typographic point
        const QFont titel = Blattschrift(16, true);
        const QFont text = Blattschrift(10);
        double y = 0;

        maler.setFont(titel);
        const QString ueberschrift =
            a.Titel.isEmpty() ? Text(a.Sprachwahl, "Lorentzkamera – Arbeitsblatt", "Lorentzkamera – worksheet") : a.Titel;
        // The measuring rectangle is tall enough for a wrapped title; its bottom sets where the
        // next paragraph starts.
        QRectF feld = maler.boundingRect(QRectF(0, y, b, 1000), Qt::TextWordWrap, ueberschrift);
        maler.drawText(feld, Qt::TextWordWrap, ueberschrift);
        y = feld.bottom() + 6 * punkt;
        maler.setFont(text);
        for (const QString& absatz : {a.Erklaerung, a.Messwerte}) {
            if (absatz.isEmpty())
                continue;
            feld = maler.boundingRect(QRectF(0, y, b, 2000), Qt::TextWordWrap, absatz);
            maler.drawText(feld, Qt::TextWordWrap, absatz);
            y = feld.bottom() + 6 * punkt;
        }

        // The picture and the top view side by side, the probe's table under them across the page.
        const QImage bild = Bilderreihe(a);
        const double luecke = 8 * punkt;
        // At most 30 % of the page high, so the answers keep their room below.
        const double seitenverhaeltnis = static_cast<double>(bild.height()) / std::max(bild.width(), 1);
        // The width is the smaller of 62 % of the page width less the gap and the width that keeps
        // the height at 30 % of the page. For example, b = 1000 gives about 610; a page 1600 high
        // and a 4:3 picture give 480 / 0.75 = 640; so 610 is used.
        const double bildbreite = std::min((b - luecke) * 0.62, seite.height() * 0.3 / seitenverhaeltnis);
        const QRectF bildfeld(0, y, bildbreite, bildbreite * seitenverhaeltnis);
        maler.drawImage(bildfeld, bild);
        const QImage oben = Draufsichtbild(a, QSize(400, 340));
        const double obenbreite = b - bildbreite - luecke;
        // The top view fills the remaining width, and its height follows the grabbed image's
        // aspect ratio.
        const QRectF obenfeld(bildbreite + luecke, y, obenbreite, obenbreite * oben.height() / oben.width());
        maler.drawImage(obenfeld, oben);
        y = std::max(bildfeld.bottom(), obenfeld.bottom()) + luecke;
        maler.setFont(Blattschrift(9));
        // TabelleMalen returns the height it used, so the answers heading starts 10 points below
        // the table.
        y += TabelleMalen(maler, a, QPointF(0, y), b) + 10 * punkt;

        // Ruled lines for the answers, down to the foot of the page.
        maler.setFont(titel);
        const QString antworten = Text(a.Sprachwahl, "Antworten", "Answers");
        maler.drawText(QRectF(0, y, b, 24 * punkt), Qt::AlignLeft | Qt::AlignVCenter, antworten);
        y += 30 * punkt;
        maler.setPen(QPen(QColor(150, 150, 150), punkt * 0.6));
        // Lines are drawn 22 points apart until 4 points above the foot of the printable area; if
        // the table already reaches that far, no lines are drawn.
        for (; y < seite.height() - 4 * punkt; y += 22 * punkt)
            maler.drawLine(QPointF(0, y), QPointF(b, y));
    }
    if (!ziel.commit())
        DateiFehler(datei, ziel.errorString());
}
