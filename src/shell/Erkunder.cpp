/*
 * Builds the explorer window and drives its frames. The constructor makes two frame planners, then
 * the actions, menus, picture area, panels and dialogs, and wires the model's change signals so
 * that each change asks for a new frame. Each request (Wuenschen) puts the model's values, the
 * drawing area and the side-by-side choice into a Bildwunsch. It goes to the main planner and,
 * side by side, to the comparison planner with the other rendering. The planners call back into
 * Anzeigen and VergleichAnzeigen, which show good frames and keep the last good one on error.
 * Exact frames update the margin rand_ and the exaktGezeigt_ flag that ExaktesBild relies on, and
 * start a delayed probe of the light's travel times on the thread pool.
 */
#include "Erkunder.h"
#include "ErkunderTeile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>

#include "Erkundungsfeld.h"
#include "Feldgeste.h"
#include "Vortrag.h"
#include "flow/Bildmessung.h"
#include "flow/Szenenbeschreibung.h"

namespace {

// How long an exact picture rests before its light's travel times are probed, in ms.
constexpr int Laufzeitenpause = 300;

} // namespace

using namespace lk::erkunder;

// The model is made from the dialogue's answers in the initializer, before anything else. The two
// planners come first in the body, each with a callback that hands its frames to this window, and
// both use the same thread count.
TErkunder::TErkunder(const lk::Antworten& antworten, lk::Sprache sprache, QWidget* parent, int threads)
    : QMainWindow(parent),
      modell_(new lk::Erkundermodell(lk::AngabenAusAntworten(antworten, sprache), sprache, this))
{
    setObjectName(QStringLiteral("Erkunder"));
    setWindowTitle(T("Lorentzkamera – Erkunden", "Lorentzkamera – Explore"));
    feldgeste_ = new TFeldgeste(this);
    planer_ = std::make_unique<lk::Bildplaner>(this, [this](const lk::Erkundungsbild& bild) { Anzeigen(bild); },
                                               threads);
    vergleichsplaner_ = std::make_unique<lk::Bildplaner>(
        this, [this](const lk::Erkundungsbild& bild) { VergleichAnzeigen(bild); }, threads);
    // The Erzeuge steps run in this order because later ones use what earlier ones make: the menus
    // add the actions made just before them.
    ErzeugeAktionen();
    ErzeugeMenues();
    ErzeugeBildflaeche();
    ErzeugeSeitenleiste();
    ErzeugeLehrmittel();
    ErzeugeDialoge();
    vortrag_ = new TVortrag(*this, [this](bool gross) { SchriftSetzen(gross); });
    // findChildren only sees what exists now, so this runs after the panels are built. A dock
    // created later would not receive the window's actions.
    KurzwahlenUeberall();
    // Never larger than the screen: a window beyond its edge hides the panel's controls.
    const QSize gewuenscht(1280, 900);
    // Example: on a 1366×768 screen the window opens at 1280×768. Without a screen the full
    // 1280×900 is used.
    resize(screen() ? gewuenscht.boundedTo(screen()->availableGeometry().size()) : gewuenscht);
    // Any value change goes through WerteGeaendert. A change of the frame index only moves the
    // frame slider and asks for a new frame.
    connect(modell_, &lk::Erkundermodell::Geaendert, this, &TErkunder::WerteGeaendert);
    connect(modell_, &lk::Erkundermodell::BildindexGeaendert, this, [this] {
        BildwahlZeigen();
        Wuenschen();
    });
    // The panel is filled and the first frame requested only once every widget and connection
    // exists.
    WerteZeigen();
    Wuenschen();
}

TErkunder::~TErkunder()
{
    // The animation thread is told to stop and is joined before any member goes, since destroying
    // a std::thread that is still joinable ends the program.
    AnimationAbbrechen();
    if (animationslauf_.joinable())
        animationslauf_.join();
    // No frame reaches the window from now on.
    planer_.reset();
    vergleichsplaner_.reset();
}

