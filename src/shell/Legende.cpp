/*
 * Draws the legend widget: a colour bar between two side margins, ticks and labels above it, the
 * pinned pixel's arrows, and a wrapped description below. Zeige stores the mode, the colour table
 * and the probe, then asks for a repaint, and paintEvent works only from those three fields. Farbe
 * turns a colour number into a table entry, and Beschreibung builds the words in the language
 * given at construction. PfeilHinaus draws the arrow for light shifted out of sight, carrying it
 * past the bar into a margin.
 */
#include "Legende.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "flow/Probenzeilen.h"
#include "renderer/Doppler.h"

namespace {

constexpr double Kante = 28;      // pixels left and right of the bar: room for an arrow leaving it
constexpr double Balkenhoehe = 22;
// Top of the bar; tick labels sit at Balkenoben − 6, so this leaves room for one line of text
// above the bar.
constexpr double Balkenoben = 22;
// The ramp's bands of 64 numbers: grey up to white, then red, green, blue.
constexpr int Bandbreite = 64;

} // namespace

TLegende::TLegende(lk::Sprache sprache, QWidget* parent) : QWidget(parent), sprache_(sprache)
{
    setMinimumSize(300, 110);
    setToolTip(T("Farbig: die Wellenlängen 380–780 nm der Farbnummern in Falschfarben (grau 380–480 nm, rot "
                 "480–580 nm, grün 580–680 nm, blau 680–780 nm); unter dem Zeiger teilt der Doppler-Faktor D die "
                 "Wellenlänge (Pfeil), was aus 380–780 nm herausfällt, ist schwarz (Ultraviolett, Infrarot). "
                 "Schwarz-weiß: Grau mal Helligkeitsfaktor D², über Weiß hinaus rot, grün, blau (die farbigen "
                 "Ringe).\nAm Boden: das schwarze Feld liegt unter der Kamera, die weiße Linie quer über den Boden "
                 "dort, wo das Portrait im Augenblick des Bildes steht (bei einer Kamera, die sich entlang ihrer "
                 "Achse bewegt).",
                 "Colour: the wavelengths 380–780 nm of the colour numbers in false colours (grey 380–480 nm, red "
                 "480–580 nm, green 580–680 nm, blue 680–780 nm); under the pointer the Doppler factor D divides the "
                 "wavelength (arrow), and what leaves 380–780 nm is black (ultraviolet, infrared). Black and white: "
                 "grey times the brightness factor D², beyond white red, green, blue (the coloured rings).\nOn the "
                 "floor: the black patch lies under the camera, the white line across the floor where the portrait "
                 "stands at the moment of the picture (for a camera moving along its axis)."));
}

// The language is fixed at construction, so the tooltip and every later text use the same one.
QString TLegende::T(const char* deutsch, const char* englisch) const { return lk::Text(sprache_, deutsch, englisch); }

void TLegende::Zeige(bool schwarzweiss, const std::vector<std::uint8_t>& farbtabelle,
                     const std::optional<lk::Strahlprobe>& probe)
{
    schwarzweiss_ = schwarzweiss;
    // An empty table keeps the previous one, so a call without a frame's table still colours the
    // bar with the last palette.
    if (!farbtabelle.empty())
        farbtabelle_ = farbtabelle;
    probe_ = probe;
    // Only schedules a repaint; paintEvent reads the stored fields when it runs.
    update();
}

QColor TLegende::Farbe(int nummer) const
{
    // Numbers outside 0–255 are clamped, so 300 reads entry 255; each number has three bytes, so
    // number n needs a size of at least 3·(n+1), which is 768 for n = 255.
    const auto n = static_cast<std::size_t>(std::clamp(nummer, 0, 255));
    // A short or never-filled table gives black rather than reading past its end.
    if (farbtabelle_.size() < 3 * (n + 1))
        return Qt::black;
    return QColor(farbtabelle_[3 * n], farbtabelle_[3 * n + 1], farbtabelle_[3 * n + 2]);
}

