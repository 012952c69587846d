// The explorer's picture area: the picture, the other rendering beside it, the
// prepared scene's text above and the readout below, in the window's type or
// large for a presentation.

#include "Erkunder.h"
#include "ErkunderTeile.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

#include "Erkundungsfeld.h"
#include "Vortrag.h"
#include "flow/Zahltext.h"

using namespace lk::erkunder;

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
    connect(feld_, &TErkundungsfeld::Rad, this, [this](double rasten) {
        // One notch lengthens the focal length by a tenth: the picture grows.
        const double brennweite = std::clamp(modell_->Werte().Brennweite * std::pow(1.1, rasten), 0.001, 10.0);
        Setze([&](lk::Szenenwerte& w) { w.Brennweite = lk::AufStellen(brennweite, 4); }, T("Brennweite", "Focal length"),
              Rad, true);
    });
    connect(feld_, &TErkundungsfeld::GroesseGeaendert, this, [this] {
        if (bereichWahl_ && bereichWahl_->currentIndex() == 0)
            Wuenschen();
    });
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
    feld_->GrosseBeschriftung(an);
    vergleich_->GrosseBeschriftung(an);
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