// --- Construction ------------------------------------------------------------

// The window's keys work wherever the focus is, in a floating panel too; only a
// number field being edited keeps its digits, as its own text.
void TErkunder::KurzwahlenUeberall()
{
    // Each dock gets every action the window holds at this moment, so their shortcuts fire while
    // the dock has focus.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        dock->addActions(actions());
}

QString TErkunder::T(const char* deutsch, const char* englisch) const
{
    // Picks the German or the English text by the model's language.
    return lk::Text(Sprachwahl(), deutsch, englisch);
}

QAction* TErkunder::Aktion(const QString& name, const QString& titel, const QKeySequence& kurzwahl,
                           void (TErkunder::*handler)())
{
    // Each action is parented to the window and added to it, so its shortcut works even where no
    // menu shows it. A null handler leaves the connection to the caller, as for the checkable
    // actions that use toggled.
    auto* aktion = new QAction(titel, this);
    aktion->setObjectName(name);
    aktion->setShortcut(kurzwahl);
    if (handler)
        connect(aktion, &QAction::triggered, this, handler);
    addAction(aktion);
    return aktion;
}

void TErkunder::ErzeugeAktionen()
{
    oeffnen_ = Aktion(QStringLiteral("SzeneOeffnen"), T("Szene öffnen …", "Open scene …"), QKeySequence::Open,
                      &TErkunder::SzeneOeffnenClick);
    speichern_ = Aktion(QStringLiteral("SzeneSpeichern"), T("Szene speichern …", "Save scene …"), QKeySequence::Save,
                        &TErkunder::SzeneSpeichernClick);
    bildSpeichern_ = Aktion(QStringLiteral("BildSpeichern"), T("Bild speichern …", "Save picture …"),
                            Qt::CTRL | Qt::SHIFT | Qt::Key_S, &TErkunder::BildSpeichernClick);
    kopieren_ = Aktion(QStringLiteral("BildKopieren"), T("Bild kopieren", "Copy picture"),
                       Qt::CTRL | Qt::SHIFT | Qt::Key_C,
                       &TErkunder::BildKopierenClick);
    animation_ = Aktion(QStringLiteral("AnimationBerechnen"), T("Animation berechnen …", "Render animation …"),
                        Qt::CTRL | Qt::SHIFT | Qt::Key_A, &TErkunder::AnimationBerechnenClick);
    schliessen_ = Aktion(QStringLiteral("Schliessen"), T("Schließen", "Close"), QKeySequence::Close,
                         nullptr);
    // Close goes through QWidget::close, and so through closeEvent below.
    connect(schliessen_, &QAction::triggered, this, &QWidget::close);

    rueckgaengig_ = Aktion(QStringLiteral("Rueckgaengig"), T("Rückgängig", "Undo"), QKeySequence::Undo, nullptr);
    // Undo and redo follow the model's stack. Their enabled state is driven by canUndoChanged and
    // canRedoChanged, which report changes only, so the starting state is set by hand.
    QUndoStack* schritte = Schritte();
    connect(rueckgaengig_, &QAction::triggered, schritte, &QUndoStack::undo);
    connect(schritte, &QUndoStack::canUndoChanged, rueckgaengig_, &QAction::setEnabled);
    rueckgaengig_->setEnabled(false);
    wiederholen_ = Aktion(QStringLiteral("Wiederholen"), T("Wiederholen", "Redo"), {}, nullptr);
    wiederholen_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(wiederholen_, &QAction::triggered, schritte, &QUndoStack::redo);
    connect(schritte, &QUndoStack::canRedoChanged, wiederholen_, &QAction::setEnabled);
    wiederholen_->setEnabled(false);
    vorgaben_ = Aktion(QStringLiteral("Vorgaben"), T("Vorgaben wiederherstellen", "Reset to defaults"),
                       Qt::CTRL | Qt::SHIFT | Qt::Key_R, &TErkunder::VorgabenClick);

    messwerteZeigen_ = Aktion(QStringLiteral("MesswerteZeigen"), T("Messwerte zeigen", "Show readout"), Qt::Key_F2,
                              nullptr);
    messwerteZeigen_->setCheckable(true);
    // The readout starts out shown.
    messwerteZeigen_->setChecked(true);

    nebeneinander_ = Aktion(QStringLiteral("Nebeneinander"), T("&Nebeneinander: klassisch und relativistisch",
                                                               "&Side by side: classical and relativistic"),
                            Qt::Key_F5, nullptr);
    nebeneinander_->setCheckable(true);
    nebeneinander_->setToolTip(T("Zeigt neben dem Bild das Bild derselben Antworten in der anderen Darstellung, "
                                 "beide exakt und mit demselben Portrait.",
                                 "Shows beside the picture the picture of the same answers rendered the other way, "
                                 "both exact and with the same portrait."));
    // The toggled handlers receive the new checked state as their argument.
    connect(nebeneinander_, &QAction::toggled, this, &TErkunder::NebeneinanderClick);
    aufnahme_ = Aktion(QStringLiteral("Aufnahme"), T("&Aufnahme", "&Record"), Qt::Key_F8, nullptr);
    aufnahme_->setCheckable(true);
    aufnahme_->setToolTip(T("Nimmt die Antworten mit ihren Zeiten als Flug auf, während Sie ziehen und abspielen; "
                            "beim Beenden wird der Flug gespeichert (lorentzkamera-render --flight).",
                            "Records the answers with their times as a flight while you drag and play; when it "
                            "ends the flight is saved (lorentzkamera-render --flight)."));
    connect(aufnahme_, &QAction::toggled, this, &TErkunder::AufnahmeClick);
    vortragAn_ = Aktion(QStringLiteral("Vortrag"), T("&Vortrag (Vollbild)", "&Presentation (full screen)"), Qt::Key_F11,
                        nullptr);
    vortragAn_->setCheckable(true);
    vortragAn_->setToolTip(T("Füllt den Bildschirm mit dem Bild, Titel und Messwerte in großer Schrift; Escape beendet.",
                             "Fills the screen with the picture, title and readout in large type; Escape leaves."));
    connect(vortragAn_, &QAction::toggled, this, &TErkunder::VortragClick);
    // Only while presenting: otherwise Escape releases the pinned pixel.
    vortragEnde_ = Aktion(QStringLiteral("VortragEnde"), T("Vortrag beenden", "Leave presentation"), Qt::Key_Escape,
                          nullptr);
    vortragEnde_->setEnabled(false);
    // Escape unchecks the presentation action, whose toggled signal then runs VortragClick(false).
    connect(vortragEnde_, &QAction::triggered, vortragAn_, [this] { vortragAn_->setChecked(false); });
}

