// Lorentzkamera: builds the application, runs the start-up and enters the message loop.

#include <QApplication>
#include <QScreen>
#include <memory>

#include "flow/Programm.h"
#include "flow/Rechenschritt.h"
#include "renderer/Parametersatz.h"
#include "shell/Grundfenster.h"

namespace {

// The about text of the information box: its lines separated by " & ".
QString Informationstext()
{
    return QStringLiteral("Lorentzkamera & & What a camera sees at nearly the speed of light & "
                          "A teaching program by the Lorentzkamera developers");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    auto programm = std::make_unique<lk::Programm>();
    lk::KernInitialisieren(programm->Kern, programm->Lauf, QCoreApplication::applicationFilePath());
    programm->Lauf.Informationstext = Informationstext();
    lk::Standardwerte(programm->Parameter, programm->Lauf, programm->Portrait);

    TGrundfenster fenster(*programm);
    fenster.GrafikinBitmapClick();
    fenster.GrafikloeschenClick();
    lk::HakenEinsetzen(*programm, fenster);
    // Without a window manager nothing maximises: the screen's size stands in.
    fenster.setGeometry(fenster.screen()->availableGeometry());
    fenster.showMaximized();
    return anwendung.exec();
}
