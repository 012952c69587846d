/*
 * The program's main window: it owns two drawing surfaces (Fensterflaeche, shown by Klient, and
 * Grafikbitmap, shown by GrafikBMP over it), a status bar, the menu actions, and a 1 ms timer that
 * calls the program's step hook. Every action, signal, key and tick runs inside Geschuetzt, which
 * ends each failure in one message box and then repaints only the changed rectangle of the surface
 * in view. The constructor's order matters: actions exist before the menus take them, Klient
 * before the status bar and overlays made its children, and Panel1 and Information before OnCreate
 * uses them. MeldungOffen, set while a box waits, is what OnTimer reads to hold back the step
 * hook.
 */
#include "Grundfenster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include "Bildanzeige.h"
#include "EingabeDialog.h"
#include "Erkunder.h"
#include "Tastencode.h"
#include "flow/Animationsspeicher.h"
#include "flow/Laufzyklus.h"
#include "errors/Fehler.h"

namespace {

// Panel1's height; Grafikhoehe subtracts it, so the program's drawing area ends where the status
// bar begins.
constexpr int Statusleistenhoehe = 22;
constexpr int Panelrand = 2;  // Panel2 and Panel3 stand inside Panel1's bevel
// Inside the bar, 2 + 18 + 2 = 22 pixels: the two panels fill Panel1's height exactly within its
// border.
constexpr int Panelhoehe = 18;

// A pixel size rather than a point size keeps the 16-pixel text inside the 18-pixel panel at any
// font scaling.
QFont Panelschrift()
{
    QFont schrift(QStringLiteral("Times New Roman"));
    schrift.setPixelSize(16);
    return schrift;
}

// A sunken, framed label whose text colour comes from its palette's WindowText; the parent owns it
// and deletes it.
QLabel* Panel(const char* name, const QColor& farbe, QWidget* parent)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFont(Panelschrift());
    QPalette farben = panel->palette();
    farben.setColor(QPalette::WindowText, farbe);
    panel->setPalette(farben);
    return panel;
}

// Text is only set when it differs: an unchanged panel costs no repaint.
void SetzeText(QLabel& panel, const QString& text)
{
    if (panel.text() != text)
        panel.setText(text);
}

// The files a dialog offers: a name filter and the suffix added to a bare name.
struct Dateiart {
    QString Filter;
    QString Endung;
};

// The suffix is given without a dot; the dialog appends it only to a name typed without one.
Dateiart Bitmapdateien() { return {QStringLiteral("Bitmap-Dateien (*.BMP *.bmp)"), QStringLiteral("BMP")}; }
Dateiart Gifdateien() { return {QStringLiteral("GIF-Dateien (*.gif *.GIF)"), QStringLiteral("gif")}; }

// Returns an empty string when the dialog is cancelled, and callers stop on that. AnyFile lets a
// save take a new name, but an open dialog can also return a name that does not exist, which
// GrafikladenClick checks.
QString Dateidialog(QWidget* parent, QFileDialog::AcceptMode art, const Dateiart& dateien, const QString& vorschlag)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(art);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(dateien.Filter);
    dialog.setDefaultSuffix(dateien.Endung);
    dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

// Speichername starts as the program name, so the first save proposal passes Speichervorschlag's
// contains test and is built from the stem and counter.
TGrundfenster::TGrundfenster(lk::Programm& programm, QWidget* parent)
    : QMainWindow(parent), P(programm), Speichername(programm.Lauf.Programmname)
{
    setObjectName(QStringLiteral("Grundfenster"));
    resize(499, 391);
    ErzeugeAktionen();
    ErzeugeMenues();
    ErzeugeZeichenflaechen();
    ErzeugeStatusleiste();
    ErzeugeZeitgeber();
    OnCreate();
    ErzeugeDialoge();
}

