#include "Laufzustand.h"

#include <QDir>
#include <algorithm>

namespace lk {

QString ProgrammnameAus(const QString& programmpfad)
{
    // Qt hands out paths with '/', the platform may use its own separator.
    const qsizetype trenner =
        std::max(programmpfad.lastIndexOf(QLatin1Char('/')), programmpfad.lastIndexOf(QDir::separator()));
    const QString datei = programmpfad.mid(trenner + 1);
    // The extension is what follows the last full stop of the file name.
    const qsizetype punkt = datei.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? datei : datei.left(punkt);
}

void LaufBeginnen(Laufzustand& lauf, const QString& programmpfad)
{
    lauf.Programmname = ProgrammnameAus(programmpfad);
    lauf.Phasentext.clear();
    lauf.Informationstext.clear();
    lauf.Panel2Text.clear();
    lauf.Panel3Text.clear();
}

} // namespace lk
