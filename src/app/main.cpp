// Lorentzkamera: answers --help and --version, or builds the application and the
// main window and enters the message loop.

#include <QApplication>
#include <QScreen>
#include <memory>

#include "Befehlszeile.h"
#include "flow/Programm.h"
#include "flow/Programmstart.h"
#include "flow/Rechenschritt.h"
#include "shell/Grundfenster.h"

namespace {

QStringList Argumente(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto status = lk::HilfeOderVersion(Argumente(argc, argv)))
        return *status;
    QApplication anwendung(argc, argv);
    if (const auto status = lk::FremdeArgumente(QCoreApplication::arguments()))
        return *status;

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
