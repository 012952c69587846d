// The explorer's side panel: the fields show the model's values, and a field
// changed is a change of the model.

#include "Erkunder.h"
#include "ErkunderTeile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "Feldgeste.h"
#include "flow/Zahltext.h"

namespace {

// The speed slider runs linearly in rapidity, atanh β, from 0 to β = 0.9999.
const double Hoechstrapiditaet = std::atanh(0.9999);
// The slider runs over positions 0 to 1000, so each step is a thousandth of the rapidity range.
constexpr int Reglerschritte = 1000;
// This is the interval of abspieluhr_, so playback advances four frames a second.
constexpr int Abspieltakt = 250;  // ms per animation frame

// Maps a speed to a slider position by its share of the top rapidity. For example 0.5 gives 111,
// 0.9 gives 297 and 0.99 gives 534. The clamp keeps atanh finite and the result within 0–1000: a
// negative β gives 0, and anything above 0.9999 gives 1000.
int ReglerAus(double beta)
{
    return static_cast<int>(std::lround(std::atanh(std::clamp(beta, 0.0, 0.9999)) / Hoechstrapiditaet * Reglerschritte));
}

// Inverse of ReglerAus, but not exact after rounding: position 111 gives about 0.50026, not 0.5,
// and position 1000 gives 0.9999.
double BetaAus(int regler)
{
    return std::tanh(regler * Hoechstrapiditaet / Reglerschritte);
}

// A spin box's value set without telling anyone, and only when it shows another.
void Stelle(QDoubleSpinBox* feld, double wert)
{
    // Nothing is written if the difference is under half of the last shown decimal. With 2
    // decimals that is 0.005, so a value that would display the same leaves the field untouched.
    if (std::fabs(feld->value() - wert) < 0.5 * std::pow(10.0, -feld->decimals()))
        return;
    // The blocker suppresses valueChanged until the end of scope, so showing a model value never
    // comes back to the model as an edit.
    const QSignalBlocker stumm(feld);
    feld->setValue(wert);
}

} // namespace

using namespace lk::erkunder;

// Builds a spin box tied to one member of Szenenwerte through the accessor wert, and records the
// pair in zahlfelder_ so that WerteZeigen can refresh it. A name like "x" becomes the object name
// "xFeld".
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
    // Without keyboard tracking, valueChanged fires only on Enter, on losing focus or on stepping,
    // not for every typed digit.
    feld->setKeyboardTracking(false);
    feld->setAccelerated(true);
    feldgeste_->Bewachen(feld);
    // The & mnemonic marker is stripped for the change's name, so "Portrait &x" becomes "Portrait
    // x".
    const QString was = QString(titel).remove(u'&');
    // Each number field gets its own source: the first is Feld (100), the next 101, and so on.
    // Steps on one field can then merge without merging with another field's steps. The size is
    // read before the emplace at the end, so the numbering follows zahlfelder_'s order.
    const int quelle = Feld + static_cast<int>(zahlfelder_.size());
    // The lambda captures the accessor and the decimals by value, because it outlives this call.
    connect(feld, &QDoubleSpinBox::valueChanged, this, [this, feld, wert, stellen, was, quelle](double zahl) {
        // Rounded to the field's decimals as the number it shows.
        Setze([&](lk::Szenenwerte& w) { wert(w) = lk::AufStellen(zahl, stellen); }, was, quelle,
              feldgeste_->Fortsetzung(feld));
    });
    zahlfelder_.emplace_back(wert, feld);
    return feld;
}

// Check box counterpart of Zahlfeld: it reads and writes the model through two function pointers
// and is recorded in jafelder_ for WerteZeigen.
QCheckBox* TErkunder::Jafeld(const char* name, bool (*lesen)(const lk::Szenenwerte&),
                             void (*setzen)(lk::Szenenwerte&, bool), const QString& titel, const QString& tipp)
{
    auto* feld = new QCheckBox(titel, this);
    feld->setObjectName(QLatin1String(name) + QStringLiteral("Wahl"));
    feld->setToolTip(tipp);
    connect(feld, &QCheckBox::toggled, this, [this, setzen, titel](bool ja) {
        // Every check box reports the shared source Feld and passes no continuation flag, so each
        // toggle is handed to the model on its own.
        Setze([&](lk::Szenenwerte& w) { setzen(w, ja); }, QString(titel).remove(u'&'), Feld);
    });
    jafelder_.emplace_back(lesen, feld);
    return feld;
}

// Wraps Zahlfeld in a labelled form row. The buddy makes the label's & mnemonic move focus into
// the field.
void TErkunder::Zahlzeile(QFormLayout* form, const char* name, Zahlzugriff wert, const QString& titel, double min,
                          double max, int stellen, double schritt, const QString& einheit, const QString& tipp)
{
    QDoubleSpinBox* feld = Zahlfeld(name, wert, titel, min, max, stellen, schritt, einheit, tipp);
    auto* text = new QLabel(titel, form->parentWidget());
    text->setBuddy(feld);
    form->addRow(text, feld);
}

