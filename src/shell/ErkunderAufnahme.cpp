// The explorer's runs in time: a flight recorded and saved, and the animation
// rendered by the batch engine in the background.

#include "Erkunder.h"
#include "ErkunderTeile.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <QStatusBar>
#include <QThread>

#include "errors/Fehler.h"

using namespace lk::erkunder;

// Turning recording on only starts it in the model and shows the hint; turning it off ends it and,
// when steps were recorded, asks for a file and writes a one-line header followed by the flight's
// text.
void TErkunder::AufnahmeClick(bool an)
{
    if (an) {
        modell_->AufnahmeBeginnen();
        statusBar()->showMessage(T("Aufnahme läuft: Ziehen und Abspielen werden aufgenommen (F8 beendet).",
                                   "Recording: dragging and playing are recorded (F8 ends it)."));
        return;
    }
    modell_->AufnahmeBeenden();
    statusBar()->clearMessage();
    // A recording with no steps offers no dialog and writes no file.
    if (modell_->Aufnahme().Schritte.empty())
        return;
    // Flugziel gives an empty string when the dialog is cancelled, and Ersetzen gives false when
    // the user declines to replace the file; either way nothing is written.
    const QString datei = Flugziel(T("flug.flug", "flight.flug"));
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    // The header keeps the size of the drawing area, so an 800×600 area gives "--window 800x600".
    // It names only the file, not its folder.
    const QSize flaeche = Zeichenbereich();
    // The drawing area the flight was seen in, and how to draw it again.
    const QString text = QStringLiteral("# lorentzkamera-render --flight %1 --window %2x%3 --lang %4\n")
                             .arg(QFileInfo(datei).fileName())
                             .arg(flaeche.width())
                             .arg(flaeche.height())
                             .arg(Sprachwahl() == lk::Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de")) +
                         lk::FlugAlsText(modell_->Aufnahme());
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves any earlier file as it was.
    QSaveFile ziel(datei);
    const QByteArray bytes = text.toUtf8();
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(bytes) != bytes.size() || !ziel.commit()) {
        Warne(T("Der Flug kann nicht gespeichert werden.", "The flight cannot be saved."),
              datei + QStringLiteral(": ") + ziel.errorString());
        return;
    }
    statusBar()->showMessage(T("Flug gespeichert: %1", "Flight saved: %1").arg(datei), 5000);
}

void TErkunder::AnimationBerechnenClick()
{
    // Only one render runs at a time: the worker stays joinable until its finishing callback joins
    // it, and clicks before then are ignored.
    if (animationslauf_.joinable())
        return;
    const QString datei = Animationsziel(QStringLiteral("animation.gif"));
    if (datei.isEmpty())
        return;
    const QString verzeichnis = QFileInfo(datei).absolutePath();
    std::shared_ptr<lk::Animationsrechnung> rechnung;
    try {
        // Building the job can throw; the warning is shown before any file is checked and before
        // any thread starts.
        rechnung = std::make_shared<lk::Animationsrechnung>(lk::AntwortenAusAngaben(modell_->Angaben(), Sprachwahl()),
                                                           Zeichenbereich(), Sprachwahl(), verzeichnis, datei, 100);
    } catch (const std::exception& fehler) {
        Warne(T("Die Animation kann nicht berechnet werden.", "The animation cannot be rendered."),
              QString::fromStdString(fehler.what()));
        return;
    }
    // Every file the job will write is checked in one question before any rendering begins.
    if (!Ersetzen(rechnung->Dateien()))
        return;

    // The progress maximum is one less than the number of files, so a job with 11 files shows a
    // range of 0 to 10.
    const int gesamt = static_cast<int>(rechnung->Dateien().size()) - 1;
    fortschritt_ = new QProgressDialog(T("Animation wird berechnet …", "Rendering the animation …"),
                                       T("Abbrechen", "Cancel"), 0, gesamt, this);
    fortschritt_->setObjectName(QStringLiteral("Fortschritt"));
    // Non-modal, so the window stays usable while rendering; a minimum duration of 0 shows it at
    // once.
    fortschritt_->setWindowModality(Qt::NonModal);
    fortschritt_->setMinimumDuration(0);
    fortschritt_->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling only sets the halt flag; the worker stops on its own and reports back.
    connect(fortschritt_, &QProgressDialog::canceled, this, &TErkunder::AnimationAbbrechen);
    fortschritt_->show();
    animation_->setEnabled(false);
    // Cleared before the thread starts, so a cancel from an earlier run does not stop this one.
    animationHalt_ = false;
    // The shared_ptr copy keeps the job alive for as long as the worker thread uses it.
    animationslauf_ = std::thread([this, rechnung] {
        QString fehlertext;
        try {
            rechnung->Zeichnen(
                std::max(QThread::idealThreadCount(), 1),
                [this](int fertig, int) {
                    // Progress arrives on the worker thread; invoking with this as context runs
                    // the update in this object's thread. The dialog is checked because it may
                    // already have been closed and deleted.
                    QMetaObject::invokeMethod(this, [this, fertig] {
                        if (fortschritt_)
                            fortschritt_->setValue(fertig);
                    });
                },
                &animationHalt_);
        } catch (const std::exception& fehler) {
            // The error only becomes text here; the GUI thread decides below whether to show it.
            fehlertext = QString::fromStdString(fehler.what());
        }
        // The last thing the worker does is post this callback, so joining here waits only for the
        // thread to finish; joining clears joinable and lets the next render start.
        QMetaObject::invokeMethod(this, [this, fehlertext] {
            if (animationslauf_.joinable())
                animationslauf_.join();
            animation_->setEnabled(true);
            // Cancelling may end a wait for a pipe's reader with an error: it was still asked for.
            const bool abgebrochen = animationHalt_;
            // A cancelled run never counts as written, even when it ended without an error.
            const bool geschrieben = fehlertext.isEmpty() && !abgebrochen;
            // Closing the progress dialog would count as cancelling it.
            if (fortschritt_) {
                fortschritt_->disconnect(this);
                fortschritt_->close();
            }
            // After a cancel, an error is not shown as a warning; the status bar says the run was
            // cancelled instead.
            if (!fehlertext.isEmpty() && !abgebrochen)
                Warne(T("Die Animation kann nicht berechnet werden.", "The animation cannot be rendered."),
                      fehlertext);
            else
                statusBar()->showMessage(geschrieben ? T("Animation geschrieben.", "Animation written.")
                                                     : T("Animation abgebrochen.", "Animation cancelled."),
                                         5000);
            emit AnimationBeendet(geschrieben);
        });
    });
}

void TErkunder::AnimationAbbrechen()
{
    // Only sets the flag that Zeichnen receives by pointer; the finishing callback reports the
    // cancellation.
    animationHalt_ = true;
}
