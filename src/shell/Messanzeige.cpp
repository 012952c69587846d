/*
 * Builds the readout's measuring lines from the picture's time and a dragged line's results, in
 * the chosen language. Ns turns a light path into nanoseconds through lk::Nanosekunden with one
 * decimal, and Spanne prints a pair of them as a range. Each text is joined from parts, and a part
 * whose optional value is empty is left out.
 */
#include "Messanzeige.h"

#include <QStringList>

using lk::Text;

namespace {

QString Ns(double lichtweg) { return QString::number(lk::Nanosekunden(lichtweg), 'f', 1); }

QString Spanne(const std::pair<double, double>& p) { return QStringLiteral("%1–%2 ns").arg(Ns(p.first), Ns(p.second)); }

} // namespace

// Short: on a 1024 pixel screen the readout shares its width with two panels.
QString Zeittext(const lk::Bildzeit& zeit, lk::Sprache sprache)
{
    QStringList teile;
    if (zeit.SeitErstemBild)
        teile << Text(sprache, "t = %1 ns (Bild %2)", "t = %1 ns (frame %2)")
                     .arg(Ns(*zeit.SeitErstemBild))
                     .arg(zeit.Bild + 1);
    QStringList licht;
    if (zeit.Portraitlicht)
        licht << Text(sprache, "Portrait %1", "portrait %1").arg(Spanne(*zeit.Portraitlicht));
    if (zeit.Bodenlicht)
        licht << Text(sprache, "Boden %1", "floor %1").arg(Spanne(*zeit.Bodenlicht));
    // The light group appears only when at least one range is known; with no time and no light the
    // result is an empty string.
    if (!licht.isEmpty())
        teile << Text(sprache, "Licht unterwegs: %1", "light travelled: %1").arg(licht.join(QStringLiteral(", ")));
    return teile.join(QStringLiteral(", "));
}

QString Streckentext(const std::optional<lk::Streckenmessung>& messung, lk::Sprache sprache)
{
    if (!messung)
        return Text(sprache, "Ziehen misst Winkel und Abstand.", "Drag to measure angle and distance.");
    const lk::Streckenmessung& m = *messung;
    QString text =
        Text(sprache, "Strecke: %1° (Kamera)", "Line: %1° (camera)").arg(m.Kamerawinkel, 0, 'f', 3);
    // Each further value is appended only when known, all to three decimals.
    if (m.Ruhewinkel)
        text += Text(sprache, ", %1° (Ruhesystem)", ", %1° (rest frame)").arg(*m.Ruhewinkel, 0, 'f', 3);
    if (m.Abstand)
        text += Text(sprache, "; Treffpunkte %1 m auseinander", "; hit points %1 m apart").arg(*m.Abstand, 0, 'f', 3);
    if (m.Ruheabstand)
        text += Text(sprache, ", %1 m (Ruhesystem)", ", %1 m (rest frame)").arg(*m.Ruheabstand, 0, 'f', 3);
    return text;
}
