#include "Leistenfach.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QEvent>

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
    schalter_ = new QAction(dock.windowTitle(), &dock);
    schalter_->setCheckable(true);
    schalter_->setChecked(true);
    connect(schalter_, &QAction::toggled, this, [this, &dock](bool an) { Zeigen(dock, an); });
    // Floating, it closes like a window; docked, only the key puts it away, so that its room stays.
    const auto schliessbar = [&dock](bool schwebend) {
        dock.setFeatures(dock.features().setFlag(QDockWidget::DockWidgetClosable, schwebend));
    };
    schliessbar(dock.isFloating());
    connect(&dock, &QDockWidget::topLevelChanged, this, schliessbar);
    // A floating panel closed by its own button is put away as the key would; the
    // window hidden for a moment while it docks, floats or gets its button is not.
    dock.installEventFilter(this);
    return schalter_;
}

bool TLeistenfach::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Close && schalter_)
        schalter_->setChecked(false);
    return QStackedWidget::eventFilter(objekt, ereignis);
}

void TLeistenfach::Zeigen(QDockWidget& dock, bool an)
{
    setCurrentIndex(an ? 0 : 1);
    if (dock.isFloating())
        dock.setVisible(an);
    else
        dock.show();
}
