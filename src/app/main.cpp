// Lorentzkamera: builds the application and the main window, and enters the message loop.

#include <QApplication>
#include <QScreen>
#include <memory>

#include "flow/Programm.h"
#include "flow/Programmstart.h"
#include "flow/Rechenschritt.h"
#include "shell/Grundfenster.h"

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    auto programm = std::make_unique<lk::Programm>();
    lk::Programmvorbereitung(*programm, QCoreApplication::applicationFilePath());

    TGrundfenster fenster(*programm);
    fenster.GrafikinBitmapClick();
    fenster.GrafikloeschenClick();
    lk::HakenEinsetzen(*programm, fenster);
    // Without a window manager nothing maximises: the screen's size stands in.
    fenster.setGeometry(fenster.screen()->availableGeometry());
    fenster.showMaximized();
    return anwendung.exec();
}
