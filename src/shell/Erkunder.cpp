#include "Erkunder.h"

#include <QScreen>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "Draufsicht.h"
#include "Erkundungsfeld.h"
#include "Feldgeste.h"
#include "Messanzeige.h"
#include "Vortrag.h"
#include "Legende.h"
#include "Leistenfach.h"
#include "Probentabelle.h"
#include "Winkeldiagramm.h"
#include "errors/Fehler.h"
#include "flow/Probenzeilen.h"
#include "flow/Szenenbeschreibung.h"
#include "flow/Zahltext.h"
#include "kernel/Dateien.h"

namespace {

// How long an exact picture rests before its light's travel times are probed, in ms.
constexpr int Laufzeitenpause = 300;

// The speed slider runs linearly in rapidity, atanh β, from 0 to β = 0.9999.
const double Hoechstrapiditaet = std::atanh(0.9999);
constexpr int Reglerschritte = 1000;
constexpr double Vorwahlen[] = {0, 0.3, 0.5, 0.9, 0.99, 0.999};
constexpr int Zuletztzahl = 8;
constexpr int Abspieltakt = 250;  // ms per animation frame

// Where a change comes from: steps of one source in one gesture merge.
enum Quelle { Regler = 1, Betafeld, Richtung, Bewegt, Rad, Bildregler, Draufsichtzug, Feld = 100 };

const QSize Flaechenvorwahl[] = {{800, 578}, {1280, 1024}, {1920, 1080}};

int ReglerAus(double beta)
{
    return static_cast<int>(std::lround(std::atanh(std::clamp(beta, 0.0, 0.9999)) / Hoechstrapiditaet * Reglerschritte));
}

double BetaAus(int regler)
{
    return std::tanh(regler * Hoechstrapiditaet / Reglerschritte);
}

// A spin box's value set without telling anyone, and only when it shows another.
void Stelle(QDoubleSpinBox* feld, double wert)
{
    if (std::fabs(feld->value() - wert) < 0.5 * std::pow(10.0, -feld->decimals()))
        return;
    const QSignalBlocker stumm(feld);
    feld->setValue(wert);
}

QSettings Einstellungen()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lorentzkamera"),
                     QStringLiteral("erkunder"));
}

} // namespace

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
    ErzeugeAktionen();
    ErzeugeMenues();
    ErzeugeBildflaeche();
    ErzeugeSeitenleiste();
    ErzeugeLehrmittel();
    ErzeugeDialoge();
    vortrag_ = new TVortrag(*this, [this](bool gross) { SchriftSetzen(gross); });
    KurzwahlenUeberall();
    // Never larger than the screen: a window beyond its edge hides the panel's controls.
    const QSize gewuenscht(1280, 900);
    resize(screen() ? gewuenscht.boundedTo(screen()->availableGeometry().size()) : gewuenscht);
    connect(modell_, &lk::Erkundermodell::Geaendert, this, &TErkunder::WerteGeaendert);
    connect(modell_, &lk::Erkundermodell::BildindexGeaendert, this, [this] {
        BildwahlZeigen();
        Wuenschen();
    });
    WerteZeigen();
    Wuenschen();
}

TErkunder::~TErkunder()
{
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
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        dock->addActions(actions());
}

QString TErkunder::T(const char* deutsch, const char* englisch) const
{
    return lk::Text(Sprachwahl(), deutsch, englisch);
}

QAction* TErkunder::Aktion(const QString& name, const QString& titel, const QKeySequence& kurzwahl,
                           void (TErkunder::*handler)())
{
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
    connect(schliessen_, &QAction::triggered, this, &QWidget::close);

    rueckgaengig_ = Aktion(QStringLiteral("Rueckgaengig"), T("Rückgängig", "Undo"), QKeySequence::Undo, nullptr);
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
    messwerteZeigen_->setChecked(true);

    nebeneinander_ = Aktion(QStringLiteral("Nebeneinander"), T("&Nebeneinander: klassisch und relativistisch",
                                                               "&Side by side: classical and relativistic"),
                            Qt::Key_F5, nullptr);
    nebeneinander_->setCheckable(true);
    nebeneinander_->setToolTip(T("Zeigt neben dem Bild das Bild derselben Antworten in der anderen Darstellung, "
                                 "beide exakt und mit demselben Portrait.",
                                 "Shows beside the picture the picture of the same answers rendered the other way, "
                                 "both exact and with the same portrait."));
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
    connect(vortragEnde_, &QAction::triggered, vortragAn_, [this] { vortragAn_->setChecked(false); });
}

void TErkunder::ErzeugeMenues()
{
    QMenu* datei = menuBar()->addMenu(T("&Datei", "&File"));
    datei->addAction(oeffnen_);
    zuletzt_ = datei->addMenu(T("&Zuletzt geöffnet", "Open &recent"));
    zuletzt_->setObjectName(QStringLiteral("Zuletzt"));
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
    for (int stufe = 0; stufe < static_cast<int>(std::size(Vorwahlen)); ++stufe) {
        auto* aktion = new QAction(QStringLiteral("β = %1").arg(Vorwahlen[stufe]), this);
        aktion->setObjectName(QStringLiteral("Vorwahl%1").arg(stufe));
        aktion->setShortcut(QKeySequence(Qt::Key_0 + stufe));
        connect(aktion, &QAction::triggered, this, [this, stufe] { VorwahlClick(stufe); });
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
        const QString titel = szene.Titel[Sprachwahl()].isEmpty() ? QFileInfo(szene.Datei).baseName() : szene.Titel[Sprachwahl()];
        auto* aktion = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(titel), this);
        aktion->setObjectName(QStringLiteral("Szene%1").arg(i + 1));
        aktion->setToolTip(szene.Erklaerung[Sprachwahl()]);
        if (i < 9)
            aktion->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + static_cast<int>(i))));
        const QString datei = szene.Datei;
        connect(aktion, &QAction::triggered, this, [this, datei] { SzeneWaehlen(datei); });
        addAction(aktion);
        menue->addAction(aktion);
    }
    if (szenen.empty())
        menue->addAction(T("(keine Szenen gefunden)", "(no scenes found)"))->setEnabled(false);
}

