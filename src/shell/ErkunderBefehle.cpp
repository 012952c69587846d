// The explorer's commands on files: scenes opened and saved, the recent ones,
// the picture saved and copied; and the dialogs they ask through.

#include "Erkunder.h"
#include "ErkunderTeile.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>

#include "errors/Fehler.h"
#include "kernel/Dateien.h"

namespace {

// The recent-scenes list in the settings is cut to this many paths each time a scene is opened.
constexpr int Zuletztzahl = 8;

} // namespace

using namespace lk::erkunder;

// Fills the callable members that the commands use to ask the user, instead of having them open Qt
// dialogs themselves. Each chooser returns the selected path, or an empty string when cancelled.
void TErkunder::ErzeugeDialoge()
{
    Warnung = [this](const QString& ueberschrift, const QString& text) {
        // The window title is the box's caption, the heading its main text and the detail its
        // informative text.
        QMessageBox box(QMessageBox::Warning, windowTitle(), ueberschrift, QMessageBox::Ok, this);
        box.setInformativeText(text);
        box.exec();
    };
    Rueckfrage = [this](const QString& frage) {
        // No is the default button, so the answer is yes only when Yes is pressed.
        return QMessageBox::question(this, windowTitle(), frage, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    // Replacing is asked by the window itself, so the dialogs do not ask too.
    const auto dialog = [this](QFileDialog::AcceptMode art, const QStringList& filter, const QString& endung,
                               const QString& vorschlag) {
        QFileDialog dialog(this);
        dialog.setAcceptMode(art);
        // Opening needs a file that exists; saving accepts a new name.
        dialog.setFileMode(art == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(filter);
        // A name typed without an extension gets this one, so "bild" becomes "bild.gif".
        dialog.setDefaultSuffix(endung);
        dialog.selectFile(vorschlag);
        // value(0) gives an empty string when nothing was selected.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    const QStringList szenen{T("Szenen (*.ini)", "Scenes (*.ini)"), T("Alle Dateien (*)", "All files (*)")};
    // The filter list and the shared lambda are captured by copy, so the choosers outlive this
    // method.
    Szenenwahl = [=](const QString& vorschlag) { return dialog(QFileDialog::AcceptOpen, szenen, "ini", vorschlag); };
    Szenenziel = [=](const QString& vorschlag) { return dialog(QFileDialog::AcceptSave, szenen, "ini", vorschlag); };
    Bildziel = [=, this](const QString& vorschlag) {
        return dialog(QFileDialog::AcceptSave, {T("GIF-Bilder (*.gif)", "GIF pictures (*.gif)"),
                                                T("PNG-Bilder (*.png)", "PNG pictures (*.png)")},
                      "gif", vorschlag);
    };
    Animationsziel = [=, this](const QString& vorschlag) {
        return dialog(QFileDialog::AcceptSave, {T("GIF-Animationen (*.gif)", "GIF animations (*.gif)")}, "gif",
                      vorschlag);
    };
    Flugziel = [=, this](const QString& vorschlag) {
        return dialog(QFileDialog::AcceptSave, {T("Flüge (*.flug)", "Flights (*.flug)")}, "flug", vorschlag);
    };
    const QStringList png{T("PNG-Bilder (*.png)", "PNG pictures (*.png)")};
    Ansichtziel = [=](const QString& vorschlag) { return dialog(QFileDialog::AcceptSave, png, "png", vorschlag); };
    Arbeitsblattziel = [=, this](const QString& vorschlag) {
        return dialog(QFileDialog::AcceptSave, {T("PDF-Dokumente (*.pdf)", "PDF documents (*.pdf)")}, "pdf",
                      vorschlag);
    };
    Diagrammziel = [=, this](const QString& vorschlag) {
        return dialog(QFileDialog::AcceptSave, {T("PNG-Bilder (*.png)", "PNG pictures (*.png)"),
                                                T("SVG-Zeichnungen (*.svg)", "SVG drawings (*.svg)")},
                      "png", vorschlag);
    };
}

bool TErkunder::SzeneOeffnen(const QString& datei)
{
    // Reading, parsing into answers and turning them into Angaben can all throw before the slider
    // or the model changes.
    try {
        // Read once: a pipe gives its bytes only once, and the texts belong to these values.
        const QString text = lk::TextAusBytes(lk::DateiinhaltLesen(datei));
        // A scene is whole: what it leaves out is the default, and the animation starts at its first frame.
        const lk::Szenenangaben neu = lk::AngabenAusAntworten(lk::ParameterAusText(text, datei, Sprachwahl()), Sprachwahl());
        {
            // The blocker keeps the slider's change signal from acting on the old scene; the frame
            // is reset silently before the model gets the new one.
            const QSignalBlocker stumm(bildRegler_);
            bildRegler_->setValue(0);
        }
        modell_->SzeneOeffnen(neu, lk::SzenenbeschreibungAusText(text, datei), T("Szene öffnen", "Open scene"));
    } catch (const lk::DateiFehler& fehler) {
        Warne(T("Die Szene kann nicht gelesen werden.", "The scene cannot be read."),
              QString::fromStdString(fehler.what()));
        return false;
    } catch (const lk::ParameterFehler& fehler) {
        Warne(T("Die Szene enthält eine ungültige Antwort.", "The scene holds an answer that is refused."),
              QString::fromStdString(fehler.what()));
        return false;
    }
    // The absolute path is used both for the recent list and for the window's file path, which the
    // open and save dialogs offer as their suggestion.
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    // A pipe (a shell's <(...)) cannot be opened again.
    if (QFileInfo(datei).isFile()) {
        // Removing the path before prepending it moves it to the front without duplicates:
        // reopening c in [a, b, c] gives [c, a, b], cut to Zuletztzahl.
        QSettings einstellungen = Einstellungen();
        QStringList liste = einstellungen.value(QStringLiteral("zuletzt")).toStringList();
        liste.removeAll(pfad);
        liste.prepend(pfad);
        einstellungen.setValue(QStringLiteral("zuletzt"), liste.mid(0, Zuletztzahl));
    }
    setWindowFilePath(pfad);
    SzenentextZeigen();
    return true;
}

// A pixel's place means another direction in another scene: the pin is released.
void TErkunder::SzeneWaehlen(const QString& datei)
{
    // The pin is released even when opening then fails.
    AnheftungLoesen();
    SzeneOeffnen(datei);
}

void TErkunder::SzeneOeffnenClick()
{
    const QString datei = Szenenwahl(windowFilePath());
    if (!datei.isEmpty())
        SzeneWaehlen(datei);
}

void TErkunder::ZuletztZeigen()
{
    // The menu is rebuilt from the settings on every call.
    zuletzt_->clear();
    const QStringList liste = Einstellungen().value(QStringLiteral("zuletzt")).toStringList();
    for (int i = 0; i < liste.size(); ++i) {
        const QString datei = liste[i];
        // "&1", "&2" … give each entry a keyboard accelerator; the tooltip shows the full path,
        // and each action captures its own path by value.
        QAction* aktion = zuletzt_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(datei).fileName()));
        aktion->setToolTip(datei);
        connect(aktion, &QAction::triggered, this, [this, datei] { SzeneWaehlen(datei); });
    }
    // An empty list leaves a disabled menu with a disabled "(none)" entry.
    zuletzt_->setEnabled(!liste.isEmpty());
    if (liste.isEmpty())
        zuletzt_->addAction(T("(keine)", "(none)"))->setEnabled(false);
}

// Asks before any of the files is replaced; true when none is there or yes.
bool TErkunder::Ersetzen(const QStringList& dateien)
{
    QStringList vorhanden;
    for (const QString& datei : dateien)
        if (QFileInfo::exists(datei))
            vorhanden << QFileInfo(datei).fileName();
    if (vorhanden.isEmpty())
        return true;
    // At most five names are listed: seven existing files give "a, b, c, d, e, …" with the count
    // 7.
    const QString liste = vorhanden.mid(0, 5).join(QStringLiteral(", ")) +
                          (vorhanden.size() > 5 ? QStringLiteral(", …") : QString());
    // %n is not a marker that arg fills, so the count is put in with replace before arg inserts
    // the names.
    return Rueckfrage(T("%n Datei(en) gibt es schon und würden ersetzt: %1. Ersetzen?",
                        "%n file(s) exist already and would be replaced: %1. Replace them?")
                          .replace(QStringLiteral("%n"), QString::number(vorhanden.size()))
                          .arg(liste));
}

void TErkunder::SzeneSpeichernClick()
{
    // The current scene's path is suggested, or a default name when there is none.
    const QString datei = Szenenziel(windowFilePath().isEmpty() ? T("szene.ini", "scene.ini") : windowFilePath());
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    QSaveFile ziel(datei);
    const QByteArray text = lk::Szenendatei(modell_->Angaben(), Sprachwahl()).toUtf8();
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(text) != text.size() || !ziel.commit()) {
        Warne(T("Die Szene kann nicht gespeichert werden.", "The scene cannot be saved."),
              datei + QStringLiteral(": ") + ziel.errorString());
        return;
    }
    // After saving, the window's path points to the new file; the recent list is not changed here.
    setWindowFilePath(QFileInfo(datei).absoluteFilePath());
    statusBar()->showMessage(T("Szene gespeichert: %1", "Scene saved: %1").arg(datei), 5000);
}

void TErkunder::BildSpeichernClick()
{
    // The file is chosen and replacement confirmed before the picture is computed; an invalid
    // picture ends with a warning carrying its own error text.
    const QString datei = Bildziel(T("bild.gif", "picture.gif"));
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    const lk::Erkundungsbild bild = ExaktesBild();
    if (!bild.Gueltig()) {
        Warne(T("Es gibt kein Bild zu speichern.", "There is no picture to save."), bild.Fehler);
        return;
    }
    try {
        // The extension check ignores case, so ".PNG" is written here too; every other name,
        // including the default ".gif", goes to BildSchreiben.
        if (datei.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
            QSaveFile ziel(datei);
            QImageWriter schreiber(&ziel, "png");
            // The file's error is preferred; when the file reports none, the writer's error text
            // is used.
            if (!ziel.open(QIODevice::WriteOnly) || !schreiber.write(bild.Bild) || !ziel.commit())
                throw lk::DateiFehler(datei.toStdString(),
                                      (ziel.error() != QFileDevice::NoError ? ziel.errorString()
                                                                            : schreiber.errorString())
                                          .toStdString());
        } else {
            lk::BildSchreiben(bild, datei);
        }
    } catch (const std::exception& fehler) {
        Warne(T("Das Bild kann nicht gespeichert werden.", "The picture cannot be saved."),
              QString::fromStdString(fehler.what()));
        return;
    }
    statusBar()->showMessage(T("Bild gespeichert: %1", "Picture saved: %1").arg(datei), 5000);
}

void TErkunder::BildKopierenClick()
{
    const lk::Erkundungsbild bild = ExaktesBild();
    // Without a valid picture the clipboard is left unchanged and no message is shown.
    if (bild.Gueltig())
        QGuiApplication::clipboard()->setImage(bild.Bild);
}

void TErkunder::Warne(const QString& ueberschrift, const QString& text)
{
    // Every warning goes through the Warnung member set up in ErzeugeDialoge.
    Warnung(ueberschrift, text);
}