// Stacks the four groups, the defaults button and the error label in a column. The column goes in
// a scroll area, and the scroll area in a dock on the right.
void TErkunder::ErzeugeSeitenleiste()
{
    auto* leiste = new QWidget;
    auto* spalte = new QVBoxLayout(leiste);
    spalte->addWidget(ErzeugeBewegungsgruppe(leiste));
    spalte->addWidget(ErzeugeSzenengruppe(leiste));
    spalte->addWidget(ErzeugeDarstellungsgruppe(leiste));
    spalte->addWidget(ErzeugeAnimationsgruppe(leiste));

    auto* vorgabenKnopf = new QPushButton(T("&Vorgaben", "&Defaults"), leiste);
    vorgabenKnopf->setObjectName(QStringLiteral("VorgabenKnopf"));
    vorgabenKnopf->setToolTip(T("Alle Antworten zurück auf die Vorgaben (rückgängig zu machen).",
                                "Every answer back to its default (can be undone)."));
    connect(vorgabenKnopf, &QPushButton::clicked, this, &TErkunder::VorgabenClick);
    spalte->addWidget(vorgabenKnopf);

    // Plain text keeps a message containing markup characters from being read as rich text. The
    // palette shows it in red.
    fehler_ = new QLabel(leiste);
    fehler_->setObjectName(QStringLiteral("Fehler"));
    fehler_->setWordWrap(true);
    fehler_->setTextFormat(Qt::PlainText);
    QPalette rot = fehler_->palette();
    rot.setColor(QPalette::WindowText, QColor(190, 0, 0));
    fehler_->setPalette(rot);
    spalte->addWidget(fehler_);
    // The stretch keeps the groups at the top when the dock is taller than its content.
    spalte->addStretch(1);

    auto* rollen = new QScrollArea;
    rollen->setWidget(leiste);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    // Horizontal scrolling is off; instead the minimum width below leaves room for everything.
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* dock = new QDockWidget(T("Parameter", "Parameters"), this);
    dock->setObjectName(QStringLiteral("Parameterleiste"));
    // The dock can be moved and floated but has no close feature.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(rollen);
    // The panel's preferred width plus the vertical scroll bar's width, so that a scroll bar never
    // covers the fields.
    rollen->setMinimumWidth(leiste->sizeHint().width() + rollen->verticalScrollBar()->sizeHint().width());
    addDockWidget(Qt::RightDockWidgetArea, dock);
}

