#pragma once
// What the explorer's parts (Erkunder*.cpp) share: where a change comes from,
// the preset speeds and drawing areas, and the explorer's settings.

#include <QSettings>
#include <QSize>

namespace lk::erkunder {

// Where a change comes from: steps of one source in one gesture merge.
enum Quelle { Regler = 1, Betafeld, Richtung, Bewegt, Rad, Bildregler, Draufsichtzug, Feld = 100 };

inline constexpr double Vorwahlen[] = {0, 0.3, 0.5, 0.9, 0.99, 0.999};

inline const QSize Bereichsvorwahl[] = {{800, 578}, {1280, 1024}, {1920, 1080}};

inline QSettings Einstellungen()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lorentzkamera"),
                     QStringLiteral("erkunder"));
}

} // namespace lk::erkunder