QString TLegende::Beschreibung() const
{
    if (schwarzweiss_) {
        QString text = T("Grau: Helligkeit bis Weiß; heller als Weiß: ×1–2 rot, ×2–3 grün, ×3–4 blau. "
                         "Relativistisch ist der Helligkeitsfaktor D².",
                         "Grey: brightness up to white; brighter than white: ×1–2 red, ×2–3 green, ×3–4 blue. "
                         "Relativistically the brightness factor is D².");
        // The grey shown is Ausgesandt divided by 8, so an Ausgesandt of 200 prints as grey 25.0.
        if (probe_ && probe_->Helligkeitsfaktor)
            text += u'\n' + T("Hier: Faktor %1, Grau %2 wird Nummer %3.", "Here: factor %1, grey %2 becomes number %3.")
                                .arg(*probe_->Helligkeitsfaktor, 0, 'f', 3)
                                .arg(probe_->Ausgesandt / 8.0, 0, 'f', 1)
                                .arg(probe_->Farbe);
        return text;
    }
    QString text = T("Wellenlängen in Falschfarben: grau 380–480 nm, rot 480–580 nm, grün 580–680 nm, blau "
                     "680–780 nm; außerhalb schwarz.",
                     "Wavelengths in false colours: grey 380–480 nm, red 480–580 nm, green 580–680 nm, blue "
                     "680–780 nm; black outside.");
    // The line about the pointer needs all three values; if any is missing only the general text
    // is returned.
    if (probe_ && probe_->Dopplerfaktor && probe_->Ausgesandtwellenlaenge && probe_->Empfangswellenlaenge) {
        const double d = *probe_->Dopplerfaktor;
        const double nach = *probe_->Empfangswellenlaenge;
        const QString unsichtbar = lk::Unsichtbarname(lk::BereichVon(nach), sprache_);
        // An empty name adds no bracket.
        const QString ausserhalb = unsichtbar.isEmpty() ? QString() : T(" (%1: schwarz)", " (%1: black)").arg(unsichtbar);
        // The visible range sent is 380·D to 780·D: with D = 1.25 that reads 475–975 nm.
        text += u'\n' + T("Hier: D = %1, %2 nm → %3 nm%4. Sichtbar bleibt, was mit %5–%6 nm ausgesandt wird.",
                          "Here: D = %1, %2 nm → %3 nm%4. What is sent at %5–%6 nm stays visible.")
                            .arg(d, 0, 'f', 3)
                            .arg(*probe_->Ausgesandtwellenlaenge, 0, 'f', 0)
                            .arg(nach, 0, 'f', 0)
                            .arg(ausserhalb)
                            .arg(380 * d, 0, 'f', 0)
                            .arg(780 * d, 0, 'f', 0);
    }
    return text;
}

// Light shifted out of sight: the arrow runs past the end of the bar into the
// margin, which it names UV or IR.
void TLegende::PfeilHinaus(QPainter& maler, double von, double hoehe, bool ultraviolett) const
{
    // Ultraviolet goes to the left edge and infrared to the right, matching the bar's wavelength
    // axis, with the tip 4 px in from the widget's edge.
    const double ende = ultraviolett ? 4.0 : width() - 4.0;
    const double richtung = ultraviolett ? 1.0 : -1.0;  // from the tip back along the shaft
    maler.drawLine(QPointF(von, hoehe), QPointF(ende, hoehe));
    maler.drawPolygon(QPolygonF{{ende, hoehe}, {ende + richtung * 9, hoehe - 5}, {ende + richtung * 9, hoehe + 5}});
    // The label fills the margin's Kante width just below the bar, on the same side as the tip.
    const QRectF rand(ultraviolett ? 0.0 : width() - Kante, Balkenoben + Balkenhoehe + 1, Kante, 14);
    maler.drawText(rand, Qt::AlignCenter, ultraviolett ? T("UV", "UV") : T("IR", "IR"));
}