// The surfaces and the window die here, the program lives on: nothing may draw
// on them or call into the window afterwards.
TGrundfenster::~TGrundfenster()
{
    P.Kern.Zeichenflaeche = nullptr;
    // Lambdas that do nothing take the place of the window's hooks, so a later call from the
    // program reaches nothing of this window.
    P.Lauf.StartProzedur = [] {};
    P.Lauf.SchrittProzedur = [] {};
}

// --- Construction ------------------------------------------------------------

void TGrundfenster::ErzeugeAktionen()
{
    // These titles are overwritten by MenuetexteSetzen in the chosen language; AnimationSpeichern
    // and ErkundenItem get their text only there.
    EingabeItem = Aktion("EingabeItem", QStringLiteral("Start"), Qt::CTRL | Qt::Key_R, &TGrundfenster::EingabeItemClick);
    AnimationSpeichern = Aktion("AnimationSpeichern", QString(), {}, &TGrundfenster::AnimationSpeichernClick);
    ErkundenItem = Aktion("ErkundenItem", QString(), Qt::CTRL | Qt::Key_E, &TGrundfenster::ErkundenClick);
    Information = Aktion("Information", QStringLiteral("Information"), Qt::CTRL | Qt::Key_I,
                         &TGrundfenster::InformationClick);
    EndeItem = Aktion("EndeItem", QStringLiteral("Ende"), Qt::CTRL | Qt::Key_C, &TGrundfenster::EndeItemClick);

    farbigItem = Aktion("farbigItem", QStringLiteral("farbig"), {}, &TGrundfenster::farbigItemClick);
    Grafikloeschen = Aktion("Grafikloeschen", QStringLiteral("Grafik löschen"), Qt::CTRL | Qt::Key_L,
                            &TGrundfenster::GrafikloeschenClick);
    GrafikinBitmap = Aktion("GrafikinBitmap", QStringLiteral("Grafik in Bitmap"), Qt::CTRL | Qt::Key_B,
                            &TGrundfenster::GrafikinBitmapClick);
    // Checkable so that BitmapEinschalten and BitmapAusschalten can show the mode in force as a
    // tick.
    GrafikinBitmap->setCheckable(true);
    BMP2Clpbrd = Aktion("BMP2Clpbrd", QStringLiteral("Bitmap -> ClipBoard"), {}, &TGrundfenster::BMP2ClpbrdClick);
    // Both clipboard commands stay off until bitmap mode is switched on.
    BMP2Clpbrd->setEnabled(false);
    ClpBrd2BMP = Aktion("ClpBrd2BMP", QStringLiteral("Clipboard -> Bitmap"), {}, &TGrundfenster::ClpBrd2BMPClick);
    ClpBrd2BMP->setEnabled(false);
    Grafikspeichern = Aktion("Grafikspeichern", QStringLiteral("Grafik speichern"), Qt::CTRL | Qt::Key_S,
                             &TGrundfenster::GrafikspeichernClick);
    Grafikladen = Aktion("Grafikladen", QStringLiteral("Grafik laden"), Qt::ALT | Qt::Key_S,
                         &TGrundfenster::GrafikladenClick);
}

void TGrundfenster::ErzeugeMenues()
{
    AktionMenue = menuBar()->addMenu(QStringLiteral("Aktion"));
    AktionMenue->setObjectName(QStringLiteral("GrafikmenuTitel"));
    AktionMenue->addActions({EingabeItem, AnimationSpeichern, ErkundenItem, Information, EndeItem});

    GrafikMenue = menuBar()->addMenu(QStringLiteral("Grafik"));
    GrafikMenue->setObjectName(QStringLiteral("Grafik"));
    GrafikMenue->addActions({farbigItem, Grafikloeschen, GrafikinBitmap, BMP2Clpbrd, ClpBrd2BMP, Grafikspeichern,
                             Grafikladen});
    // Needs every action and both menus to exist, since it sets all their texts.
    MenuetexteSetzen();
}

