// The explorer's commands for paper and spreadsheets: the whole view as one
// picture, the worksheet, and the probe's values as a table on the clipboard.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "Erkunder.h"
#include "Erkundungsfeld.h"
#include "Messanzeige.h"
#include "errors/Fehler.h"
#include "flow/Probenzeilen.h"

void TErkunder::ErzeugeArbeitsblattaktionen(QMenu* datei)
{
    // Three more file commands, each also a window shortcut through Aktion: the whole view, the
    // worksheet and the probe table.
    datei->addAction(Aktion(QStringLiteral("AnsichtSpeichern"),
                            T("Gesamtansicht speichern … (PNG)", "Save whole view … (PNG)"),
                            Qt::CTRL | Qt::SHIFT | Qt::Key_G, &TErkunder::AnsichtSpeichernClick));
    datei->addAction(Aktion(QStringLiteral("Arbeitsblatt"), T("Arbeitsblatt … (PDF)", "Worksheet … (PDF)"),
                            Qt::CTRL | Qt::Key_P, &TErkunder::ArbeitsblattClick));
    QAction* kopieren = Aktion(QStringLiteral("ProbeKopieren"), T("Strahlprobe kopieren (Tabelle)", "Copy probe (table)"),
                               Qt::CTRL | Qt::SHIFT | Qt::Key_T, &TErkunder::ProbeKopierenClick);
    kopieren->setToolTip(T("Die Werte des angehefteten Pixels, durch Tabulatoren getrennt, für eine Tabellenkalkulation.",
                           "The pinned pixel's values, separated by tabs, for a spreadsheet."));
    datei->addAction(kopieren);
}

// What is shown now, with the exact picture of the answers; an empty picture when there is none.
Gesamtansicht TErkunder::Ansicht()
{
    // ExaktesBild may work the frame out now, so building a view can block while it renders.
    const lk::Erkundungsbild bild = ExaktesBild();
    Gesamtansicht a;
    a.Sprachwahl = Sprachwahl();
    // Without a valid frame only the language is set, and callers find an empty picture.
    if (!bild.Gueltig())
        return a;
    a.Bild = bild.Bild;
    a.Pixel = feld_->Angeheftet();
    a.Oben = lk::DraufsichtVon(bild);
    // The probe is taken at the pinned pixel's centre: pixel (10, 4) is probed at (10.5, 4.5).
    // With no pin there is no probe.
    a.Probe = a.Pixel ? lk::Proben(bild, QPointF(*a.Pixel) + QPointF(0.5, 0.5)) : std::nullopt;
    a.Schwarzweiss = modell_->Werte().Schwarzweiss;
    a.Farbtabelle = bild.Farbtabelle;
    const lk::Szenenbeschreibung& szene = modell_->Szene();
    // Title and explanation are filled only when the scene has a title in the chosen language.
    if (!szene.Titel[Sprachwahl()].isEmpty()) {
        a.Titel = szene.Titel[Sprachwahl()];
        // The explanation holds for the scene as opened only.
        a.Erklaerung = !modell_->SzeneGeaendert()
                           ? szene.Erklaerung[Sprachwahl()]
                           : T("Geändert: die Erklärung galt der Szene, wie sie geöffnet wurde. ",
                               "Changed: the explanation was for the scene as opened. ") +
                                 szene.Erklaerung[Sprachwahl()];
    }
    // The readout without what the pointer shows, which paper cannot follow; the
    // travel times even if the window has not got them yet.
    lk::LaufzeitenErmitteln(bild);
    // section keeps only the readout's first line. Example: with no measured line the third part
    // is empty, and trimmed drops the newline left at the end.
    a.Messwerte = QStringList{messwerte_->text().section(u'\n', 0, 0), Zeittext(lk::ZeitVon(bild), Sprachwahl()),
                              Messfeld().Strecke() ? Messungstext() : QString()}
                      .join(u'\n')
                      .trimmed();
    // Side by side, the other picture's view for the same pin is added.
    a.Daneben = Danebenansicht(a.Pixel);
    return a;
}

void TErkunder::AnsichtSpeichernClick()
{
    // The file is chosen first, and Ersetzen must agree, before the view is built, since building
    // it may render an exact frame.
    const QString datei = Ansichtziel(T("ansicht.png", "view.png"));
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    const Gesamtansicht ansicht = Ansicht();
    // An empty picture gives a warning, with the error text the window shows as the reason.
    if (ansicht.Bild.isNull())
        return Warne(T("Es gibt kein Bild zu speichern.", "There is no picture to save."), fehler_->text());
    // A DateiFehler while writing becomes a warning. The status message appears, for five seconds,
    // only on success.
    try {
        AnsichtSpeichern(ansicht, datei);
    } catch (const lk::DateiFehler& fehler) {
        return Warne(T("Die Gesamtansicht kann nicht gespeichert werden.", "The whole view cannot be saved."),
                     QString::fromStdString(fehler.what()));
    }
    statusBar()->showMessage(T("Gesamtansicht gespeichert: %1", "Whole view saved: %1").arg(datei), 5000);
}

void TErkunder::ArbeitsblattClick()
{
    // The same path as the whole view, but the view is written as a PDF worksheet.
    const QString datei = Arbeitsblattziel(T("arbeitsblatt.pdf", "worksheet.pdf"));
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    const Gesamtansicht ansicht = Ansicht();
    if (ansicht.Bild.isNull())
        return Warne(T("Es gibt kein Bild für ein Arbeitsblatt.", "There is no picture for a worksheet."),
                     fehler_->text());
    try {
        ArbeitsblattSchreiben(ansicht, datei);
    } catch (const lk::DateiFehler& fehler) {
        return Warne(T("Das Arbeitsblatt kann nicht geschrieben werden.", "The worksheet cannot be written."),
                     QString::fromStdString(fehler.what()));
    }
    statusBar()->showMessage(T("Arbeitsblatt geschrieben: %1", "Worksheet written: %1").arg(datei), 5000);
}

void TErkunder::ProbeKopierenClick()
{
    const std::optional<QPoint>& pixel = feld_->Angeheftet();
    // Both the probe and the pin are needed; otherwise the status line tells how to pin a pixel.
    if (!probe_ || !pixel) {
        statusBar()->showMessage(T("Erst ein Pixel anheften (Klick ins Bild).", "Pin a pixel first (click the picture)."),
                                 5000);
        return;
    }
    QString tabelle = lk::ProbeAlsTabelle(lk::Probenzeilen(*probe_, *pixel, Sprachwahl()), Sprachwahl());
    // Side by side, each picture's table under its title.
    const std::optional<lk::Strahlprobe> daneben =
        Nebeneinander() ? lk::Proben(VergleichsBild(), QPointF(*pixel) + QPointF(0.5, 0.5)) : std::nullopt;
    if (daneben)
        tabelle = feldTitel_->text() + u'\n' + tabelle + u'\n' + vergleichTitel_->text() + u'\n' +
                  lk::ProbeAlsTabelle(lk::Probenzeilen(*daneben, *pixel, Sprachwahl()), Sprachwahl());
    QGuiApplication::clipboard()->setText(tabelle);
    statusBar()->showMessage(T("Strahlprobe als Tabelle kopiert.", "Probe copied as a table."), 5000);
}
