#include "Laufzyklus.h"

#include <QScopeGuard>

namespace lk {

QString Fenstertitel(const Laufzustand& lauf)
{
    if (lauf.Phasentext.isEmpty())
        return lauf.Programmname;
    return lauf.Programmname + QStringLiteral(": ") + lauf.Phasentext;
}

void StartBefehl(Laufzustand& lauf)
{
    // Ticks from the prompts' nested message loops must not step while the start hook asks.
    lauf.SchrittFreigabe = false;
    const auto freigabe = qScopeGuard([&lauf] { lauf.SchrittFreigabe = true; });
    lauf.StartProzedur();
}

} // namespace lk
