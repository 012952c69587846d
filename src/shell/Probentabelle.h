#pragma once
// The ray probe's table: the pinned pixel's values, and side by side the other
// picture's values for the same pixel in a column beside them. Its size does not
// follow its text, so pinning a pixel never pushes the picture aside; what does
// not fit scrolls.

#include <QScrollArea>

#include "flow/Probenzeilen.h"

class QLabel;

// A row's value with its unit, to as many places as a table shows.
QString Probenwerttext(const lk::Probenzeile& z);

// The probe's key values in one line: what was hit, D, the wavelength received
// and whether it is visible, the aberration and the light travel time.
QString Probenauszug(const QList<lk::Probenzeile>& zeilen);

class TProbentabelle : public QScrollArea {
    Q_OBJECT

public:
    explicit TProbentabelle(QWidget* parent = nullptr);

    // The rows of the pinned pixel; daneben, when not empty, the other picture's
    // rows, under the two titles.
    void Zeige(const QList<lk::Probenzeile>& zeilen, const QList<lk::Probenzeile>& daneben = {},
               const QString& titel = {}, const QString& titelDaneben = {});
    // What to do while no pixel is pinned.
    void Hinweis(const QString& text);

    QSize sizeHint() const override { return {300, 260}; }
    QSize minimumSizeHint() const override { return {160, 80}; }

private:
    QLabel* text_ = nullptr;
};