// The teaching aids beside the picture, each in a panel of its own that a key shows and hides.
void TErkunder::ErzeugeLehrmittel()
{
    // A docked panel is put away behind an empty face, keeping its room (Leistenfach.h);
    // the plots float over the picture and close like a window.
    const auto leiste = [this](const char* name, const QString& titel, QWidget* inhalt, Qt::DockWidgetArea ort,
                               Qt::Key taste, const QString& tipp) {
        const bool schwebend = ort == Qt::NoDockWidgetArea;
        auto* dock = new QDockWidget(titel, this);
        dock->setObjectName(QLatin1String(name));
        dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                          (schwebend ? QDockWidget::DockWidgetClosable : QDockWidget::NoDockWidgetFeatures));
        auto* fach = schwebend ? nullptr
                               : new TLeistenfach(inhalt, T("%1: ausgeblendet", "%1: put away").arg(titel), dock);
        dock->setWidget(fach ? fach : inhalt);
        dock->setToolTip(tipp);
        addDockWidget(schwebend ? Qt::BottomDockWidgetArea : ort, dock);
        QAction* zeigen = fach ? fach->Schalter(*dock) : dock->toggleViewAction();
        zeigen->setObjectName(QLatin1String(name) + QStringLiteral("Zeigen"));
        zeigen->setShortcut(taste);
        zeigen->setToolTip(tipp);
        addAction(zeigen);
        ansichtMenue_->addAction(zeigen);
        return dock;
    };

    draufsicht_ = new TDraufsicht(Sprachwahl(), this);
    draufsicht_->setObjectName(QStringLiteral("Draufsicht"));
    connect(draufsicht_, &TDraufsicht::PortraitGezogen, this, &TErkunder::PortraitGezogen);
    leiste("DraufsichtLeiste", T("Draufsicht (F3)", "Top view (F3)"), draufsicht_, Qt::LeftDockWidgetArea, Qt::Key_F3,
           T("Der Boden von oben: Kamera, Blickfeld, Geschwindigkeit, das Portrait jetzt und wo sein Licht es "
             "verließ, und der Strahl des angehefteten Pixels.",
             "The floor from above: camera, field of view, velocity, the portrait now and where its light left it, "
             "and the ray of the pinned pixel."));

    probentabelle_ = new TProbentabelle(this);
    leiste("ProbenLeiste", T("Strahlprobe (F4)", "Ray probe (F4)"), probentabelle_,
                         Qt::LeftDockWidgetArea, Qt::Key_F4,
                         T("Ein Klick ins Bild heftet ein Pixel an (Pfeiltasten verschieben es, Eingabe heftet die "
                           "Mitte an, Escape löst es): seine Werte, wie der Renderer sie für dieses Pixel rechnet.",
                           "A click on the picture pins a pixel (arrow keys move it, Enter pins the centre, Escape "
                           "releases it): its values as the renderer works them out for that pixel."));

    legende_ = new TLegende(Sprachwahl(), this);
    legende_->setObjectName(QStringLiteral("Legende"));
    leiste("LegendenLeiste", T("Legende (F6)", "Legend (F6)"), legende_, Qt::BottomDockWidgetArea,
                           Qt::Key_F6,
                           T("Wie die Farben zu lesen sind, und was der Doppler-Faktor oder die Helligkeit unter dem "
                             "Zeiger aus der Farbe macht.",
                             "How to read the colours, and what the Doppler factor or the brightness under the pointer "
                             "makes of a colour."));
    QDockWidget* diagramme =
        leiste("DiagrammLeiste", T("Diagramme (F7)", "Plots (F7)"), ErzeugeDiagrammfeld(), Qt::NoDockWidgetArea,
               Qt::Key_F7,
               T("Doppler-Faktor, Wellenlängenverhältnis, Helligkeitsfaktor und Aberration gegen den Blickwinkel, "
                 "relativistisch und klassisch, mit dem angehefteten Pixel.",
                 "Doppler factor, wavelength ratio, brightness factor and aberration against the viewing angle, "
                 "relativistic and classical, with the pinned pixel."));
    // A window of its own over the picture: opening it leaves the picture area as it is.
    diagramme->setFloating(true);
    diagramme->resize(diagramm_->sizeHint() + QSize(0, 40));
    diagramme->hide();
    connect(feld_, &TErkundungsfeld::AngeheftetGeaendert, this, [this] { ProbeZeigen(); });
    connect(feld_, &TErkundungsfeld::Gemessen, this, &TErkunder::MesswerteZeigen);
    connect(vergleich_, &TErkundungsfeld::AngeheftetGeaendert, this, [this](std::optional<QPoint> pixel) {
        feld_->Anheften(pixel);
        ProbeZeigen();
    });
    ProbeZeigen();
}

QWidget* TErkunder::ErzeugeDiagrammfeld()
{
    auto* feld = new QWidget(this);
    auto* spalte = new QVBoxLayout(feld);
    spalte->setContentsMargins(2, 2, 2, 2);
    diagramm_ = new TWinkeldiagramm(Sprachwahl(), feld);
    diagramm_->setObjectName(QStringLiteral("Diagramm"));
    spalte->addWidget(diagramm_, 1);
    auto* speichern = new QPushButton(T("Diagramme &speichern … (PNG, SVG)", "&Save plots … (PNG, SVG)"), feld);
    speichern->setObjectName(QStringLiteral("DiagrammSpeichern"));
    connect(speichern, &QPushButton::clicked, this, &TErkunder::DiagrammSpeichernClick);
    spalte->addWidget(speichern, 0, Qt::AlignRight);
    return feld;
}

void TErkunder::ErzeugeBildflaeche()
{
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    szenentext_ = new QLabel(mitte);
    szenentext_->setObjectName(QStringLiteral("Szenentext"));
    szenentext_->setTextFormat(Qt::RichText);
    szenentext_->setWordWrap(true);
    szenentext_->setMargin(4);
    szenentext_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    szenentext_->setToolTip(T("Titel und Erklärung der vorbereiteten Szene (Menü Szenen).",
                              "Title and explanation of the prepared scene (Scenes menu)."));
    szenenrahmen_ = new QScrollArea(mitte);
    szenenrahmen_->setWidget(szenentext_);
    szenenrahmen_->setWidgetResizable(true);
    szenenrahmen_->setFrameShape(QFrame::NoFrame);
    szenenrahmen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    szenenrahmen_->hide();
    spalte->addWidget(szenenrahmen_);

    // The picture, and beside it, side by side, the other rendering's.
    auto* teilung = new QSplitter(Qt::Horizontal, mitte);
    const auto bildspalte = [&](TErkundungsfeld*& feld, QLabel*& titel, const QString& name) {
        auto* hier = new QWidget(teilung);
        auto* fach = new QVBoxLayout(hier);
        fach->setContentsMargins(0, 0, 0, 0);
        titel = new QLabel(hier);
        titel->setAlignment(Qt::AlignCenter);
        titel->hide();
        fach->addWidget(titel);
        feld = new TErkundungsfeld(hier);
        feld->setObjectName(name);
        fach->addWidget(feld, 1);
        teilung->addWidget(hier);
        return hier;
    };
    bildspalte(feld_, feldTitel_, QStringLiteral("Bildfeld"));
    vergleichSpalte_ = bildspalte(vergleich_, vergleichTitel_, QStringLiteral("Vergleichsfeld"));
    vergleichSpalte_->hide();
    vergleichTitel_->show();
    feld_->setToolTip(T("Das große Bild der Antworten. Mausrad: Brennweite. Klick: Pixel für die Strahlprobe "
                        "anheften (Pfeiltasten, Eingabe, Escape). Ziehen: Winkel und Abstand zweier Punkte messen.",
                        "The large picture of the answers. Mouse wheel: focal length. Click: pin a pixel for the ray "
                        "probe (arrow keys, Enter, Escape). Drag: measure the angle and distance between two "
                        "points."));
    vergleich_->setToolTip(T("Dieselben Antworten in der anderen Darstellung, mit demselben Portrait.",
                             "The same answers rendered the other way, with the same portrait."));
    vergleich_->setFocusPolicy(Qt::NoFocus);
    spalte->addWidget(teilung, 1);
    messwerte_ = new QLabel(mitte);
    messwerte_->setObjectName(QStringLiteral("Messwerte"));
    messwerte_->setTextFormat(Qt::PlainText);
    messwerte_->setMargin(4);
    // Wrapped rather than widening the window: on a 1024 pixel screen the panels
    // beside the picture need all the rest. Its height is fixed, so the picture
    // stays where it is while the pointer's values come and go.
    messwerte_->setWordWrap(true);
    messwerte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messwerte_->setToolTip(T("β, γ und die Geschwindigkeit; unter dem Mauszeiger Doppler-Faktor, Wellenlänge und "
                             "Helligkeitsfaktor, wo sie gelten; die Zeit des Bildes, wie lange sein Licht unterwegs "
                             "war, und was eine im Bild gezogene Strecke misst (F2 schaltet die Anzeige).",
                             "β, γ and the velocity; under the mouse pointer the Doppler factor, wavelength and "
                             "brightness factor where they apply; the picture's time, how long its light travelled, "
                             "and what a line dragged on the picture measures (F2 toggles the readout)."));
    spalte->addWidget(messwerte_);
    setCentralWidget(mitte);
    SchriftSetzen(false);
    connect(messwerteZeigen_, &QAction::toggled, messwerte_, &QWidget::setVisible);

    connect(feld_, &TErkundungsfeld::Zeiger, this, [this](QPointF punkt, bool drinnen) {
        zeiger_ = punkt;
        zeigerDrinnen_ = drinnen;
        MesswerteZeigen();
    });
    connect(feld_, &TErkundungsfeld::Rad, this, [this](double raster) {
        // One notch lengthens the focal length by a tenth: the picture grows.
        const double brennweite = std::clamp(modell_->Werte().Brennweite * std::pow(1.1, raster), 0.001, 10.0);
        Setze([&](lk::Szenenwerte& w) { w.Brennweite = lk::AufStellen(brennweite, 4); }, T("Brennweite", "Focal length"),
              Rad, true);
    });
    connect(feld_, &TErkundungsfeld::GroesseGeaendert, this, [this] {
        if (flaecheWahl_ && flaecheWahl_->currentIndex() == 0)
            Wuenschen();
    });
}

