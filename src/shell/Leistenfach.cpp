#include "Leistenfach.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>

TLeistenfach::TLeistenfach(QWidget* inhalt, const QString& leer, QWidget* parent) : QStackedWidget(parent)
{
    addWidget(inhalt);
    auto* gesicht = new QLabel(leer, this);
    gesicht->setAlignment(Qt::AlignCenter);
    gesicht->setEnabled(false);
    // The face takes whatever room the panel had and asks for none of its own.
    gesicht->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    addWidget(gesicht);
}

QAction* TLeistenfach::Schalter(QDockWidget& dock)
{
    auto* aktion = new QAction(dock.windowTitle(), &dock);
    aktion->setCheckable(true);
    aktion->setChecked(true);
    connect(aktion, &QAction::toggled, this, [this, &dock](bool an) { Zeigen(dock, an); });
    // A floating panel closed by its own button is put away as the key would.
    connect(&dock, &QDockWidget::visibilityChanged, aktion, [aktion, &dock](bool sichtbar) {
        if (dock.isFloating() && !sichtbar && !dock.isVisible())
            aktion->setChecked(false);
    });
    return aktion;
}

void TLeistenfach::Zeigen(QDockWidget& dock, bool an)
{
    setCurrentIndex(an ? 0 : 1);
    if (dock.isFloating())
        dock.setVisible(an);
    else
        dock.show();
}
