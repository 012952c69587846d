// The explorer's teaching aids beside the picture: the readout, the top view,
// the ray probe, the legend and the plots.

#include "Erkunder.h"
#include "ErkunderTeile.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "Draufsicht.h"
#include "Erkundungsfeld.h"
#include "Legende.h"
#include "Leistenfach.h"
#include "Messanzeige.h"
#include "Probentabelle.h"
#include "Vortrag.h"
#include "Winkeldiagramm.h"
#include "errors/Fehler.h"
#include "flow/Probenzeilen.h"
#include "flow/Zahltext.h"

using namespace lk::erkunder;

// The teaching aids beside the picture, each in a panel of its own that a key shows and hides.
void TErkunder::ErzeugeLehrmittel()
{
    // A docked panel is put away behind an empty face, keeping its room (Leistenfach.h);
    // the plots float over the picture and close like a window until docked.
    const auto leiste = [this](const char* name, const QString& titel, QWidget* inhalt, Qt::DockWidgetArea ort,
                               Qt::Key taste, const QString& tipp) {
        // A panel with no dock area is still added at the bottom, since addDockWidget needs an
        // area; the caller then floats it.
        const bool schwebend = ort == Qt::NoDockWidgetArea;
        auto* dock = new QDockWidget(titel, this);
        dock->setObjectName(QLatin1String(name));
        // The panels are movable and floatable but cannot be closed; they are hidden only through
        // the Leistenfach switch.
        dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        auto* fach = new TLeistenfach(inhalt, T("%1: ausgeblendet", "%1: put away").arg(titel), dock);
        dock->setWidget(fach);
        dock->setToolTip(tipp);
        addDockWidget(schwebend ? Qt::BottomDockWidgetArea : ort, dock);
        // The switch gets the panel's name plus "Zeigen", so the caller can find it later with
        // findChild. It is added to the window as well as to the view menu, so its key works while
        // the menu is closed.
        QAction* zeigen = fach->Schalter(*dock);
        zeigen->setObjectName(QLatin1String(name) + QStringLiteral("Zeigen"));
        zeigen->setShortcut(taste);
        zeigen->setToolTip(tipp);
        addAction(zeigen);
        ansichtMenue_->addAction(zeigen);
        return dock;
    };

    draufsicht_ = new TDraufsicht(Sprachwahl(), this);
    draufsicht_->setObjectName(QStringLiteral("Draufsicht"));
    // Dragging the portrait in the top view reaches PortraitGezogen, which changes the scene's
    // values.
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
    // ErzeugeDiagrammfeld runs as an argument here and sets diagramm_, which the resize below
    // needs.
    QDockWidget* diagramme =
        leiste("DiagrammLeiste", T("Diagramme (F7)", "Plots (F7)"), ErzeugeDiagrammfeld(), Qt::NoDockWidgetArea,
               Qt::Key_F7,
               T("Doppler-Faktor, Wellenlängenverhältnis, Helligkeitsfaktor und Aberration gegen den Blickwinkel, "
                 "relativistisch und klassisch, mit dem angehefteten Pixel.",
                 "Doppler factor, wavelength ratio, brightness factor and aberration against the viewing angle, "
                 "relativistic and classical, with the pinned pixel."));
    // A window of its own over the picture: opening it leaves the picture area as it is.
    diagramme->setFloating(true);
    // The floating plots take their preferred size plus 40 pixels of height.
    diagramme->resize(diagramm_->sizeHint() + QSize(0, 40));
    // The switch is found by the name leiste gave it and is set off at start.
    diagramme->findChild<QAction*>(QStringLiteral("DiagrammLeisteZeigen"))->setChecked(false);
    // The signal's value is not used: ProbeZeigen reads the pin from feld_ itself.
    connect(feld_, &TErkundungsfeld::AngeheftetGeaendert, this, [this] { ProbeZeigen(); });
    connect(feld_, &TErkundungsfeld::Gemessen, this, &TErkunder::MesswerteZeigen);
    connect(vergleich_, &TErkundungsfeld::Gemessen, this, &TErkunder::MesswerteZeigen);
    // A pin set on the comparison field is copied to the main field, and ProbeZeigen copies it
    // back, so both fields always show the one pin held by feld_.
    connect(vergleich_, &TErkundungsfeld::AngeheftetGeaendert, this, [this](std::optional<QPoint> pixel) {
        feld_->Anheften(pixel);
        ProbeZeigen();
    });
    // The first call fills the probe table's hint, the top view, the legend and the plots before
    // any pixel is pinned.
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

void TErkunder::MesswerteZeigen()
{
    const lk::Erkundungsbild& bild = feld_->Bild();
    // With the pointer off the picture, Messen gets (-1, -1) instead of a point.
    const lk::Messwerte m = lk::Messen(bild, zeigerDrinnen_ ? zeiger_ : QPointF(-1, -1));
    // The text has three lines: the speed, the values under the pointer, and the picture's time
    // with the measured line.
    QString text = QStringLiteral("β = %1   γ = %2   v = (%3, %4, %5) c, %6")
                       .arg(m.Beta, 0, 'f', 6)
                       .arg(m.Gamma, 0, 'f', 4)
                       .arg(m.V[0], 0, 'f', 4)
                       .arg(m.V[1], 0, 'f', 4)
                       .arg(m.V[2], 0, 'f', 4)
                       .arg(m.KameraBewegt ? T("Kamera", "camera") : T("Portrait", "portrait"));
    QStringList zeiger;
    // Only the values that Messen sets appear. The wavelength ratio is 1/D, so D = 2 gives λ
    // received/λ sent = 0.5000.
    if (m.Dopplerfaktor)
        zeiger << T("Doppler-Faktor D = ν empf./ν ausg. = %1 (λ empf./λ ausg. = %2)",
                    "Doppler factor D = ν received/ν sent = %1 (λ received/λ sent = %2)")
                      .arg(*m.Dopplerfaktor, 0, 'f', 4)
                      .arg(1.0 / *m.Dopplerfaktor, 0, 'f', 4);
    if (m.Wellenlaenge) {
        // When the wavelength's range has a name, it is added with a note that the pixel is drawn
        // black there.
        const QString unsichtbar = lk::Unsichtbarname(lk::BereichVon(*m.Wellenlaenge), Sprachwahl());
        zeiger << T("Wellenlänge λ = %1 nm", "wavelength λ = %1 nm").arg(*m.Wellenlaenge, 0, 'f', 1) +
                      (unsichtbar.isEmpty() ? QString() : T(" (%1: schwarz)", " (%1: black)").arg(unsichtbar));
    }
    // The label says D² only for the relativistic rendering.
    if (m.Helligkeitsfaktor)
        zeiger << (m.Relativistisch ? T("Helligkeitsfaktor D² = %1", "brightness factor D² = %1")
                                    : T("Helligkeitsfaktor %1", "brightness factor %1"))
                      .arg(*m.Helligkeitsfaktor, 0, 'f', 3);
    // Off the picture, a prompt replaces whatever was collected; on it, with nothing collected,
    // the text says that no light arrives there.
    if (!zeigerDrinnen_)
        zeiger = {T("Zeiger über das Bild führen für Doppler-Faktor, Wellenlänge und Helligkeit.",
                    "Point at the picture for the Doppler factor, wavelength and brightness.")};
    else if (zeiger.isEmpty())
        zeiger = {T("Hier kommt kein Licht von Portrait oder Boden an.",
                    "No light from the portrait or the floor arrives here.")};
    // Presenting, the pinned pixel's key values are read from the back row too.
    if (vortrag_ && vortrag_->An() && probe_ && feld_->Angeheftet())
        zeiger << u'\n' + Probenauszug(lk::Probenzeilen(*probe_, *feld_->Angeheftet(), Sprachwahl()));
    const QString zeit = Zeittext(lk::ZeitVon(bild), Sprachwahl());
    const QString messung = Messungstext();
    // When the time text is empty, the last line holds only the measurement.
    messwerte_->setText(text + u'\n' + zeiger.join(QStringLiteral("   ")) + u'\n' +
                        (zeit.isEmpty() ? messung : zeit + QStringLiteral(".  ") + messung));
    // The legend is refreshed with every readout, so it follows each pointer move.
    LegendeZeigen();
}

// The pinned pixel's probe: the table, the top view's ray and the legend.
void TErkunder::ProbeZeigen()
{
    const lk::Erkundungsbild& bild = feld_->Bild();
    const std::optional<QPoint>& pixel = feld_->Angeheftet();
    // The probe is taken at the pixel's centre: pixel (10, 20) is sampled at (10.5, 20.5).
    probe_ = pixel ? lk::Proben(bild, QPointF(*pixel) + QPointF(0.5, 0.5)) : std::nullopt;
    // The readout holds what goes with the pin: presenting, its key values; the measured line.
    MesswerteZeigen();
    // The comparison field shows the same pin as the main field.
    vergleich_->Anheften(pixel);
    draufsicht_->Zeige(lk::DraufsichtVon(bild), probe_);
    LegendeZeigen();
    DiagrammZeigen();
    // With no pin, the table shows a hint and the top view gets no probe.
    if (!probe_) {
        probentabelle_->Hinweis(T("Klick ins Bild (oder Eingabe im Bild) heftet ein Pixel an; seine Werte stehen "
                                  "dann hier, sein Strahl in der Draufsicht.",
                                  "Click on the picture (or Enter in it) to pin a pixel; its values are shown here "
                                  "and its ray in the top view."));
        return;
    }
    const QList<lk::Probenzeile> zeilen = lk::Probenzeilen(*probe_, *pixel, Sprachwahl());
    // The same pixel in the other rendering is probed only while side by side is on; the table
    // then gets both sets of rows under the two field titles.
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
    // Clearing the pin and then refreshing updates everything that depends on it.
    feld_->Anheften(std::nullopt);
    ProbeZeigen();
}

// The legend follows the pointer over the picture, else the pinned pixel.
void TErkunder::LegendeZeigen()
{
    // Guards against calls made before the legend exists.
    if (!legende_)
        return;
    const lk::Erkundungsbild& bild = feld_->Bild();
    // The pointer comes before the pin; here the pointer's position is used as it is, without the
    // half-pixel offset.
    const std::optional<lk::Strahlprobe> probe = zeigerDrinnen_ ? lk::Proben(bild, zeiger_) : probe_;
    legende_->Zeige(modell_->Werte().Schwarzweiss, bild.Farbtabelle, probe);
}

// The plots for the answers' speed, the pinned pixel marked where it hit something moving.
void TErkunder::DiagrammZeigen()
{
    lk::Kurvenlage lage;
    // The speed is capped, so a beta of 1 in the model is plotted as 0.999999.
    lage.Beta = std::min(modell_->Beta(), 0.999999);
    lage.KameraBewegt = modell_->Werte().Bewegt == lk::Bewegung::Kamera;
    lage.Relativistisch = modell_->Werte().Art == lk::Darstellung::Relativistisch;
    diagramm_->Zeige(lage, probe_ ? lk::Blickwinkel(*probe_) : std::nullopt);
}

// The portrait dragged in the top view: the scene's position back to the one entered.
void TErkunder::PortraitGezogen(QPointF ort, bool fertig)
{
    const std::optional<lk::Draufsicht>& ansicht = draufsicht_->Ansicht();
    // Without a top view the drag is ignored.
    if (!ansicht)
        return;
    // The first call of a drag saves the values and the portrait's centre from that moment; each
    // later call starts again from those.
    const bool erster = !zugbeginn_;
    if (erster)
        zugbeginn_.emplace(modell_->Werte(), ansicht->Portraitmitte);
    const auto& [basis, mitte] = *zugbeginn_;
    // The pointer's offset from the starting centre is mapped from the view to the scene through
    // Dehnung.
    const QPointF weg = ansicht->Dehnung.map(ort - mitte);
    // To a centimetre, as the position's fields show it.
    Setze(
        [&](lk::Szenenwerte& w) {
            // Every step starts from the values saved at the start of the drag and rounds only
            // once: a start X of 1.00 plus 0.234 gives 1.23, so rounding does not build up.
            w = basis;
            w.Portraitort.X = lk::AufStellen(basis.Portraitort.X + weg.x(), 2);
            w.Portraitort.Y = lk::AufStellen(basis.Portraitort.Y + weg.y(), 2);
        },
        T("Portrait verschoben", "Portrait moved"), Draufsichtzug, !erster);
    if (fertig) {
        // On release the saved start is cleared so the next drag starts fresh, the model's gesture
        // is ended and both planners are told the scene is at rest.
        zugbeginn_.reset();
        modell_->GesteBeenden();
        planer_->Ruht();
        vergleichsplaner_->Ruht();
    }
}

void TErkunder::DiagrammSpeichernClick()
{
    const QString datei = Diagrammziel(T("diagramme.png", "plots.png"));
    if (datei.isEmpty() || !Ersetzen({datei}))
        return;
    // Only DateiFehler is caught here; a warning ends the save without the status message.
    try {
        diagramm_->Speichern(datei);
    } catch (const lk::DateiFehler& fehler) {
        Warne(T("Die Diagramme können nicht gespeichert werden.", "The plots cannot be saved."),
              QString::fromStdString(fehler.what()));
        return;
    }
    statusBar()->showMessage(T("Diagramme gespeichert: %1", "Plots saved: %1").arg(datei), 5000);
}
