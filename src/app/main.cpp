// Lorentzkamera: answers --help and --version, or builds the application and the
// main window (or, with --explore, the explorer) and enters the message loop.

#include <QApplication>
#include <QScreen>
#include <QUndoStack>
#include <memory>

#include "Befehlszeile.h"
#include "flow/Programm.h"
#include "flow/Programmstart.h"
#include "flow/Rechenschritt.h"
#include "shell/Erkunder.h"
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

    if (const auto szene = lk::ErkundenAufruf(QCoreApplication::arguments())) {
        // Alone, the explorer speaks the locale's language, Qt's dialogs too.
        const lk::Sprache sprache = lk::SpracheAusUmgebung();
        const auto qtTexte = lk::QtTexte(sprache);
        TErkunder erkunder(lk::Standardantworten(sprache), sprache);
        erkunder.show();
        if (!szene->isEmpty() && erkunder.SzeneOeffnen(*szene))
            erkunder.Schritte()->clear();
        return anwendung.exec();
    }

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
