#pragma once
// A field's gestures. The wheel turns a spin box, slider or list only while it
// has the focus, so scrolling the panel past it changes nothing; and the changes
// of one field that follow each other closely (the notches of one turn, a held
// arrow key) are one gesture, so one undo step.

#include <QElapsedTimer>
#include <QObject>

class QWidget;

class TFeldgeste : public QObject {
public:
    explicit TFeldgeste(QObject* parent) : QObject(parent) {}

    // The field takes the focus by click or Tab only, and the wheel only while it has it.
    void Bewachen(QWidget* feld);
    // Whether a change of feld now continues its change just before.
    bool Fortsetzung(const QObject* feld);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    const QObject* letztes_ = nullptr;
    QElapsedTimer uhr_;
};
