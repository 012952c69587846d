#pragma once
// Presentation mode for a projector: the window fills the screen with nothing
// but the picture and the texts around it, the panels and menus put away and
// given back as they were when it ends.

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <functional>

class QMainWindow;
class QScreen;

class TVortrag : public QObject {
public:
    // schrift: sets the window's own texts large (true) or back (false).
    TVortrag(QMainWindow& fenster, std::function<void(bool gross)> schrift);

    void Umschalten(bool an);
    bool An() const { return an_; }

    // The type for a presentation on that screen, in pixels: 3 % of its height,
    // above the 2.5 % the back row of a classroom needs.
    static int Schrifthoehe(const QScreen* schirm);

private:
    QMainWindow& fenster_;
    std::function<void(bool)> schrift_;
    QByteArray anordnung_;  // the panels as they were
    QRect geometrie_;  // the window's place and size as they were
    Qt::WindowStates zustand_;
    bool an_ = false;
};
