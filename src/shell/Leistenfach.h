#pragma once
// A teaching aid's panel that is put away without giving its room to the
// picture: docked, it shows an empty face of the same size instead of closing,
// so the picture area keeps its size and the next click lands where aimed;
// floating, it is hidden like any window.

#include <QStackedWidget>

class QAction;
class QDockWidget;

class TLeistenfach : public QStackedWidget {
    Q_OBJECT

public:
    // inhalt: the panel; leer: what its empty face says.
    TLeistenfach(QWidget* inhalt, const QString& leer, QWidget* parent = nullptr);

    // The key's checkable action for dock, whose widget this is: it shows and puts away the panel.
    QAction* Schalter(QDockWidget& dock);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Zeigen(QDockWidget& dock, bool an);

    QAction* schalter_ = nullptr;
};