QDoubleSpinBox* TErkunder::Zahlfeld(const char* name, Zahlzugriff wert, const QString& titel, double min, double max,
                                    int stellen, double schritt, const QString& einheit, const QString& tipp)
{
    auto* feld = new QDoubleSpinBox(this);
    feld->setObjectName(QLatin1String(name) + QStringLiteral("Feld"));
    feld->setRange(min, max);
    feld->setDecimals(stellen);
    feld->setSingleStep(schritt);
    feld->setSuffix(einheit);
    feld->setToolTip(tipp);
    feld->setKeyboardTracking(false);
    feld->setAccelerated(true);
    feldgeste_->Bewachen(feld);
    const QString was = QString(titel).remove(u'&');
    const int quelle = Feld + static_cast<int>(zahlfelder_.size());
    connect(feld, &QDoubleSpinBox::valueChanged, this, [this, feld, wert, stellen, was, quelle](double zahl) {
        // Rounded to the field's decimals as the number it shows.
        Setze([&](lk::Szenenwerte& w) { wert(w) = lk::AufStellen(zahl, stellen); }, was, quelle,
              feldgeste_->Fortsetzung(feld));
    });
    zahlfelder_.emplace_back(wert, feld);
    return feld;
}

QCheckBox* TErkunder::Jafeld(const char* name, bool (*lesen)(const lk::Szenenwerte&),
                             void (*setzen)(lk::Szenenwerte&, bool), const QString& titel, const QString& tipp)
{
    auto* feld = new QCheckBox(titel, this);
    feld->setObjectName(QLatin1String(name) + QStringLiteral("Wahl"));
    feld->setToolTip(tipp);
    connect(feld, &QCheckBox::toggled, this, [this, setzen, titel](bool ja) {
        Setze([&](lk::Szenenwerte& w) { setzen(w, ja); }, QString(titel).remove(u'&'), Feld);
    });
    jafelder_.emplace_back(lesen, feld);
    return feld;
}

void TErkunder::Zahlzeile(QFormLayout* form, const char* name, Zahlzugriff wert, const QString& titel, double min,
                          double max, int stellen, double schritt, const QString& einheit, const QString& tipp)
{
    QDoubleSpinBox* feld = Zahlfeld(name, wert, titel, min, max, stellen, schritt, einheit, tipp);
    auto* text = new QLabel(titel, form->parentWidget());
    text->setBuddy(feld);
    form->addRow(text, feld);
}

