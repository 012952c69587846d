#include "Feldgeste.h"

#include <QEvent>
#include <QWidget>

namespace {

// Longer than the pause between the notches of one turn or the repeats of a held
// key, shorter than it takes to type a new value.
constexpr qint64 Gestenpause = 600;  // ms

} // namespace

void TFeldgeste::Bewachen(QWidget* feld)
{
    feld->setFocusPolicy(Qt::StrongFocus);
    feld->installEventFilter(this);
}

bool TFeldgeste::Fortsetzung(const QObject* feld)
{
    const bool weiter = feld == letztes_ && uhr_.isValid() && uhr_.elapsed() < Gestenpause;
    letztes_ = feld;
    uhr_.restart();
    return weiter;
}

bool TFeldgeste::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::Wheel || static_cast<QWidget*>(objekt)->hasFocus())
        return false;
    // Ignored and not delivered: the wheel event goes on to the parents, so the panel scrolls.
    ereignis->ignore();
    return true;
}
