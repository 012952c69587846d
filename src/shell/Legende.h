#pragma once
// The legend: how to read the picture's colours. In colour, the 380–780 nm
// scale the colour numbers stand for, with the colours the palette gives them,
// and where the Doppler factor under the pointer moves the pixel's colour (and
// which colours it moves out of sight). In black and white, the brightness scale:
// grey up to white, then the colours that brightness factors above one give
// (the rings around the direction of motion).

#include <QWidget>
#include <optional>
#include <vector>

#include "flow/Erkundung.h"
#include "kernel/Sprache.h"

class QPainter;

class TLegende : public QWidget {
    Q_OBJECT

public:
    explicit TLegende(lk::Sprache sprache, QWidget* parent = nullptr);

    // farbtabelle: the frame's colour table, red, green, blue for each number.
    void Zeige(bool schwarzweiss, const std::vector<std::uint8_t>& farbtabelle,
               const std::optional<lk::Strahlprobe>& probe);
    // The legend's words, as shown under the bar.
    QString Beschreibung() const;

    QSize sizeHint() const override { return {420, 120}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString T(const char* deutsch, const char* englisch) const;
    QColor Farbe(int nummer) const;
    void PfeilHinaus(QPainter& maler, double von, double hoehe, bool ultraviolett) const;

    lk::Sprache sprache_;
    bool schwarzweiss_ = false;
    std::vector<std::uint8_t> farbtabelle_;
    std::optional<lk::Strahlprobe> probe_;
};