void TErkunder::ErzeugeSeitenleiste()
{
    auto* leiste = new QWidget;
    auto* spalte = new QVBoxLayout(leiste);

    // Speed and direction.
    auto* bewegung = new QGroupBox(T("Bewegung", "Motion"), leiste);
    auto* form = new QFormLayout(bewegung);
    betaRegler_ = new QSlider(Qt::Horizontal, bewegung);
    betaRegler_->setObjectName(QStringLiteral("BetaRegler"));
    betaRegler_->setRange(0, Reglerschritte);
    betaRegler_->setPageStep(Reglerschritte / 20);
    feldgeste_->Bewachen(betaRegler_);
    betaRegler_->setToolTip(T("Geschwindigkeit β = v/c, gleichmäßig in der Rapidität: 0,5, 0,9, 0,99 und 0,999 "
                              "liegen in etwa gleichen Abständen. Tasten 0–5: β = 0, 0,3, 0,5, 0,9, 0,99, 0,999.",
                              "Speed β = v/c, even in rapidity: 0.5, 0.9, 0.99 and 0.999 lie about equally far "
                              "apart. Keys 0–5: β = 0, 0.3, 0.5, 0.9, 0.99, 0.999."));
    connect(betaRegler_, &QSlider::valueChanged, this,
            [this](int wert) {
                const bool fortsetzen = feldgeste_->Fortsetzung(betaRegler_) || betaRegler_->isSliderDown();
                GeschwindigkeitSetzen(std::round(BetaAus(wert) * 1e6) / 1e6, Regler, fortsetzen);
            });
    connect(betaRegler_, &QSlider::sliderReleased, this, [this] {
        modell_->GesteBeenden();
        planer_->Ruht();
        vergleichsplaner_->Ruht();
    });
    betaFeld_ = new QDoubleSpinBox(bewegung);
    betaFeld_->setObjectName(QStringLiteral("BetaFeld"));
    betaFeld_->setRange(0, 0.999999);
    betaFeld_->setDecimals(6);
    betaFeld_->setSingleStep(0.01);
    betaFeld_->setKeyboardTracking(false);
    betaFeld_->setToolTip(T("Geschwindigkeit β = v/c, kleiner als 1.", "Speed β = v/c, less than 1."));
    feldgeste_->Bewachen(betaFeld_);
    connect(betaFeld_, &QDoubleSpinBox::valueChanged, this,
            [this](double beta) { GeschwindigkeitSetzen(beta, Betafeld, feldgeste_->Fortsetzung(betaFeld_)); });
    auto* betaZeile = new QHBoxLayout;
    betaZeile->addWidget(betaRegler_, 1);
    betaZeile->addWidget(betaFeld_);
    auto* betaText = new QLabel(T("&β", "&β"), bewegung);
    betaText->setBuddy(betaRegler_);
    form->addRow(betaText, betaZeile);

    azimutFeld_ = new QDoubleSpinBox(bewegung);
    azimutFeld_->setObjectName(QStringLiteral("AzimutFeld"));
    azimutFeld_->setRange(-180, 180);
    azimutFeld_->setDecimals(1);
    azimutFeld_->setSingleStep(5);
    azimutFeld_->setWrapping(true);
    azimutFeld_->setSuffix(QStringLiteral("°"));
    azimutFeld_->setKeyboardTracking(false);
    azimutFeld_->setToolTip(T("Richtung der Geschwindigkeit in der waagerechten Ebene, von +x aus gegen +y gemessen: "
                              "180° ist auf das Portrait zu.",
                              "Direction of the velocity in the horizontal plane, measured from +x towards +y: "
                              "180° points at the portrait."));
    elevationFeld_ = new QDoubleSpinBox(bewegung);
    elevationFeld_->setObjectName(QStringLiteral("ElevationFeld"));
    elevationFeld_->setRange(-90, 90);
    elevationFeld_->setDecimals(1);
    elevationFeld_->setSingleStep(5);
    elevationFeld_->setSuffix(QStringLiteral("°"));
    elevationFeld_->setKeyboardTracking(false);
    elevationFeld_->setToolTip(T("Höhenwinkel der Geschwindigkeit über der waagerechten Ebene.",
                                 "Elevation of the velocity above the horizontal plane."));
    for (QDoubleSpinBox* winkel : {azimutFeld_, elevationFeld_}) {
        feldgeste_->Bewachen(winkel);
        connect(winkel, &QDoubleSpinBox::valueChanged, this, [this, winkel] {
            richtung_ = {azimutFeld_->value(), elevationFeld_->value()};
            GeschwindigkeitSetzen(Beta(), Richtung, feldgeste_->Fortsetzung(winkel));
        });
    }
    auto* azimutText = new QLabel(T("&Azimut", "&Azimuth"), bewegung);
    azimutText->setBuddy(azimutFeld_);
    form->addRow(azimutText, azimutFeld_);
    auto* elevationText = new QLabel(T("&Elevation", "&Elevation"), bewegung);
    elevationText->setBuddy(elevationFeld_);
    form->addRow(elevationText, elevationFeld_);
    komponenten_ = new QLabel(bewegung);
    komponenten_->setObjectName(QStringLiteral("Komponenten"));
    komponenten_->setToolTip(T("Die drei Komponenten vx, vy, vz der Geschwindigkeit in c.",
                               "The three components vx, vy, vz of the velocity in c."));
    form->addRow(T("v / c", "v / c"), komponenten_);
    bewegtWahl_ = new QComboBox(bewegung);
    bewegtWahl_->setObjectName(QStringLiteral("BewegtWahl"));
    feldgeste_->Bewachen(bewegtWahl_);
    bewegtWahl_->addItems({T("die Kamera", "the camera"), T("das Portrait", "the portrait")});
    bewegtWahl_->setToolTip(T("Wer sich bewegt: die Kamera durch die ruhende Welt oder das Portrait an der Kamera "
                              "vorbei.",
                              "What moves: the camera through the resting world, or the portrait past the camera."));
    connect(bewegtWahl_, &QComboBox::currentIndexChanged, this, [this](int index) {
        Setze([index](lk::Szenenwerte& w) { w.Bewegt = index == 0 ? lk::Bewegung::Kamera : lk::Bewegung::Portrait; },
              T("Bewegt", "Moving"), Bewegt);
    });
    auto* bewegtText = new QLabel(T("Es bewegt sich &", "&Moving"), bewegung);
    bewegtText->setBuddy(bewegtWahl_);
    form->addRow(bewegtText, bewegtWahl_);
    spalte->addWidget(bewegung);

    // The scene.
    auto* szene = new QGroupBox(T("Szene", "Scene"), leiste);
    auto* szenenform = new QFormLayout(szene);
    Zahlzeile(szenenform, "x", [](lk::Szenenwerte& w) -> double& { return w.Portraitort.X; },
              T("Portrait &x", "Portrait &x"), -100000, 100000, 2, 1, QStringLiteral(" m"),
                                T("x des Portraits. Die Kamera blickt entlang −x.",
                                  "x of the portrait. The camera looks along −x."));
    Zahlzeile(szenenform, "y", [](lk::Szenenwerte& w) -> double& { return w.Portraitort.Y; },
              T("Portrait &y", "Portrait &y"), -100000, 100000, 2, 1, QStringLiteral(" m"),
                                T("y des Portraits: seitlich.", "y of the portrait: sideways."));
    Zahlzeile(szenenform, "z", [](lk::Szenenwerte& w) -> double& { return w.Portraitort.Z; },
              T("Portrait &z", "Portrait &z"), -100000, 100000, 2, 1, QStringLiteral(" m"),
                                T("z des Portraits: nach oben.", "z of the portrait: upwards."));
    // From 0, so that a scene's focal length of 0 is shown as it is, not as the smallest step.
    Zahlzeile(szenenform, "Brennweite", [](lk::Szenenwerte& w) -> double& { return w.Brennweite; },
              T("&Brennweite", "&Focal length"), 0, 10, 4, 0.001, QStringLiteral(" m"),
                                T("Brennweite der Kamera. Auch das Mausrad über dem Bild.",
                                  "Focal length of the camera. Also the mouse wheel over the picture."));
    Zahlzeile(szenenform, "Vergroesserung", [](lk::Szenenwerte& w) -> double& { return w.Vergroesserung; },
              T("&Vergrößerung", "&Magnification"), 0.01, 100, 3, 0.05, QString(),
                                T("Vergrößerung des Portraits.", "Magnification of the portrait."));
    szenenform->addRow(Jafeld("Nachfuehren",
                              [](const lk::Szenenwerte& w) { return w.Nachfuehren; },
                              [](lk::Szenenwerte& w, bool ja) { w.Nachfuehren = ja; },
                              T("Kamera zum Portrait &drehen", "&Turn the camera to the portrait"),
                              T("Dreht die Kamera dorthin, wo das Portrait stand, als sein Licht es verließ.",
                                "Turns the camera to where the portrait stood when its light left it.")));
    spalte->addWidget(szene);

    // How it is drawn.
    auto* darstellung = new QGroupBox(T("Darstellung", "Rendering"), leiste);
    auto* darstellungsform = new QFormLayout(darstellung);
    darstellungsform->addRow(Jafeld("Relativ",
                                    [](const lk::Szenenwerte& w) { return w.Art == lk::Darstellung::Relativistisch; },
                                    [](lk::Szenenwerte& w, bool ja) {
                                        w.Art = ja ? lk::Darstellung::Relativistisch : lk::Darstellung::Klassisch;
                                    },
                                    T("&relativistisch (sonst klassisch)", "&relativistic (else classical)"),
                                    T("Relativistisch: Aberration, Lichtlaufzeit, Lorentz-Kontraktion. Klassisch: "
                                      "Galileische Lichtlaufzeit zum Vergleich.",
                                      "Relativistic: aberration, light travel time, Lorentz contraction. Classical: "
                                      "Galilean light travel for comparison.")));
    darstellungsform->addRow(Jafeld("Doppler",
                                    [](const lk::Szenenwerte& w) { return w.Doppler; },
                                    [](lk::Szenenwerte& w, bool ja) { w.Doppler = ja; },
                                    T("D&oppler-Verschiebung", "D&oppler shift"),
                                    T("Verschiebt die Farben um den Doppler-Faktor.",
                                      "Shifts the colours by the Doppler factor.")));
    darstellungsform->addRow(Jafeld("Farbig",
                                    [](const lk::Szenenwerte& w) { return !w.Schwarzweiss; },
                                    [](lk::Szenenwerte& w, bool ja) { w.Schwarzweiss = !ja; },
                                    T("&farbig (sonst schwarz-weiß)", "in &colour (else black and white)"),
                                    T("In Schwarz-Weiß folgt die Helligkeit dem Helligkeitsfaktor D² (Scheinwerfereffekt).",
                                      "In black and white the brightness follows the brightness factor D² (searchlight effect).")));
    flaecheWahl_ = new QComboBox(darstellung);
    flaecheWahl_->setObjectName(QStringLiteral("FlaecheWahl"));
    feldgeste_->Bewachen(flaecheWahl_);
    flaecheWahl_->addItem(T("wie die Bildfläche", "as the picture area"));
    for (const QSize& g : Flaechenvorwahl)
        flaecheWahl_->addItem(QStringLiteral("%1 × %2").arg(g.width()).arg(g.height()));
    flaecheWahl_->setToolTip(T("Die Zeichenfläche, in der das große Bild angelegt wird (wie --window des "
                               "Stapelbefehls). Gezeigt wird es immer ganz.",
                               "The drawing area the large picture is laid out in (as the batch command's "
                               "--window). It is always shown whole."));
    connect(flaecheWahl_, &QComboBox::currentIndexChanged, this, [this] {
        AnheftungLoesen();
        Wuenschen();
    });
    auto* flaecheText = new QLabel(T("&Zeichenfläche", "Drawing &area"), darstellung);
    flaecheText->setBuddy(flaecheWahl_);
    darstellungsform->addRow(flaecheText, flaecheWahl_);
    spalte->addWidget(darstellung);

    // The animation.
    auto* animation = new QGroupBox(T("Animation", "Animation"), leiste);
    auto* animationsform = new QFormLayout(animation);
    Zahlzeile(animationsform, "xMax", [](lk::Szenenwerte& w) -> double& { return w.xMax; },
              QStringLiteral("xMax"), -100000, 100000, 2, 1, QStringLiteral(" m"),
                                                            T("Die Animation endet, wenn x größer wird als xMax.",
                                                              "The animation ends once x exceeds xMax."));
    Zahlzeile(animationsform, "deltax", [](lk::Szenenwerte& w) -> double& { return w.deltax; },
              QStringLiteral("deltax"), -100000, 100000, 2, 1, QStringLiteral(" m"),
                                                              T("Schritt von x je Bild.", "Step of x per frame."));
    Zahlzeile(animationsform, "yMin", [](lk::Szenenwerte& w) -> double& { return w.yMin; },
              QStringLiteral("yMin"), -100000, 100000, 2, 1, QStringLiteral(" m"),
                                                            T("Die Animation endet, wenn y kleiner wird als yMin.",
                                                              "The animation ends once y falls below yMin."));
    Zahlzeile(animationsform, "deltay", [](lk::Szenenwerte& w) -> double& { return w.deltay; },
              QStringLiteral("deltay"), -100000, 100000, 2, 1, QStringLiteral(" m"),
                                                              T("Schritt von y je Bild.", "Step of y per frame."));
    bildRegler_ = new QSlider(Qt::Horizontal, animation);
    bildRegler_->setObjectName(QStringLiteral("BildRegler"));
    feldgeste_->Bewachen(bildRegler_);
    bildRegler_->setToolTip(T("Welches Bild der Animation gezeigt wird: das Portrait (oder die Kamera) rückt je Bild "
                              "um deltax, deltay weiter.",
                              "Which frame of the animation is shown: the portrait (or the camera) moves on by "
                              "deltax, deltay per frame."));
    connect(bildRegler_, &QSlider::valueChanged, modell_, &lk::Erkundermodell::BildindexSetzen);
    abspielen_ = new QPushButton(T("&Abspielen", "&Play"), animation);
    abspielen_->setObjectName(QStringLiteral("Abspielen"));
    abspielen_->setCheckable(true);
    abspielen_->setToolTip(T("Läuft die Bilder der Animation der Reihe nach durch, oder hält an.",
                             "Walks through the frames of the animation in turn, or pauses."));
    connect(abspielen_, &QPushButton::clicked, this, &TErkunder::AbspielenClick);
    abspieluhr_ = new QTimer(this);
    abspieluhr_->setInterval(Abspieltakt);
    connect(abspieluhr_, &QTimer::timeout, this, &TErkunder::NaechstesBild);
    bildText_ = new QLabel(animation);
    bildText_->setObjectName(QStringLiteral("BildText"));
    auto* bildZeile = new QHBoxLayout;
    bildZeile->addWidget(bildRegler_, 1);
    bildZeile->addWidget(abspielen_);
    animationsform->addRow(bildText_, bildZeile);
    spalte->addWidget(animation);

    auto* vorgabenKnopf = new QPushButton(T("&Vorgaben", "&Defaults"), leiste);
    vorgabenKnopf->setObjectName(QStringLiteral("VorgabenKnopf"));
    vorgabenKnopf->setToolTip(T("Alle Antworten zurück auf die Vorgaben (rückgängig zu machen).",
                                "Every answer back to its default (can be undone)."));
    connect(vorgabenKnopf, &QPushButton::clicked, this, &TErkunder::VorgabenClick);
    spalte->addWidget(vorgabenKnopf);

    fehler_ = new QLabel(leiste);
    fehler_->setObjectName(QStringLiteral("Fehler"));
    fehler_->setWordWrap(true);
    fehler_->setTextFormat(Qt::PlainText);
    QPalette rot = fehler_->palette();
    rot.setColor(QPalette::WindowText, QColor(190, 0, 0));
    fehler_->setPalette(rot);
    spalte->addWidget(fehler_);
    spalte->addStretch(1);

    auto* rollen = new QScrollArea;
    rollen->setWidget(leiste);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* dock = new QDockWidget(T("Parameter", "Parameters"), this);
    dock->setObjectName(QStringLiteral("Parameterleiste"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(rollen);
    rollen->setMinimumWidth(leiste->sizeHint().width() + rollen->verticalScrollBar()->sizeHint().width());
    addDockWidget(Qt::RightDockWidgetArea, dock);
}

void TErkunder::ErzeugeDialoge()
{
    Warnung = [this](const QString& ueberschrift, const QString& text) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), ueberschrift, QMessageBox::Ok, this);
        box.setInformativeText(text);
        box.exec();
    };
    Rueckfrage = [this](const QString& frage) {
        return QMessageBox::question(this, windowTitle(), frage, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    // Replacing is asked by the window itself, so the dialogs do not ask too.
    const auto dialog = [this](QFileDialog::AcceptMode art, const QStringList& filter, const QString& endung,
                               const QString& vorschlag) {
        QFileDialog dialog(this);
        dialog.setAcceptMode(art);
        dialog.setFileMode(art == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(filter);
        dialog.setDefaultSuffix(endung);
        dialog.selectFile(vorschlag);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    const QStringList szenen{T("Szenen (*.ini)", "Scenes (*.ini)"), T("Alle Dateien (*)", "All files (*)")};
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

// --- The answers ---------------------------------------------------------------

void TErkunder::WerteGeaendert()
{
    exaktGezeigt_ = false;
    WerteZeigen();
    SzenentextZeigen();
    Wuenschen();
}

void TErkunder::WerteZeigen()
{
    zeigend_ = true;
    lk::Szenenwerte werte = modell_->Werte();
    for (const auto& [wert, feld] : zahlfelder_)
        Stelle(feld, wert(werte));
    for (const auto& [lesen, feld] : jafelder_) {
        const QSignalBlocker stumm(feld);
        feld->setChecked(lesen(werte));
    }
    {
        const QSignalBlocker stumm(bewegtWahl_);
        bewegtWahl_->setCurrentIndex(werte.Bewegt == lk::Bewegung::Kamera ? 0 : 1);
    }
    const lk::Wert3& g = modell_->Geschwindigkeit();
    const lk::geometrie::TVektor v = lk::geometrie::Vektor(g.X, g.Y, g.Z);
    const double beta = v.Betrag;
    richtung_ = lk::geometrie::RichtungVon(v, richtung_);
    Stelle(betaFeld_, std::min(beta, betaFeld_->maximum()));
    Stelle(azimutFeld_, richtung_.Azimut);
    Stelle(elevationFeld_, richtung_.Elevation);
    if (!betaRegler_->isSliderDown() && ReglerAus(beta) != betaRegler_->value()) {
        const QSignalBlocker stumm(betaRegler_);
        betaRegler_->setValue(ReglerAus(beta));
    }
    komponenten_->setText(QStringLiteral("(%1, %2, %3)").arg(g.X, 0, 'f', 4).arg(g.Y, 0, 'f', 4).arg(g.Z, 0, 'f', 4));
    zeigend_ = false;
}

// A change from the panel; none while the panel is being set from the values.
void TErkunder::Setze(const std::function<void(lk::Szenenwerte&)>& aenderung, const QString& was, int quelle,
                      bool fortsetzen)
{
    if (!zeigend_)
        modell_->Aendern(aenderung, was, quelle, fortsetzen);
}

double TErkunder::Beta() const
{
    const lk::Wert3& v = modell_->Geschwindigkeit();
    return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

void TErkunder::GeschwindigkeitSetzen(double beta, int quelle, bool fortsetzen)
{
    if (!zeigend_)
        modell_->GeschwindigkeitSetzen(beta, richtung_, T("Geschwindigkeit", "Velocity"), quelle, fortsetzen);
}

// --- Frames --------------------------------------------------------------------

QSize TErkunder::Zeichenflaeche() const
{
    const int wahl = flaecheWahl_ ? flaecheWahl_->currentIndex() : 0;
    if (wahl > 0)
        return Flaechenvorwahl[wahl - 1];
    // The picture fills the picture area one to one: the drawing area adds the
    // header above it and the margins around it.
    return (feld_->Geraetegroesse() + rand_).expandedTo(QSize(200, 200));
}

lk::Bildwunsch TErkunder::Wunsch() const
{
    lk::Bildwunsch wunsch;
    wunsch.Werte = modell_->Werte();
    wunsch.Zeichenflaeche = Zeichenflaeche();
    wunsch.Sprachwahl = Sprachwahl();
    wunsch.Bildindex = modell_->Bildindex();
    wunsch.GleichesPortrait = nebeneinander_ && nebeneinander_->isChecked();
    return wunsch;
}

void TErkunder::Wuenschen()
{
    if (!planer_ || !feld_)
        return;
    exaktGezeigt_ = false;
    const lk::Bildwunsch wunsch = Wunsch();
    planer_->Wuenschen(wunsch);
    if (wunsch.GleichesPortrait) {
        // The same values rendered the other way.
        const bool relativistisch = wunsch.Werte.Art == lk::Darstellung::Relativistisch;
        lk::Bildwunsch anders = wunsch;
        anders.Werte.Art = relativistisch ? lk::Darstellung::Klassisch : lk::Darstellung::Relativistisch;
        vergleichsplaner_->Wuenschen(anders);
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
    emit VergleichGezeigt(bild.Fehler.isEmpty() ? bild.Raster : 0);
}

// Probing every pixel for the light's travel times takes about as long as the
// frame: done on the pool once the picture has rested a moment, so that it never
// takes a core from the frames of a drag, and shown in the readout when ready.
void TErkunder::LaufzeitenNachreichen(const lk::Erkundungsbild& bild)
{
    if (bild.Raster != 1 || !bild.Szene)
        return;
    lk::Erkundungsbild szenenbild;  // the frame's scene alone: its pixels stay here
    szenenbild.Szene = bild.Szene;
    szenenbild.Raster = bild.Raster;
    QTimer::singleShot(Laufzeitenpause, this, [this, szenenbild] {
        if (feld_->Bild().Szene != szenenbild.Szene)
            return;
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
    ++gezeigt_;
    if (!bild.Fehler.isEmpty()) {
        // The last good picture stays; the reason goes where the eye is, on the
        // status line too, as the spin boxes may show a value clamped to their range.
        fehler_->setText(bild.Fehler);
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
    if (bild.Raster == 1) {
        rand_ = bild.Zeichenflaeche - bild.Bildgroesse;
        exaktGezeigt_ = true;
    }
    // A picture of another size (the window resized, a presentation begun): the
    // pin keeps its place in the picture, the nearest to its direction.
    const QSize alt = feld_->Bild().Bildgroesse;
    if (feld_->Angeheftet() && bild.Bildgroesse != alt && !alt.isEmpty()) {
        const QPoint p = *feld_->Angeheftet();
        feld_->Anheften(QPoint(p.x() * bild.Bildgroesse.width() / alt.width(),
                               p.y() * bild.Bildgroesse.height() / alt.height()));
    }
    feld_->Zeige(bild);
    LaufzeitenNachreichen(bild);
    if (bild.Bildanzahl != bildanzahl_) {
        bildanzahl_ = bild.Bildanzahl;
        BildwahlZeigen();
    }
    MesswerteZeigen();
    ProbeZeigen();
    emit BildGezeigt(bild.Raster);
}

void TErkunder::BildwahlZeigen()
{
    {
        const QSignalBlocker stumm(bildRegler_);
        bildRegler_->setRange(0, bildanzahl_ - 1);
        bildRegler_->setValue(std::min(modell_->Bildindex(), bildanzahl_ - 1));
    }
    bildText_->setText(T("Bild %1 von %2", "Frame %1 of %2").arg(bildRegler_->value() + 1).arg(bildanzahl_));
}

const lk::Erkundungsbild& TErkunder::GezeigtesBild() const
{
    return feld_->Bild();
}

void TErkunder::MesswerteZeigen()
{
    const lk::Erkundungsbild& bild = feld_->Bild();
    const lk::Messwerte m = lk::Messen(bild, zeigerDrinnen_ ? zeiger_ : QPointF(-1, -1));
    QString text = QStringLiteral("β = %1   γ = %2   v = (%3, %4, %5) c, %6")
                       .arg(m.Beta, 0, 'f', 6)
                       .arg(m.Gamma, 0, 'f', 4)
                       .arg(m.V[0], 0, 'f', 4)
                       .arg(m.V[1], 0, 'f', 4)
                       .arg(m.V[2], 0, 'f', 4)
                       .arg(m.KameraBewegt ? T("Kamera", "camera") : T("Portrait", "portrait"));
    QStringList zeiger;
    if (m.Dopplerfaktor)
        zeiger << T("Doppler-Faktor D = ν empf./ν ausg. = %1 (λ empf./λ ausg. = %2)",
                    "Doppler factor D = ν received/ν sent = %1 (λ received/λ sent = %2)")
                      .arg(*m.Dopplerfaktor, 0, 'f', 4)
                      .arg(1.0 / *m.Dopplerfaktor, 0, 'f', 4);
    if (m.Wellenlaenge) {
        const QString unsichtbar = lk::Unsichtbarname(lk::BereichVon(*m.Wellenlaenge), Sprachwahl());
        zeiger << T("Wellenlänge λ = %1 nm", "wavelength λ = %1 nm").arg(*m.Wellenlaenge, 0, 'f', 1) +
                      (unsichtbar.isEmpty() ? QString() : T(" (%1: schwarz)", " (%1: black)").arg(unsichtbar));
    }
    if (m.Helligkeitsfaktor)
        zeiger << (m.Relativistisch ? T("Helligkeitsfaktor D² = %1", "brightness factor D² = %1")
                                    : T("Helligkeitsfaktor %1", "brightness factor %1"))
                      .arg(*m.Helligkeitsfaktor, 0, 'f', 3);
    if (!zeigerDrinnen_)
        zeiger = {T("Zeiger über das Bild führen für Doppler-Faktor, Wellenlänge und Helligkeit.",
                    "Point at the picture for the Doppler factor, wavelength and brightness.")};
    else if (zeiger.isEmpty())
        zeiger = {T("Hier kommt kein Licht von Portrait oder Boden an.",
                    "No light from the portrait or the floor arrives here.")};
    // Presenting, the pinned pixel's key values are read from the back row too.
    if (vortrag_ && vortrag_->An() && probe_ && feld_->Angeheftet())
        zeiger << u'\n' + Probenauszug(lk::Probenzeilen(*probe_, *feld_->Angeheftet(), Sprachwahl()));
    const std::optional<std::pair<QPoint, QPoint>>& strecke = feld_->Strecke();
    const QString zeit = Zeittext(lk::ZeitVon(bild), Sprachwahl());
    const QString messung =
        Streckentext(strecke ? lk::StreckeMessen(bild, strecke->first, strecke->second) : std::nullopt, Sprachwahl());
    messwerte_->setText(text + u'\n' + zeiger.join(QStringLiteral("   ")) + u'\n' +
                        (zeit.isEmpty() ? messung : zeit + QStringLiteral(".  ") + messung));
    LegendeZeigen();
}

// The pinned pixel's probe: the table, the top view's ray and the legend.
void TErkunder::ProbeZeigen()
{
    const lk::Erkundungsbild& bild = feld_->Bild();
    const std::optional<QPoint>& pixel = feld_->Angeheftet();
    probe_ = pixel ? lk::Proben(bild, QPointF(*pixel) + QPointF(0.5, 0.5)) : std::nullopt;
    // The readout holds what goes with the pin: presenting, its key values; the measured line.
    MesswerteZeigen();
    vergleich_->Anheften(pixel);
    draufsicht_->Zeige(lk::DraufsichtVon(bild), probe_);
    LegendeZeigen();
    DiagrammZeigen();
    if (!probe_) {
        probentabelle_->Hinweis(T("Klick ins Bild (oder Eingabe im Bild) heftet ein Pixel an; seine Werte stehen "
                                  "dann hier, sein Strahl in der Draufsicht.",
                                  "Click on the picture (or Enter in it) to pin a pixel; its values are shown here "
                                  "and its ray in the top view."));
        return;
    }
    const QList<lk::Probenzeile> zeilen = lk::Probenzeilen(*probe_, *pixel, Sprachwahl());
    const std::optional<lk::Strahlprobe> daneben =
        nebeneinander_->isChecked() ? lk::Proben(vergleich_->Bild(), QPointF(*pixel) + QPointF(0.5, 0.5)) : std::nullopt;
    if (!daneben) {
        probentabelle_->Zeige(zeilen);
        return;
    }
    probentabelle_->Zeige(zeilen, lk::Probenzeilen(*daneben, *pixel, Sprachwahl()), feldTitel_->text(),
                          vergleichTitel_->text());
}

void TErkunder::AnheftungLoesen()
{
    feld_->Anheften(std::nullopt);
    ProbeZeigen();
}

// The legend follows the pointer over the picture, else the pinned pixel.
void TErkunder::LegendeZeigen()
{
    if (!legende_)
        return;
    const lk::Erkundungsbild& bild = feld_->Bild();
    const std::optional<lk::Strahlprobe> probe = zeigerDrinnen_ ? lk::Proben(bild, zeiger_) : probe_;
    legende_->Zeige(modell_->Werte().Schwarzweiss, bild.Farbtabelle, probe);
}

// The plots for the answers' speed, the pinned pixel marked where it hit something moving.
void TErkunder::DiagrammZeigen()
{
    lk::Kurvenlage lage;
    lage.Beta = std::min(Beta(), 0.999999);
    lage.KameraBewegt = modell_->Werte().Bewegt == lk::Bewegung::Kamera;
    lage.Relativistisch = modell_->Werte().Art == lk::Darstellung::Relativistisch;
    diagramm_->Zeige(lage, probe_ ? lk::Blickwinkel(*probe_) : std::nullopt);
}

// The exact frame of the answers as they are: the one shown, or one worked out now.
lk::Erkundungsbild TErkunder::ExaktesBild()
{
    if (exaktGezeigt_ && feld_->Bild().Raster == 1 && !feld_->Bild().Nummern.empty())
        return feld_->Bild();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lk::Erkundung quelle;
    lk::Erkundungsbild bild = quelle.Rechnen(Wunsch(), *QThreadPool::globalInstance());
    QApplication::restoreOverrideCursor();
    return bild;
}

// --- Commands ------------------------------------------------------------------

bool TErkunder::SzeneOeffnen(const QString& datei)
{
    try {
        // Read once: a pipe gives its bytes only once, and the texts belong to these values.
        const QString text = lk::TextAusBytes(lk::DateiinhaltLesen(datei));
        // A scene is whole: what it leaves out is the default, and the animation starts at its first frame.
        const lk::Szenenangaben neu = lk::AngabenAusAntworten(lk::ParameterAusText(text, datei, Sprachwahl()), Sprachwahl());
        {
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
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    // A pipe (a shell's <(...)) cannot be opened again.
    if (QFileInfo(datei).isFile()) {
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
    AnheftungLoesen();
    SzeneOeffnen(datei);
}

// A prepared scene's title and explanation above the picture; other scenes have
// none. Once an answer differs from the scene's, the text says it no longer applies.
void TErkunder::SzenentextZeigen()
{
    const lk::Szenenbeschreibung& szene = modell_->Szene();
    const QString titel = szene.Titel[Sprachwahl()];
    szenenrahmen_->setVisible(!titel.isEmpty());
    if (titel.isEmpty())
        return;
    const bool geaendert = modell_->SzeneGeaendert();
    szenentext_->setText(
        geaendert ? QStringLiteral("<b>%1</b> – <i>%2</i><br><span style=\"color:gray\">%3</span>")
                        .arg(titel.toHtmlEscaped(), T("geändert: die Erklärung galt der Szene, wie sie geöffnet wurde",
                                                      "changed: the explanation was for the scene as opened"),
                             szene.Erklaerung[Sprachwahl()].toHtmlEscaped())
                  : QStringLiteral("<b>%1</b><br>%2").arg(titel.toHtmlEscaped(), szene.Erklaerung[Sprachwahl()].toHtmlEscaped()));
    SzenenhoeheSetzen();
}

// The texts around the picture in the window's type, or large for a presentation;
// their heights fixed in lines, so the picture keeps its place as they change.
void TErkunder::SchriftSetzen(bool gross)
{
    QFont schrift = font();
    if (gross)
        schrift.setPixelSize(TVortrag::Schrifthoehe(screen()));
    for (QWidget* text : {static_cast<QWidget*>(szenentext_), static_cast<QWidget*>(messwerte_),
                          static_cast<QWidget*>(feldTitel_), static_cast<QWidget*>(vergleichTitel_)})
        text->setFont(schrift);
    const int zeile = QFontMetrics(schrift).lineSpacing();
    // Presenting, the readout has a line for the probe, and the scene text gives way to the picture.
    messwerte_->setFixedHeight((gross ? 7 : 6) * zeile + 8);
    SzenenhoeheSetzen();
}

// The scene's text keeps five lines of the window's type, scrolling beyond. Presenting,
// there is no one to scroll: it is as high as the whole text across the screen, up to a
// third of it, and changes only with the scene.
void TErkunder::SzenenhoeheSetzen()
{
    const int zeile = QFontMetrics(szenentext_->font()).lineSpacing();
    if (!vortrag_ || !vortrag_->An()) {
        szenenrahmen_->setFixedHeight(5 * zeile + 8);
        return;
    }
    const QRect schirm = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    szenenrahmen_->setFixedHeight(std::min(szenentext_->heightForWidth(schirm.width()) + 8, schirm.height() / 3));
}

void TErkunder::VortragClick(bool an)
{
    vortrag_->Umschalten(an);
    vortragEnde_->setEnabled(an);
    MesswerteZeigen();
}

void TErkunder::NebeneinanderClick(bool an)
{
    AnheftungLoesen();
    vergleichSpalte_->setVisible(an);
    feldTitel_->setVisible(an);
    Wuenschen();
}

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
    if (modell_->Aufnahme().Schritte.empty())
        return;
    const QString datei = Flugziel(T("flug.flug", "flight.flug"));
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    const QSize flaeche = Zeichenflaeche();
    // The drawing area the flight was seen in, and how to draw it again.
    const QString text = QStringLiteral("# lorentzkamera-render --flight %1 --window %2x%3 --lang %4\n")
                             .arg(QFileInfo(datei).fileName())
                             .arg(flaeche.width())
                             .arg(flaeche.height())
                             .arg(Sprachwahl() == lk::Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de")) +
                         lk::FlugAlsText(modell_->Aufnahme());
    QSaveFile ziel(datei);
    const QByteArray bytes = text.toUtf8();
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(bytes) != bytes.size() || !ziel.commit()) {
        Warne(T("Der Flug kann nicht gespeichert werden.", "The flight cannot be saved."),
              datei + QStringLiteral(": ") + ziel.errorString());
        return;
    }
    statusBar()->showMessage(T("Flug gespeichert: %1", "Flight saved: %1").arg(datei), 5000);
}

// The portrait dragged in the top view: the scene's position back to the one entered.
void TErkunder::PortraitGezogen(QPointF ort, bool fertig)
{
    const std::optional<lk::Draufsicht>& ansicht = draufsicht_->Ansicht();
    if (!ansicht)
        return;
    const bool erster = !zugbeginn_;
    if (erster)
        zugbeginn_.emplace(modell_->Werte(), ansicht->Portraitmitte);
    const auto& [basis, mitte] = *zugbeginn_;
    const QPointF weg = ansicht->Dehnung.map(ort - mitte);
    // To a centimetre, as the position's fields show it.
    Setze(
        [&](lk::Szenenwerte& w) {
            w = basis;
            w.Portraitort.X = lk::AufStellen(basis.Portraitort.X + weg.x(), 2);
            w.Portraitort.Y = lk::AufStellen(basis.Portraitort.Y + weg.y(), 2);
        },
        T("Portrait verschoben", "Portrait moved"), Draufsichtzug, !erster);
    if (fertig) {
        zugbeginn_.reset();
        modell_->GesteBeenden();
        planer_->Ruht();
        vergleichsplaner_->Ruht();
    }
}

void TErkunder::SzeneOeffnenClick()
{
    const QString datei = Szenenwahl(windowFilePath());
    if (!datei.isEmpty())
        SzeneWaehlen(datei);
}

void TErkunder::ZuletztZeigen()
{
    zuletzt_->clear();
    const QStringList liste = Einstellungen().value(QStringLiteral("zuletzt")).toStringList();
    for (int i = 0; i < liste.size(); ++i) {
        const QString datei = liste[i];
        QAction* aktion = zuletzt_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(datei).fileName()));
        aktion->setToolTip(datei);
        connect(aktion, &QAction::triggered, this, [this, datei] { SzeneWaehlen(datei); });
    }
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
    const QString liste = vorhanden.mid(0, 5).join(QStringLiteral(", ")) +
                          (vorhanden.size() > 5 ? QStringLiteral(", …") : QString());
    return Rueckfrage(T("%n Datei(en) gibt es schon und würden ersetzt: %1. Ersetzen?",
                        "%n file(s) exist already and would be replaced: %1. Replace them?")
                          .replace(QStringLiteral("%n"), QString::number(vorhanden.size()))
                          .arg(liste));
}

void TErkunder::SzeneSpeichernClick()
{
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
    setWindowFilePath(QFileInfo(datei).absoluteFilePath());
    statusBar()->showMessage(T("Szene gespeichert: %1", "Scene saved: %1").arg(datei), 5000);
}

void TErkunder::BildSpeichernClick()
{
    const QString datei = Bildziel(T("bild.gif", "picture.gif"));
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    const lk::Erkundungsbild bild = ExaktesBild();
    if (!bild.Gueltig()) {
        Warne(T("Es gibt kein Bild zu speichern.", "There is no picture to save."), bild.Fehler);
        return;
    }
    try {
        if (datei.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
            QSaveFile ziel(datei);
            QImageWriter schreiber(&ziel, "png");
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
    if (bild.Gueltig())
        QGuiApplication::clipboard()->setImage(bild.Bild);
}

void TErkunder::DiagrammSpeichernClick()
{
    const QString datei = Diagrammziel(T("diagramme.png", "plots.png"));
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    try {
        diagramm_->Speichern(datei);
    } catch (const lk::DateiFehler& fehler) {
        Warne(T("Die Diagramme können nicht gespeichert werden.", "The plots cannot be saved."),
              QString::fromStdString(fehler.what()));
        return;
    }
    statusBar()->showMessage(T("Diagramme gespeichert: %1", "Plots saved: %1").arg(datei), 5000);
}

void TErkunder::AnimationBerechnenClick()
{
    if (animationslauf_.joinable())
        return;
    const QString datei = Animationsziel(QStringLiteral("animation.gif"));
    if (datei.isEmpty())
        return;
    const QString verzeichnis = QFileInfo(datei).absolutePath();
    std::shared_ptr<lk::Animationsrechnung> rechnung;
    try {
        rechnung = std::make_shared<lk::Animationsrechnung>(lk::AntwortenAusAngaben(modell_->Angaben(), Sprachwahl()),
                                                           Zeichenflaeche(), Sprachwahl(), verzeichnis, datei, 100);
    } catch (const std::exception& fehler) {
        Warne(T("Die Animation kann nicht berechnet werden.", "The animation cannot be rendered."),
              QString::fromStdString(fehler.what()));
        return;
    }
    if (!Ersetzen(rechnung->Dateien()))
        return;

    const int gesamt = static_cast<int>(rechnung->Dateien().size()) - 1;
    fortschritt_ = new QProgressDialog(T("Animation wird berechnet …", "Rendering the animation …"),
                                       T("Abbrechen", "Cancel"), 0, gesamt, this);
    fortschritt_->setObjectName(QStringLiteral("Fortschritt"));
    fortschritt_->setWindowModality(Qt::NonModal);
    fortschritt_->setMinimumDuration(0);
    fortschritt_->setAttribute(Qt::WA_DeleteOnClose);
    connect(fortschritt_, &QProgressDialog::canceled, this, &TErkunder::AnimationAbbrechen);
    fortschritt_->show();
    animation_->setEnabled(false);
    animationHalt_ = false;
    animationslauf_ = std::thread([this, rechnung] {
        QString fehlertext;
        try {
            rechnung->Zeichnen(
                std::max(QThread::idealThreadCount(), 1),
                [this](int fertig, int) {
                    QMetaObject::invokeMethod(this, [this, fertig] {
                        if (fortschritt_)
                            fortschritt_->setValue(fertig);
                    });
                },
                &animationHalt_);
        } catch (const std::exception& fehler) {
            fehlertext = QString::fromStdString(fehler.what());
        }
        QMetaObject::invokeMethod(this, [this, fehlertext] {
            if (animationslauf_.joinable())
                animationslauf_.join();
            animation_->setEnabled(true);
            // Cancelling may end a wait for a pipe's reader with an error: it was still asked for.
            const bool abgebrochen = animationHalt_;
            const bool geschrieben = fehlertext.isEmpty() && !abgebrochen;
            // Closing the progress dialog would count as cancelling it.
            if (fortschritt_) {
                fortschritt_->disconnect(this);
                fortschritt_->close();
            }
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
    animationHalt_ = true;
}

void TErkunder::VorgabenClick()
{
    modell_->GesteBeenden();
    modell_->Aendern(lk::Standardangaben(Sprachwahl()), T("Vorgaben", "Defaults"), lk::Erkundermodell::Einzeln);
}

void TErkunder::AbspielenClick()
{
    if (abspielen_->isChecked())
        abspieluhr_->start();
    else
        abspieluhr_->stop();
    abspielen_->setText(abspielen_->isChecked() ? T("&Pause", "&Pause") : T("&Abspielen", "&Play"));
}

void TErkunder::NaechstesBild()
{
    bildRegler_->setValue(bildanzahl_ > 1 ? (modell_->Bildindex() + 1) % bildanzahl_ : 0);
}

void TErkunder::VorwahlClick(int stufe)
{
    modell_->Vorwahl(Vorwahlen[stufe], richtung_, T("Geschwindigkeit", "Velocity"));
}

void TErkunder::Warne(const QString& ueberschrift, const QString& text)
{
    Warnung(ueberschrift, text);
}

void TErkunder::closeEvent(QCloseEvent* ereignis)
{
    abspieluhr_->stop();
    AnimationAbbrechen();
    QMainWindow::closeEvent(ereignis);
}