void TLegende::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    // Every repaint draws the whole widget, so the background is cleared first.
    maler.fillRect(rect(), palette().color(QPalette::Window));
    // The bar spans the width less both margins: at the minimum width of 300 that is 244 px; with
    // no room left only the background is drawn.
    const double breite = width() - 2 * Kante;
    if (breite <= 0)
        return;
    const QRectF balken(Kante, Balkenoben, breite, Balkenhoehe);
    maler.setPen(palette().color(QPalette::WindowText));
    // Where a value lies across the bar: a wavelength in colour, a colour number in black and white.
    const auto x = [&](double wert) {
        // In colour, 380 nm maps to the bar's left end and 780 nm to its right; in black and
        // white, 0–256 spans the bar, so number 128 lands in the middle.
        return schwarzweiss_ ? Kante + breite * wert / 256.0 : Kante + breite * (wert - 380.0) / 400.0;
    };
    // One 1‑px column per pixel, sampled at its centre: with breite 244, column 0 gives anteil ≈
    // 0.002, so 380.8 nm in colour or number 0 in black and white.
    for (int i = 0; i < static_cast<int>(breite); ++i) {
        const double anteil = (i + 0.5) / breite;
        const int nummer = schwarzweiss_ ? static_cast<int>(anteil * 256)
                                         : lk::WellenlaengeZuFarbe(380.0 + 400.0 * anteil);
        maler.fillRect(QRectF(Kante + i, Balkenoben, 1.0, Balkenhoehe), Farbe(nummer));
    }
    // No brush, so the frame only outlines the bar and does not cover its colours.
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(balken);

    // Ticks and their labels.
    if (schwarzweiss_) {
        const char* namen[] = {"×0–1", "×1–2", "×2–3", "×3–4"};
        // A tick at the start of each band: numbers 0, 64, 128 and 192.
        for (int band = 0; band < 4; ++band) {
            const double x0 = x(band * Bandbreite);
            maler.drawLine(QPointF(x0, Balkenoben - 4), QPointF(x0, Balkenoben));
            maler.drawText(QPointF(x0 + 3, Balkenoben - 6), QString::fromUtf8(namen[band]));
        }
    } else {
        // Ticks at 400, 500, 600 and 700 nm; the loop stops below 780, and each label starts 14 px
        // left of its tick.
        for (int nm = 400; nm < 780; nm += 100) {
            const double x0 = x(nm);
            maler.drawLine(QPointF(x0, Balkenoben - 4), QPointF(x0, Balkenoben));
            maler.drawText(QPointF(x0 - 14, Balkenoben - 6), QStringLiteral("%1 nm").arg(nm));
        }
    }

    // The pointer's pixel: from the colour it sent to the one it shows.
    const double unten = Balkenoben + Balkenhoehe;
    if (probe_) {
        std::optional<double> von, nach;
        // Both ends are on the 0–256 number scale: the grey sent and the number shown.
        if (schwarzweiss_ && probe_->Helligkeitsfaktor) {
            von = probe_->Ausgesandt / 8.0;
            nach = probe_->Farbe;
        } else if (!schwarzweiss_ && probe_->Ausgesandtwellenlaenge && probe_->Empfangswellenlaenge) {
            von = *probe_->Ausgesandtwellenlaenge;
            nach = *probe_->Empfangswellenlaenge;
            // What the shift keeps in sight: sent between 380·D and 780·D.
            const double d = *probe_->Dopplerfaktor;
            // Clamped to the bar, so a range reaching past 380–780 nm stops at its ends; it is
            // drawn 2 px thick, 4 px under the bar.
            const double a = std::clamp(x(380 * d), Kante, Kante + breite);
            const double b = std::clamp(x(780 * d), Kante, Kante + breite);
            maler.setPen(QPen(palette().color(QPalette::WindowText), 2));
            maler.drawLine(QPointF(a, unten + 4), QPointF(b, unten + 4));
        }
        if (von && nach) {
            // Both ends are clamped to the bar, so an out-of-range value points at the nearer end.
            const double xa = std::clamp(x(*von), Kante, Kante + breite);
            const double xb = std::clamp(x(*nach), Kante, Kante + breite);
            maler.setPen(QPen(Qt::black, 2));
            maler.setBrush(Qt::white);
            // White triangle above the bar, pointing down at the value sent.
            maler.drawPolygon(QPolygonF{{xa, Balkenoben}, {xa - 5, Balkenoben - 9}, {xa + 5, Balkenoben - 9}});
            maler.setBrush(Qt::black);
            const double mitte = Balkenoben + Balkenhoehe / 2;
            // In colour, a received wavelength out of sight gets the arrow into the margin instead
            // of a tip under the bar.
            if (!schwarzweiss_ && lk::BereichVon(*nach) != lk::Lichtbereich::Sichtbar)
                PfeilHinaus(maler, xa, mitte, lk::BereichVon(*nach) == lk::Lichtbereich::Ultraviolett);
            else {
                // Black triangle below the bar pointing up at the value shown, joined to the sent
                // value by a line across the bar's middle.
                maler.drawPolygon(QPolygonF{{xb, unten}, {xb - 5, unten + 9}, {xb + 5, unten + 9}});
                maler.drawLine(QPointF(xa, mitte), QPointF(xb, mitte));
            }
        }
    }
    maler.setPen(palette().color(QPalette::WindowText));
    // The description fills from 12 px under the bar to the bottom, wrapped to the bar's width.
    maler.drawText(QRectF(Kante, unten + 12, breite, height() - unten - 12), Qt::TextWordWrap, Beschreibung());
}