void TErkunder::ErzeugeMenues()
{
    QMenu* datei = menuBar()->addMenu(T("&Datei", "&File"));
    datei->addAction(oeffnen_);
    zuletzt_ = datei->addMenu(T("&Zuletzt geöffnet", "Open &recent"));
    zuletzt_->setObjectName(QStringLiteral("Zuletzt"));
    // The recent menu is filled anew each time it is about to open.
    connect(zuletzt_, &QMenu::aboutToShow, this, &TErkunder::ZuletztZeigen);
    datei->addAction(speichern_);
    datei->addSeparator();
    datei->addActions({bildSpeichern_, kopieren_});
    ErzeugeArbeitsblattaktionen(datei);
    datei->addActions({animation_, aufnahme_});
    datei->addSeparator();
    datei->addAction(schliessen_);

    QMenu* bearbeiten = menuBar()->addMenu(T("&Bearbeiten", "&Edit"));
    bearbeiten->addActions({rueckgaengig_, wiederholen_});
    bearbeiten->addSeparator();
    bearbeiten->addAction(vorgaben_);

    QMenu* geschwindigkeit = menuBar()->addMenu(T("&Geschwindigkeit", "&Speed"));
    // One action per preset speed: stufe 0 gets key 0 and stufe 3 gets key 3, each calling
    // VorwahlClick with its index.
    for (int stufe = 0; stufe < static_cast<int>(std::size(Vorwahlen)); ++stufe) {
        auto* aktion = new QAction(QStringLiteral("β = %1").arg(Vorwahlen[stufe]), this);
        aktion->setObjectName(QStringLiteral("Vorwahl%1").arg(stufe));
        aktion->setShortcut(QKeySequence(Qt::Key_0 + stufe));
        connect(aktion, &QAction::triggered, this, [this, stufe] { VorwahlClick(stufe); });
        // Added to the window as well, so the digit works while the menu is closed.
        addAction(aktion);
        geschwindigkeit->addAction(aktion);
    }

    ansichtMenue_ = menuBar()->addMenu(T("&Ansicht", "&View"));
    ansichtMenue_->addAction(messwerteZeigen_);
    ansichtMenue_->addAction(nebeneinander_);
    ansichtMenue_->addAction(vortragAn_);

    QMenu* szenen = menuBar()->addMenu(T("S&zenen", "S&cenes"));
    szenen->setObjectName(QStringLiteral("Szenen"));
    szenen->setToolTipsVisible(true);
    ErzeugeSzenenmenue(szenen);
}

