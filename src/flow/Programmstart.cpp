/*
 * Readies a fresh Programm before any window exists: the drawing kernel, the run state from the
 * program path, the about text, then every answer's defaults.
 */
#include "Programmstart.h"

namespace lk {

QString Informationstext()
{
    return QStringLiteral("Lorentzkamera & & What a camera sees at nearly the speed of light & "
                          "A teaching program by the Lorentzkamera developers");
}

void Programmvorbereitung(Programm& p, const QString& programmpfad)
{
    KernInitialisieren(p.Kern);
    LaufBeginnen(p.Lauf, programmpfad);
    p.Lauf.Informationstext = Informationstext();
    Standardwerte(p.Parameter, p.Lauf, p.Portrait);
}

} // namespace lk
