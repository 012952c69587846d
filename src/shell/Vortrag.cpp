#include "Vortrag.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

TVortrag::TVortrag(QMainWindow& fenster, std::function<void(bool gross)> schrift)
    : QObject(&fenster), fenster_(fenster), schrift_(std::move(schrift))
{
}

int TVortrag::Schrifthoehe(const QScreen* schirm)
{
    const int hoehe = schirm ? schirm->geometry().height() : 768;
    return std::max(20, static_cast<int>(std::ceil(0.03 * hoehe)));
}

void TVortrag::Umschalten(bool an)
{
    if (an == an_)
        return;
    an_ = an;
    if (an) {
        anordnung_ = fenster_.saveState();
        geometrie_ = fenster_.geometry();
        zustand_ = fenster_.windowState();
        for (QDockWidget* dock : fenster_.findChildren<QDockWidget*>())
            dock->hide();
        fenster_.menuBar()->hide();
        fenster_.statusBar()->hide();
        schrift_(true);
        // Without a window manager (a bare X server behind a projector) the
        // request for full screen goes unheard: the window covers the screen itself.
        if (const QScreen* schirm = fenster_.screen())
            fenster_.setGeometry(schirm->geometry());
        fenster_.showFullScreen();
        return;
    }
    schrift_(false);
    fenster_.menuBar()->show();
    fenster_.statusBar()->show();
    fenster_.setWindowState(zustand_);
    // A maximised window takes its size from the state; a normal one gets its place back.
    if (!(zustand_ & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        fenster_.setGeometry(geometrie_);
    fenster_.restoreState(anordnung_);
}