void TErkunder::ErzeugeSzenenmenue(QMenu* menue)
{
    const std::vector<lk::Szenenbeschreibung> szenen = lk::MitgelieferteSzenen();
    for (std::size_t i = 0; i < szenen.size(); ++i) {
        const lk::Szenenbeschreibung& szene = szenen[i];
        // A scene without a title in the chosen language is listed by its file's base name:
        // kugeln.lks shows as kugeln.
        const QString titel = szene.Titel[Sprachwahl()].isEmpty() ? QFileInfo(szene.Datei).baseName() : szene.Titel[Sprachwahl()];
        // &%1 numbers the entries from 1 and makes that digit their mnemonic.
        auto* aktion = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(titel), this);
        aktion->setObjectName(QStringLiteral("Szene%1").arg(i + 1));
        aktion->setToolTip(szene.Erklaerung[Sprachwahl()]);
        // Only the first nine scenes get a shortcut: i = 0 gets Ctrl+1 and i = 8 gets Ctrl+9.
        if (i < 9)
            aktion->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + static_cast<int>(i))));
        // The path is copied into the lambda, so it stays valid after the vector of scenes is
        // gone.
        const QString datei = szene.Datei;
        connect(aktion, &QAction::triggered, this, [this, datei] { SzeneWaehlen(datei); });
        addAction(aktion);
        menue->addAction(aktion);
    }
    // With no scenes the menu shows a disabled entry instead of being empty.
    if (szenen.empty())
        menue->addAction(T("(keine Szenen gefunden)", "(no scenes found)"))->setEnabled(false);
}

// --- Frames --------------------------------------------------------------------

QSize TErkunder::Zeichenbereich() const
{
    // Index 0 of the area choice means "fit to the window", and any other index n picks preset n −
    // 1. Before the choice box exists the index counts as 0. Example: a picture field of 900×600
    // with the starting margin 99×88 asks for 999×688, and a 50×50 field still asks for 200×200.
    const int wahl = bereichWahl_ ? bereichWahl_->currentIndex() : 0;
    if (wahl > 0)
        return Bereichsvorwahl[wahl - 1];
    // The picture fills the picture area one to one: the drawing area adds the
    // header above it and the margins around it.
    return (feld_->Geraetegroesse() + rand_).expandedTo(QSize(200, 200));
}

