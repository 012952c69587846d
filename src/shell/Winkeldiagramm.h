#pragma once
// The plots: the Doppler factor D, λ received/λ sent, the brightness factor and
// the aberration angle against the viewing angle θ for the current speed, the
// relativistic curve beside the classical one, the pinned pixel marked on the
// curve of the picture shown. Drawn with QPainter, so the same drawing goes to
// the screen, a PNG and an SVG file.

#include <QWidget>
#include <optional>

#include "flow/Winkelkurven.h"
#include "kernel/Sprache.h"

class TWinkeldiagramm : public QWidget {
    Q_OBJECT

public:
    explicit TWinkeldiagramm(lk::Sprache sprache, QWidget* parent = nullptr);

    // lage.Relativistisch: the picture shown, whose curve carries the mark.
    void Zeige(const lk::Kurvenlage& lage, std::optional<double> markiert);
    const lk::Kurvenlage& Lage() const { return lage_; }
    // The pinned pixel's θ in degrees, if marked.
    std::optional<double> Markiert() const { return markiert_; }

    // The plots into a file: SVG for a name ending in .svg, else PNG. Throws DateiFehler.
    void Speichern(const QString& datei) const;

    QSize sizeHint() const override { return {640, 480}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString T(const char* deutsch, const char* englisch) const;
    void Zeichnen(QPainter& maler, const QRectF& flaeche) const;
    void Feld(QPainter& maler, const QRectF& flaeche, lk::Kurvengroesse groesse, const QString& titel) const;

    lk::Sprache sprache_;
    lk::Kurvenlage lage_;
    std::optional<double> markiert_;
};