// Speed and direction, and what moves.
QGroupBox* TErkunder::ErzeugeBewegungsgruppe(QWidget* leiste)
{
    auto* bewegung = new QGroupBox(T("Bewegung", "Motion"), leiste);
    auto* form = new QFormLayout(bewegung);
    betaRegler_ = new QSlider(Qt::Horizontal, bewegung);
    betaRegler_->setObjectName(QStringLiteral("BetaRegler"));
    betaRegler_->setRange(0, Reglerschritte);
    // PageUp and PageDown move 50 positions, a twentieth of the range.
    betaRegler_->setPageStep(Reglerschritte / 20);
    feldgeste_->Bewachen(betaRegler_);
    betaRegler_->setToolTip(T("Geschwindigkeit β = v/c, gleichmäßig in der Rapidität: 0,5, 0,9, 0,99 und 0,999 "
                              "liegen in etwa gleichen Abständen. Tasten 0–5: β = 0, 0,3, 0,5, 0,9, 0,99, 0,999.",
                              "Speed β = v/c, even in rapidity: 0.5, 0.9, 0.99 and 0.999 lie about equally far "
                              "apart. Keys 0–5: β = 0, 0.3, 0.5, 0.9, 0.99, 0.999."));
    connect(betaRegler_, &QSlider::valueChanged, this,
            [this](int wert) {
                // A change continues the current gesture while the handle is held, or when
                // feldgeste_ reports a continuation for the slider.
                const bool fortsetzen = feldgeste_->Fortsetzung(betaRegler_) || betaRegler_->isSliderDown();
                // Rounded to six decimals, matching betaFeld_; position 111 sends about 0.500256.
                GeschwindigkeitSetzen(std::round(BetaAus(wert) * 1e6) / 1e6, Regler, fortsetzen);
            });
    // Releasing the handle ends the model's gesture and calls Ruht on both planners.
    connect(betaRegler_, &QSlider::sliderReleased, this, [this] {
        modell_->GesteBeenden();
        planer_->Ruht();
        vergleichsplaner_->Ruht();
    });
    betaFeld_ = new QDoubleSpinBox(bewegung);
    betaFeld_->setObjectName(QStringLiteral("BetaFeld"));
    // The top of 0.999999 keeps β below 1 at the field's six decimals.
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
    // The β label's mnemonic focuses the slider, not the spin box beside it.
    betaText->setBuddy(betaRegler_);
    form->addRow(betaText, betaZeile);

    azimutFeld_ = new QDoubleSpinBox(bewegung);
    azimutFeld_->setObjectName(QStringLiteral("AzimutFeld"));
    azimutFeld_->setRange(-180, 180);
    azimutFeld_->setDecimals(1);
    azimutFeld_->setSingleStep(5);
    // Wrapping lets stepping past 180° continue at −180°.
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
    // Both angle fields share one handler, which sends the pair of current values with the one
    // source Richtung. The zeigend_ check keeps WerteZeigen's own updates from reaching the model.
    for (QDoubleSpinBox* winkel : {azimutFeld_, elevationFeld_}) {
        feldgeste_->Bewachen(winkel);
        connect(winkel, &QDoubleSpinBox::valueChanged, this, [this, winkel] {
            if (!zeigend_)
                modell_->RichtungSetzen({azimutFeld_->value(), elevationFeld_->value()},
                                        T("Geschwindigkeit", "Velocity"), Richtung, feldgeste_->Fortsetzung(winkel));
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
    // Index 0 is the camera and index 1 the portrait. This order must match the mapping in the
    // handler below and in WerteZeigen.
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
    return bewegung;
}

// The scene: where the portrait stands, the camera.
QGroupBox* TErkunder::ErzeugeSzenengruppe(QWidget* leiste)
{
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
    // Jafeld's check box is added as a single full-width row with its own text.
    szenenform->addRow(Jafeld("Nachfuehren",
                              [](const lk::Szenenwerte& w) { return w.Nachfuehren; },
                              [](lk::Szenenwerte& w, bool ja) { w.Nachfuehren = ja; },
                              T("Kamera zum Portrait &drehen", "&Turn the camera to the portrait"),
                              T("Dreht die Kamera dorthin, wo das Portrait stand, als sein Licht es verließ.",
                                "Turns the camera to where the portrait stood when its light left it.")));
    return szene;
}

// How it is drawn, and the drawing area.
QGroupBox* TErkunder::ErzeugeDarstellungsgruppe(QWidget* leiste)
{
    auto* darstellung = new QGroupBox(T("Darstellung", "Rendering"), leiste);
    auto* darstellungsform = new QFormLayout(darstellung);
    // The check box maps onto the Darstellung enum: checked is Relativistisch, unchecked is
    // Klassisch.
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
    // The sense is inverted: checked means Schwarzweiss is false.
    darstellungsform->addRow(Jafeld("Farbig",
                                    [](const lk::Szenenwerte& w) { return !w.Schwarzweiss; },
                                    [](lk::Szenenwerte& w, bool ja) { w.Schwarzweiss = !ja; },
                                    T("&farbig (sonst schwarz-weiß)", "in &colour (else black and white)"),
                                    T("In Schwarz-Weiß folgt die Helligkeit dem Helligkeitsfaktor D² (Scheinwerfereffekt).",
                                      "In black and white the brightness follows the brightness factor D² (searchlight effect).")));
    bereichWahl_ = new QComboBox(darstellung);
    bereichWahl_->setObjectName(QStringLiteral("BereichWahl"));
    feldgeste_->Bewachen(bereichWahl_);
    // Item 0 is the picture area itself; items 1 onward follow Bereichsvorwahl in order.
    bereichWahl_->addItem(T("wie die Bildfläche", "as the picture area"));
    for (const QSize& g : Bereichsvorwahl)
        bereichWahl_->addItem(QStringLiteral("%1 × %2").arg(g.width()).arg(g.height()));
    bereichWahl_->setToolTip(T("Die Zeichenfläche, in der das große Bild angelegt wird (wie --window des "
                               "Stapelbefehls). Gezeigt wird es immer ganz.",
                               "The drawing area the large picture is laid out in (as the batch command's "
                               "--window). It is always shown whole."));
    // The drawing area is not a model value: the change calls AnheftungLoesen and Wuenschen
    // directly, not Setze.
    connect(bereichWahl_, &QComboBox::currentIndexChanged, this, [this] {
        AnheftungLoesen();
        Wuenschen();
    });
    auto* bereichText = new QLabel(T("&Zeichenfläche", "Drawing &area"), darstellung);
    bereichText->setBuddy(bereichWahl_);
    darstellungsform->addRow(bereichText, bereichWahl_);
    return darstellung;
}

// The animation's steps and the frame shown.
QGroupBox* TErkunder::ErzeugeAnimationsgruppe(QWidget* leiste)
{
    auto* animation = new QGroupBox(T("Animation", "Animation"), leiste);
    auto* animationsform = new QFormLayout(animation);
    // The animation fields use their plain names as titles, with no translation and no mnemonic.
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
    // Frame changes go straight to the model's BildindexSetzen, without passing through Setze and
    // its zeigend_ check.
    connect(bildRegler_, &QSlider::valueChanged, modell_, &lk::Erkundermodell::BildindexSetzen);
    abspielen_ = new QPushButton(T("&Abspielen", "&Play"), animation);
    abspielen_->setObjectName(QStringLiteral("Abspielen"));
    // Being checkable gives the button the state that AbspielenClick reads to start or stop the
    // timer.
    abspielen_->setCheckable(true);
    abspielen_->setToolTip(T("Läuft die Bilder der Animation der Reihe nach durch, oder hält an.",
                             "Walks through the frames of the animation in turn, or pauses."));
    connect(abspielen_, &QPushButton::clicked, this, &TErkunder::AbspielenClick);
    // The timer is owned by the explorer; each timeout calls NaechstesBild.
    abspieluhr_ = new QTimer(this);
    abspieluhr_->setInterval(Abspieltakt);
    connect(abspieluhr_, &QTimer::timeout, this, &TErkunder::NaechstesBild);
    bildText_ = new QLabel(animation);
    bildText_->setObjectName(QStringLiteral("BildText"));
    auto* bildZeile = new QHBoxLayout;
    bildZeile->addWidget(bildRegler_, 1);
    bildZeile->addWidget(abspielen_);
    animationsform->addRow(bildText_, bildZeile);
    return animation;
}


// The order matters: the exact flag is cleared first, then the fields and scene text show the new
// values, and then Wuenschen is called.
void TErkunder::WerteGeaendert()
{
    exaktGezeigt_ = false;
    WerteZeigen();
    SzenentextZeigen();
    Wuenschen();
}

void TErkunder::WerteZeigen()
{
    // zeigend_ stays true for the whole refresh, so any handler reached despite the blockers does
    // not pass a change to the model.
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
    // The speed shown is the magnitude of the model's velocity vector, not a separately stored β.
    const lk::Wert3& g = modell_->Geschwindigkeit();
    const lk::geometrie::TVektor v = lk::geometrie::Vektor(g.X, g.Y, g.Z);
    const double beta = v.Betrag;
    // Capped at the field's maximum, 0.999999, so that a faster speed still shows.
    Stelle(betaFeld_, std::min(beta, betaFeld_->maximum()));
    Stelle(azimutFeld_, modell_->Richtung().Azimut);
    Stelle(elevationFeld_, modell_->Richtung().Elevation);
    // The slider is not moved while the user holds it, so a drag is not pulled back. It is also
    // left alone when it already shows the position.
    if (!betaRegler_->isSliderDown() && ReglerAus(beta) != betaRegler_->value()) {
        const QSignalBlocker stumm(betaRegler_);
        betaRegler_->setValue(ReglerAus(beta));
    }
    // Four decimals per component, for example (0.5000, 0.0000, 0.0000).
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

// Like Setze, but for the speed; it passes through the model's GeschwindigkeitSetzen with the
// caller's source.
void TErkunder::GeschwindigkeitSetzen(double beta, int quelle, bool fortsetzen)
{
    if (!zeigend_)
        modell_->GeschwindigkeitSetzen(beta, T("Geschwindigkeit", "Velocity"), quelle, fortsetzen);
}

void TErkunder::VorgabenClick()
{
    // The running gesture is ended first, so that the reset is its own step with source Einzeln
    // and does not merge into an earlier drag.
    modell_->GesteBeenden();
    // The defaults depend on the chosen language.
    modell_->Aendern(lk::Standardangaben(Sprachwahl()), T("Vorgaben", "Defaults"), lk::Erkundermodell::Einzeln);
}

void TErkunder::VorwahlClick(int stufe)
{
    // stufe indexes Vorwahlen, so for example stufe 3 gives β = 0.9.
    modell_->Vorwahl(Vorwahlen[stufe], T("Geschwindigkeit", "Velocity"));
}

void TErkunder::AbspielenClick()
{
    if (abspielen_->isChecked())
        abspieluhr_->start();
    else
        abspieluhr_->stop();
    // The caption follows the checked state: Pause while playing, Play while paused.
    abspielen_->setText(abspielen_->isChecked() ? T("&Pause", "&Pause") : T("&Abspielen", "&Play"));
}

void TErkunder::NaechstesBild()
{
    // Frames wrap round: with 10 frames, index 9 goes to 0. With 0 or 1 frames the slider goes to
    // 0. The slider's valueChanged then passes the index on to the model.
    bildRegler_->setValue(bildanzahl_ > 1 ? (modell_->Bildindex() + 1) % bildanzahl_ : 0);
}