lk::Bildwunsch TErkunder::Wunsch() const
{
    // Everything the planners need goes into one value: the model's values and frame index, the
    // drawing area, the language, and whether both pictures share one portrait. A null
    // nebeneinander_ counts as off.
    lk::Bildwunsch wunsch;
    wunsch.Werte = modell_->Werte();
    wunsch.Zeichenbereich = Zeichenbereich();
    wunsch.Sprachwahl = Sprachwahl();
    wunsch.Bildindex = modell_->Bildindex();
    wunsch.GleichesPortrait = nebeneinander_ && nebeneinander_->isChecked();
    return wunsch;
}

void TErkunder::Wuenschen()
{
    // Returns before the picture field is built and after the destructor has released the
    // planners.
    if (!planer_ || !feld_)
        return;
    // Cleared at once: until an exact frame of this request arrives, ExaktesBild must not reuse
    // the one on screen.
    exaktGezeigt_ = false;
    const lk::Bildwunsch wunsch = Wunsch();
    planer_->Wuenschen(wunsch);
    // Side by side, the second planner gets the same request turned to the other rendering by
    // Vergleichswunsch, and the two headers name each side.
    if (wunsch.GleichesPortrait) {
        // The same values rendered the other way.
        const bool relativistisch = wunsch.Werte.Art == lk::Darstellung::Relativistisch;
        vergleichsplaner_->Wuenschen(Vergleichswunsch(wunsch));
        feldTitel_->setText(relativistisch ? T("relativistisch", "relativistic") : T("klassisch", "classical"));
        vergleichTitel_->setText(relativistisch ? T("klassisch", "classical") : T("relativistisch", "relativistic"));
    }
}

const lk::Erkundungsbild& TErkunder::VergleichsBild() const
{
    return vergleich_->Bild();
}

void TErkunder::VergleichAnzeigen(const lk::Erkundungsbild& bild)
{
    // An error is shown with the picture's own; the last good picture stays.
    if (bild.Fehler.isEmpty()) {
        vergleich_->Zeige(bild);
        ProbeZeigen();
    }
    // Emits 0 for an error, otherwise the frame's coarseness, so listeners can tell an exact frame
    // (1) from a coarse one.
    emit VergleichGezeigt(bild.Fehler.isEmpty() ? bild.Grobheit : 0);
}

// Probing every pixel for the light's travel times takes about as long as the
// frame: done on the pool once the picture has rested a moment, so that it never
// takes a core from the frames of a drag, and shown in the readout when ready.
void TErkunder::LaufzeitenNachreichen(const lk::Erkundungsbild& bild)
{
    // Only exact frames that carry a scene are probed.
    if (bild.Grobheit != 1 || !bild.Szene)
        return;
    lk::Erkundungsbild szenenbild;  // the frame's scene alone: its pixels stay here
    szenenbild.Szene = bild.Szene;
    szenenbild.Grobheit = bild.Grobheit;
    // The timer's context is the window, so it never fires after the window is gone. If the shown
    // frame has another scene by then, this one was superseded and nothing is probed.
    QTimer::singleShot(Laufzeitenpause, this, [this, szenenbild] {
        if (feld_->Bild().Szene != szenenbild.Szene)
            return;
        // The worker holds a QPointer rather than the window. It reports back through invokeMethod
        // on the application object, so the readout is refreshed on the GUI thread, and only if
        // the window still lives and still shows the probed scene.
        QThreadPool::globalInstance()->start([szenenbild, fenster = QPointer<TErkunder>(this)] {
            lk::LaufzeitenErmitteln(szenenbild);
            QMetaObject::invokeMethod(qApp, [fenster, szene = szenenbild.Szene] {
                if (fenster && fenster->feld_->Bild().Szene == szene)
                    fenster->MesswerteZeigen();
            });
        });
    });
}