// The client area shows the window's own drawing; GrafikBMP covers it with the
// backing bitmap, the information box lies above both.
void TGrundfenster::ErzeugeZeichenflaechen()
{
    // GrafikBMP and PaintBox are Klient's children, so they move with it and lie above its
    // drawing; the event filter lets eventFilter react to Klient's resizes.
    Klient = new TBildanzeige(TBildanzeige::Hintergrund::Deckend, this);
    Klient->setObjectName(QStringLiteral("Klient"));
    Klient->setCursor(Qt::CrossCursor);
    Klient->Zeige(&Fensterflaeche);
    Klient->installEventFilter(this);
    setCentralWidget(Klient);
    // Verbinde routes the click through Geschuetzt, like every other connected handler.
    Verbinde(Klient, &TBildanzeige::Angeklickt, &TGrundfenster::OnMouseDown);

    GrafikBMP = new TBildanzeige(TBildanzeige::Hintergrund::Deckend, Klient);
    GrafikBMP->setObjectName(QStringLiteral("GrafikBMP"));
    GrafikBMP->Zeige(&Grafikbitmap);
    GrafikBMP->hide();
    Verbinde(GrafikBMP, &TBildanzeige::Angeklickt, &TGrundfenster::OnMouseDown);

    // The information box: transparent, with the pointer hidden over it; a click on it hides it.
    PaintBox = new TBildanzeige(TBildanzeige::Hintergrund::Durchsichtig, Klient);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    PaintBox->setCursor(Qt::BlankCursor);
    Verbinde(PaintBox, &TBildanzeige::Angeklickt, &TGrundfenster::PaintBoxClick);
}

void TGrundfenster::ErzeugeStatusleiste()
{
    // Panel1 lies over the bottom of the client area; OnResize replaces its width of 1600 with the
    // client's width and moves it to the bottom.
    Panel1 = new QFrame(Klient);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    Panel1->setGeometry(0, 0, 1600, Statusleistenhoehe);
    Panel2 = Panel("Panel2", QColor(255, 0, 0), Panel1);
    Panel3 = Panel("Panel3", QColor(0, 128, 0), Panel1);
    Panel3->setText(QStringLiteral(" "));
}

void TGrundfenster::ErzeugeZeitgeber()
{
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // With a 1 ms precise interval OnTimer runs as often as the event loop allows, up to once per
    // millisecond, and each tick may run one program step.
    Timer->setInterval(1);
    Timer->setTimerType(Qt::PreciseTimer);
    Verbinde(Timer, &QTimer::timeout, &TGrundfenster::OnTimer);
    Timer->start();
}