void TErkunder::Anzeigen(const lk::Erkundungsbild& bild)
{
    // Errors count too: every call from the planner adds one.
    ++gezeigt_;
    if (!bild.Fehler.isEmpty()) {
        // The last good picture stays; the reason goes where the eye is, on the
        // status line too, as the spin boxes may show a value clamped to their range.
        fehler_->setText(bild.Fehler);
        // With no good picture yet the message says so. Otherwise it says the picture on screen
        // shows the last valid answers.
        statusBar()->showMessage(feld_->Bild().Bild.isNull()
                                     ? T("Kein Bild: %1", "No picture: %1").arg(bild.Fehler)
                                     : T("Das Bild zeigt die letzten gültigen Antworten: %1",
                                         "The picture shows the last valid answers: %1")
                                           .arg(bild.Fehler));
        emit BildGezeigt(0);
        return;
    }
    fehler_->clear();
    statusBar()->clearMessage();
    // Only an exact frame measures the margin: the drawing area it was asked for minus its
    // picture's size gives rand_, which Zeichenbereich adds to the field size next time. Example:
    // an area of 999×688 and a picture of 900×600 give 99×88.
    if (bild.Grobheit == 1) {
        rand_ = bild.Zeichenbereich - bild.Bildgroesse;
        exaktGezeigt_ = true;
    }
    // A picture of another size (the window resized, a presentation begun): the
    // pin keeps its place in the picture, the nearest to its direction.
    const QSize alt = feld_->Bild().Bildgroesse;
    // Example: a pin at (100, 50) in a 400×200 picture moves to (200, 100) in an 800×400 one, with
    // integer division rounding down. An empty old size is skipped, so nothing divides by zero.
    if (feld_->Angeheftet() && bild.Bildgroesse != alt && !alt.isEmpty()) {
        const QPoint p = *feld_->Angeheftet();
        feld_->Anheften(QPoint(p.x() * bild.Bildgroesse.width() / alt.width(),
                               p.y() * bild.Bildgroesse.height() / alt.height()));
    }
    feld_->Zeige(bild);
    LaufzeitenNachreichen(bild);
    // The frame slider is reset only when the number of frames changes.
    if (bild.Bildanzahl != bildanzahl_) {
        bildanzahl_ = bild.Bildanzahl;
        BildwahlZeigen();
    }
    MesswerteZeigen();
    ProbeZeigen();
    emit BildGezeigt(bild.Grobheit);
}

void TErkunder::BildwahlZeigen()
{
    {
        // The blocker keeps range and value changes from emitting signals, so setting them here
        // fires none of the slider's own handlers.
        const QSignalBlocker stumm(bildRegler_);
        bildRegler_->setRange(0, bildanzahl_ - 1);
        // The index is clamped to the last frame: index 5 with 3 frames shows "Frame 3 of 3".
        bildRegler_->setValue(std::min(modell_->Bildindex(), bildanzahl_ - 1));
    }
    bildText_->setText(T("Bild %1 von %2", "Frame %1 of %2").arg(bildRegler_->value() + 1).arg(bildanzahl_));
}

const lk::Erkundungsbild& TErkunder::GezeigtesBild() const
{
    return feld_->Bild();
}

// The exact frame of the answers as they are: the one shown, or one worked out now.
lk::Erkundungsbild TErkunder::ExaktesBild()
{
    // The shown frame is reused only when it is exact, of the answers as they are, and its Nummern
    // are not empty. Otherwise the frame is worked out here on the GUI thread, with the wait
    // cursor showing meanwhile.
    if (exaktGezeigt_ && feld_->Bild().Grobheit == 1 && !feld_->Bild().Nummern.empty())
        return feld_->Bild();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lk::Erkundung quelle;
    // A fresh Erkundung works out the current request on the global pool.
    lk::Erkundungsbild bild = quelle.Rechnen(Wunsch(), *QThreadPool::globalInstance());
    QApplication::restoreOverrideCursor();
    return bild;
}


void TErkunder::closeEvent(QCloseEvent* ereignis)
{
    // Playback and the animation run are stopped before the window closes; the destructor later
    // joins the thread.
    abspieluhr_->stop();
    AnimationAbbrechen();
    QMainWindow::closeEvent(ereignis);
}