void TGrundfenster::ErzeugeDialoge()
{
    EingabeDialog = new TEingabeDialog(this);
    // The dialogs are held as function objects; Warne, Bestaetigen and the file commands call them
    // through these members.
    Warnung = [this](const QString& ueberschrift, const QString& text) {
        QMessageBox box(QMessageBox::Warning, P.Lauf.Programmname, ueberschrift, QMessageBox::Ok, this);
        box.setInformativeText(text);
        box.exec();
    };
    Rueckfrage = [this](const QString& frage) {
        // No is the default button, so Enter answers no.
        return QMessageBox::question(this, P.Lauf.Programmname, frage, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    Speicherdialog = [this](const QString& vorschlag) {
        return Dateidialog(this, QFileDialog::AcceptSave, Bitmapdateien(), vorschlag);
    };
    Oeffnendialog = [this](const QString& vorschlag) {
        return Dateidialog(this, QFileDialog::AcceptOpen, Bitmapdateien(), vorschlag);
    };
    Animationsdialog = [this](const QString& vorschlag) {
        return Dateidialog(this, QFileDialog::AcceptSave, Gifdateien(), vorschlag);
    };
}

QAction* TGrundfenster::Aktion(const char* name, const QString& titel, const QKeySequence& kurzwahl,
                               void (TGrundfenster::*handler)())
{
    auto* aktion = new QAction(titel, this);
    aktion->setObjectName(QLatin1String(name));
    aktion->setShortcut(kurzwahl);
    Verbinde(aktion, &QAction::triggered, handler);
    return aktion;
}

template <typename Sender, typename Signal>
void TGrundfenster::Verbinde(Sender* sender, Signal signal, void (TGrundfenster::*handler)())
{
    // The lambda takes no arguments, so the signal's own arguments are dropped; with this as
    // context the connection ends with the window.
    connect(sender, signal, this, [this, handler] { Geschuetzt([this, handler] { (this->*handler)(); }); });
}

// --- Window events -------------------------------------------------------------

void TGrundfenster::OnCreate()
{
    lk::Zeichenkern& k = P.Kern;
    // Fensterflaeche takes the primary screen's size, not the window's, so it covers the client
    // area however far the window grows on that screen.
    const QSize schirm = QGuiApplication::primaryScreen()->size();
    Fensterflaeche = lk::NeueFlaeche(schirm.width(), schirm.height());
    lk::FlaecheAnschliessen(k, Fensterflaeche);
    // Information is offered only when the program has an information text.
    Information->setEnabled(!P.Lauf.Informationstext.isEmpty());
    setWindowTitle(P.Lauf.Programmname);
    Panel1->move(0, Panel1->y());
    OnResize();
    lk::SetzeTextcursor(k, k.Text.Zeichenbreite, k.Text.Zeilenhoehe);
    lk::NamensFarben(k.Farben);
}

// Keeps the status bar at the bottom, GrafikBMP over the client area and the
// information box centred.
void TGrundfenster::OnResize()
{
    const QSize klient = Klient->size();
    // Example: a client area of 499 by 300 puts Panel1 at y 278, 22 high; Panel2 is 249 wide from
    // x 2, and Panel3 starts at 251 and is (499 − 4) − 249 = 246 wide, ending at 497, two pixels
    // short of the edge.
    Panel1->setGeometry(Panel1->x(), klient.height() - Panel1->height(), klient.width(), Panel1->height());
    const int innen = Panel1->width() - 2 * Panelrand;
    Panel2->setGeometry(Panelrand, Panelrand, Panel1->width() / 2, Panelhoehe);
    Panel3->setGeometry(Panelrand + Panel2->width(), Panelrand, innen - Panel2->width(), Panelhoehe);
    GrafikBMP->setGeometry(QRect(QPoint(0, 0), klient));
    // The information box is re-placed only while it is shown.
    if (!PaintBox->isHidden())
        ZeigeInformation();
}

bool TGrundfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Klient's own resize is watched, not the window's, because the menu bar also takes height
    // from the window; the event is still passed on.
    if (objekt == Klient && ereignis->type() == QEvent::Resize)
        OnResize();
    return QMainWindow::eventFilter(objekt, ereignis);
}

// The window sees every key first; both the key and its character are handled here.
void TGrundfenster::keyPressEvent(QKeyEvent* ereignis)
{
    // Exceptions from the key handler end in Geschuetzt and never reach Qt's event loop.
    Geschuetzt([this, ereignis] { OnKeyDown(*ereignis); });
}

void TGrundfenster::OnKeyDown(const QKeyEvent& taste)
{
    PaintBox->hide();
    // A code of 0 is not queued; a key may still count as a character.
    const Tastendruck druck = Tastencode(taste);
    if (druck.Code != 0)
        lk::TasteAnhaengen(P.Tasten, druck.Code);
    // Only character keys end the text viewer.
    if (druck.Zeichen)
        BeendeTextanzeige();
}

void TGrundfenster::OnMouseDown()
{
    // Any click on either surface ends the text viewer and hides the information box.
    BeendeTextanzeige();
    PaintBox->hide();
}

void TGrundfenster::PaintBoxClick()
{
    PaintBox->hide();
}

void TGrundfenster::closeEvent(QCloseEvent* ereignis)
{
    // A closed window steps no more.
    Timer->stop();
    QMainWindow::closeEvent(ereignis);
}

// --- Run cycle -------------------------------------------------------------------

void TGrundfenster::OnTimer()
{
    // A waiting message box runs its own event loop in which this timer keeps firing, so ticks
    // still refresh the title, panels and menus, and only the step below is held back.
    const QString titel = lk::Fenstertitel(P.Lauf);
    if (windowTitle() != titel)
        setWindowTitle(titel);
    SetzeText(*Panel2, P.Lauf.Panel2Text);
    SetzeText(*Panel3, P.Lauf.Panel3Text);
    // The status bar is pulled back to the left edge on every tick whenever it has moved.
    if (Panel1->x() != 0)
        Panel1->move(0, Panel1->y());
    MenuetexteSetzen();
    // While a message box waits the step hook rests: one failure, one box.
    if (P.Lauf.SchrittFreigabe && !MeldungOffen)
        P.Lauf.SchrittProzedur();
}

void TGrundfenster::EingabeItemClick()
{
    PaintBox->hide();
    lk::StartBefehl(P.Lauf);
}

void TGrundfenster::AnimationSpeichernClick()
{
    // Without a finished animation the user is told how to make one, and no file dialog opens.
    if (!lk::FertigeAnimation(P)) {
        Meldung(Sprachtext("Es gibt noch keine fertige Animation. Wählen Sie Aktion → Start und beantworten Sie "
                           "die Frage nach einem einzelnen Bild mit n.",
                           "There is no finished animation yet. Choose Action → Start and answer n to the "
                           "question for a single picture."));
        return;
    }
    const QString name = Animationsdialog(lk::Animationsvorschlag(P));
    if (name.isEmpty())
        return;
    lk::AnimationSpeichern(P, name);
    // The saved file's name is shown in the green status panel.
    P.Lauf.Panel3Text = name;
}

// The explorer opens beside the window with the last answers, in the menus' language.
void TGrundfenster::ErkundenClick()
{
    const lk::Sprache sprache = lk::SpracheDes(P.Lauf);
    // The parent only owns the explorer; the Window flag makes it a window of its own, it is
    // deleted when closed, and each click opens another.
    auto* erkunder = new TErkunder(lk::LetzteAntworten(P.Parameter, sprache), sprache, this);
    erkunder->setWindowFlag(Qt::Window);
    erkunder->setAttribute(Qt::WA_DeleteOnClose);
    erkunder->show();
}

void TGrundfenster::EndeItemClick()
{
    close();
    // Quit after close, so the application ends even while other windows, such as an open
    // explorer, remain.
    QCoreApplication::quit();
}

// --- Running handlers --------------------------------------------------------------

// The one place where failures of handlers and ticks end: each is shown once, and
// the program goes on with its next event. Nothing crosses Qt's event loop.
void TGrundfenster::Geschuetzt(const std::function<void()>& handlung)
{
    try {
        handlung();
    } catch (const lk::ProgrammAbbruch&) {
        EndeItemClick();
    } catch (const lk::DateiFehler& fehler) {
        Warne(Sprachtext("Dateifehler", "File error"),
              Sprachtext("Datei: %1\nGrund: %2", "File: %1\nReason: %2")
                  .arg(QString::fromStdString(fehler.Datei()), QString::fromStdString(fehler.Grund())));
    } catch (const lk::GleitkommaFehler& fehler) {
        Warne(Sprachtext("Rechenfehler", "Calculation error"), QString::fromUtf8(fehler.what()));
    } catch (const std::exception& fehler) {
        Warne(Sprachtext("Fehler", "Error"), QString::fromUtf8(fehler.what()));
    } catch (...) {
        Warne(Sprachtext("Fehler", "Error"), Sprachtext("Unbekannter Fehler", "Unknown error"));
    }
    // Runs after success and after every failure, so what a handler drew before it failed is still
    // shown.
    Auffrischen();
}

void TGrundfenster::Warne(const QString& ueberschrift, const QString& text)
{
    MeldungOffen = true;
    // The guard clears the flag when the box closes, even if showing it throws.
    const auto geschlossen = qScopeGuard([this] { MeldungOffen = false; });
    Warnung(ueberschrift, text);
}

void TGrundfenster::Meldung(const QString& text)
{
    // The text becomes the box's heading; the informative text stays empty.
    Warne(text, QString());
}

bool TGrundfenster::Bestaetigen(const QString& frage)
{
    MeldungOffen = true;
    const auto geschlossen = qScopeGuard([this] { MeldungOffen = false; });
    return Rueckfrage(frage);
}

// One row drawn costs one row repainted.
void TGrundfenster::Auffrischen()
{
    // Only the surface in view is repainted, and only its changed rectangle; both rectangles are
    // emptied so the hidden surface's changes do not pile up.
    lk::Flaeche& gezeigt = GrafikBMP->isHidden() ? Fensterflaeche : Grafikbitmap;
    TBildanzeige& anzeige = GrafikBMP->isHidden() ? *Klient : *GrafikBMP;
    if (!gezeigt.Geaendert.isEmpty())
        anzeige.update(gezeigt.Geaendert);
    Fensterflaeche.Geaendert = QRect();
    Grafikbitmap.Geaendert = QRect();
}

// Messages are English until German is chosen.
QString TGrundfenster::Sprachtext(const char* deutsch, const char* englisch) const
{
    // Unlike the menus, which fall back to German, messages fall back to English while no language
    // is chosen.
    return lk::Text(P.Lauf.Sprache.value_or(lk::Sprache::Englisch), deutsch, englisch);
}

// The menus follow the chosen language, German until English is chosen, and so
// do Qt's own texts (message-box buttons, file dialogs). Done once per change.
void TGrundfenster::MenuetexteSetzen()
{
    const lk::Sprache sprache = lk::SpracheDes(P.Lauf);
    // Called on every tick, so it returns at once unless the language changed or the texts were
    // never loaded.
    if (sprache == GezeigteSprache && QtTexteGeladen)
        return;
    GezeigteSprache = sprache;
    QtTexteGeladen = true;
    // The old Qt texts are dropped before the new ones are loaded.
    QtTexte.reset();
    QtTexte = lk::QtTexte(sprache);

    struct Menuetext {
        QAction* Punkt;
        const char* Deutsch;
        const char* Englisch;
    };
    const Menuetext texte[] = {
        {EingabeItem, "Start", "Start"},
        {AnimationSpeichern, "Animation speichern …", "Save animation …"},
        {ErkundenItem, "Erkunden …", "Explore …"},
        {Information, "Information", "Information"},
        {EndeItem, "Ende", "Quit"},
        {farbigItem, "farbig", "in colour"},
        {Grafikloeschen, "Grafik löschen", "Clear graphics"},
        {GrafikinBitmap, "Grafik in Bitmap", "Graphics in bitmap"},
        {BMP2Clpbrd, "Bitmap -> ClipBoard", "Bitmap -> clipboard"},
        {ClpBrd2BMP, "Clipboard -> Bitmap", "Clipboard -> bitmap"},
        {Grafikspeichern, "Grafik speichern", "Save graphics"},
        {Grafikladen, "Grafik laden", "Load graphics"},
    };
    for (const Menuetext& t : texte)
        t.Punkt->setText(lk::Text(sprache, t.Deutsch, t.Englisch));
    AktionMenue->setTitle(lk::Text(sprache, "Aktion", "Action"));
    GrafikMenue->setTitle(lk::Text(sprache, "Grafik", "Graphics"));
}

// --- What the program flow asks of the window -----------------------------------------

int TGrundfenster::Grafikbreite() const
{
    return Klient->width();
}

int TGrundfenster::Grafikhoehe() const
{
    // The status bar is not part of the graphics area: a client 300 high yields 278.
    return Klient->height() - Panel1->height();
}

void TGrundfenster::StringEingabe(const QString& frage, QString& antwort)
{
    // The input dialog is placed over the client area, given in screen coordinates.
    EingabeDialog->StringEingabe(frage, antwort, P.Lauf.Sprache, QRect(Klient->mapToGlobal(QPoint(0, 0)), Klient->size()));
}

bool TGrundfenster::EingabeSichtbar() const
{
    return EingabeDialog->isVisible();
}
