#pragma once
// The explorer: the large picture of a scene's values, redrawn live while they
// change in a side panel, exact as soon as they rest. Its state is a model
// (flow/Erkundermodell.h): the values, their undo stack, the prepared scene.

#include <QMainWindow>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "flow/Bildplaner.h"
#include "flow/Erkundermodell.h"
#include "flow/Erkundung.h"
#include "flow/Szenenbeschreibung.h"
#include "flow/Flug.h"
#include "shell/Arbeitsblatt.h"
#include "kernel/Sprache.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressDialog;
class QScrollArea;
class QPushButton;
class QSlider;
class QTimer;
class QUndoStack;
class TDraufsicht;
class TErkundungsfeld;
class TFeldgeste;
class TVortrag;
class TProbentabelle;
class TWinkeldiagramm;
class TLegende;

class TErkunder : public QMainWindow {
    Q_OBJECT

public:
    // antworten: the dialogue's, read here once. threads: those the live frames may use; 0 for every core.
    TErkunder(const lk::Antworten& antworten, lk::Sprache sprache, QWidget* parent = nullptr, int threads = 0);
    ~TErkunder() override;

    const lk::Erkundermodell& Modell() const { return *modell_; }
    lk::Sprache Sprachwahl() const { return modell_->Sprachwahl(); }
    // The frame shown last, with the number of frames shown so far.
    const lk::Erkundungsbild& GezeigtesBild() const;
    int GezeigteBilder() const { return gezeigt_; }
    // Whether the frame shown is the exact one of the answers as they are now.
    bool ExaktGezeigt() const { return exaktGezeigt_; }
    // The drawing area the frames are laid out in.
    QSize Zeichenbereich() const;
    QUndoStack* Schritte() const { return &modell_->Schritte(); }

    // Opens a scene file as the "Open scene" command does, reporting failures.
    bool SzeneOeffnen(const QString& datei);

    // The picture set beside the shown one (classical beside relativistic or the
    // other way round), when side by side is on.
    const lk::Erkundungsbild& VergleichsBild() const;
    // The pinned pixel's probe, as the probe table shows it.
    const std::optional<lk::Strahlprobe>& Probe() const { return probe_; }
    TDraufsicht* Draufsichtfeld() const { return draufsicht_; }
    TLegende* Legendenfeld() const { return legende_; }
    TWinkeldiagramm* Diagramm() const { return diagramm_; }
    // The flight recorded so far, or last; empty before the first recording.
    const lk::Flug& Aufnahme() const { return modell_->Aufnahme(); }

    // The dialogs; tests script them. A dialog returns the chosen file or
    // directory, or an empty text when cancelled.
    std::function<void(const QString& ueberschrift, const QString& text)> Warnung;
    std::function<bool(const QString& frage)> Rueckfrage;  // true for yes
    std::function<QString(const QString& vorschlag)> Szenenwahl;     // a scene to open
    std::function<QString(const QString& vorschlag)> Szenenziel;     // where a scene goes
    std::function<QString(const QString& vorschlag)> Bildziel;       // where the picture goes
    std::function<QString(const QString& vorschlag)> Animationsziel; // the animation's GIF file
    std::function<QString(const QString& vorschlag)> Flugziel;       // where a recorded flight goes
    std::function<QString(const QString& vorschlag)> Diagrammziel;   // the plots' PNG or SVG file
    std::function<QString(const QString& vorschlag)> Ansichtziel;    // the whole view's PNG file
    std::function<QString(const QString& vorschlag)> Arbeitsblattziel;  // the worksheet's PDF file

signals:
    // A frame or an error reached the window.
    void BildGezeigt(int grobheit);
    // The picture beside it reached the window.
    void VergleichGezeigt(int grobheit);
    // The animation run ended: written, stopped or failed.
    void AnimationBeendet(bool geschrieben);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // The window, its actions and menus, and the frames (Erkunder.cpp).
    void ErzeugeAktionen();
    void ErzeugeMenues();
    void ErzeugeSzenenmenue(QMenu* menue);
    void KurzwahlenUeberall();
    QAction* Aktion(const QString& name, const QString& titel, const QKeySequence& kurzwahl,
                    void (TErkunder::*handler)());
    QString T(const char* deutsch, const char* englisch) const;
    void Wuenschen();
    lk::Bildwunsch Wunsch() const;
    void Anzeigen(const lk::Erkundungsbild& bild);
    void LaufzeitenNachreichen(const lk::Erkundungsbild& bild);
    void VergleichAnzeigen(const lk::Erkundungsbild& bild);
    void BildwahlZeigen();
    lk::Erkundungsbild ExaktesBild();

    // The side panel: fields showing the model's values and changing them (ErkunderSeitenleiste.cpp).
    void ErzeugeSeitenleiste();
    QGroupBox* ErzeugeBewegungsgruppe(QWidget* leiste);
    QGroupBox* ErzeugeSzenengruppe(QWidget* leiste);
    QGroupBox* ErzeugeDarstellungsgruppe(QWidget* leiste);
    QGroupBox* ErzeugeAnimationsgruppe(QWidget* leiste);
    // The value a number field shows and sets.
    using Zahlzugriff = double& (*)(lk::Szenenwerte&);
    QDoubleSpinBox* Zahlfeld(const char* name, Zahlzugriff wert, const QString& titel, double min, double max,
                             int stellen, double schritt, const QString& einheit, const QString& tipp);
    void Zahlzeile(QFormLayout* form, const char* name, Zahlzugriff wert, const QString& titel, double min,
                   double max, int stellen, double schritt, const QString& einheit, const QString& tipp);
    QCheckBox* Jafeld(const char* name, bool (*lesen)(const lk::Szenenwerte&), void (*setzen)(lk::Szenenwerte&, bool),
                      const QString& titel, const QString& tipp);
    void WerteGeaendert();
    void WerteZeigen();
    void Setze(const std::function<void(lk::Szenenwerte&)>& aenderung, const QString& was, int quelle,
               bool fortsetzen = false);
    void GeschwindigkeitSetzen(double beta, int quelle, bool fortsetzen);
    void VorgabenClick();
    void VorwahlClick(int stufe);
    void AbspielenClick();
    void NaechstesBild();

    // The picture area: the picture, the other rendering, the scene's text, the
    // readout's place; presenting (ErkunderBildflaeche.cpp).
    void ErzeugeBildflaeche();
    void SzenentextZeigen();
    void SchriftSetzen(bool gross);
    void SzenenhoeheSetzen();
    void VortragClick(bool an);
    void NebeneinanderClick(bool an);

    // The teaching aids: readout, top view, probe, legend, plots (ErkunderLehrmittel.cpp).
    void ErzeugeLehrmittel();
    QWidget* ErzeugeDiagrammfeld();
    void MesswerteZeigen();
    void ProbeZeigen();
    void AnheftungLoesen();
    void LegendeZeigen();
    void DiagrammZeigen();
    void PortraitGezogen(QPointF ort, bool fertig);
    void DiagrammSpeichernClick();

    // Files and dialogs: scenes, the recent ones, the picture (ErkunderBefehle.cpp).
    void ErzeugeDialoge();
    void SzeneOeffnenClick();
    void SzeneWaehlen(const QString& datei);
    void ZuletztZeigen();
    void SzeneSpeichernClick();
    void BildSpeichernClick();
    void BildKopierenClick();
    void Warne(const QString& ueberschrift, const QString& text);
    bool Ersetzen(const QStringList& dateien);

    // The whole view and the worksheet (ErkunderArbeitsblatt.cpp).
    void AnsichtSpeichernClick();
    void ArbeitsblattClick();
    void ProbeKopierenClick();
    Gesamtansicht Ansicht();
    void ErzeugeArbeitsblattaktionen(QMenu* datei);
    // Side by side (ErkunderVergleich.cpp): which picture a line was measured
    // on, and the other rendering for paper.
    bool Nebeneinander() const;
    const TErkundungsfeld& Messfeld() const;
    QString Messungstext() const;
    lk::Bildwunsch Vergleichswunsch(const lk::Bildwunsch& wunsch) const;
    lk::Erkundungsbild ExaktesVergleichsbild();
    std::optional<Vergleichsansicht> Danebenansicht(const std::optional<QPoint>& pixel);

    // Runs in time: the flight recorded, the animation rendered (ErkunderAufnahme.cpp).
    void AufnahmeClick(bool an);
    void AnimationBerechnenClick();
    void AnimationAbbrechen();

    lk::Erkundermodell* modell_;
    std::unique_ptr<lk::Bildplaner> planer_;
    std::unique_ptr<lk::Bildplaner> vergleichsplaner_;  // the other picture, side by side
    TFeldgeste* feldgeste_ = nullptr;
    TVortrag* vortrag_ = nullptr;
    bool zeigend_ = false;  // the panel is being set from the values

    int bildanzahl_ = 1;
    int gezeigt_ = 0;
    bool exaktGezeigt_ = false;  // the frame shown is the exact one of the answers as they are
    QSize rand_{99, 88};         // drawing area beyond the picture: header and margins
    QPointF zeiger_{-1, -1};
    bool zeigerDrinnen_ = false;

    TErkundungsfeld* feld_ = nullptr;
    TErkundungsfeld* vergleich_ = nullptr;
    QLabel* feldTitel_ = nullptr;
    QLabel* vergleichTitel_ = nullptr;
    QWidget* vergleichSpalte_ = nullptr;
    QLabel* szenentext_ = nullptr;
    QScrollArea* szenenrahmen_ = nullptr;  // of a fixed height: the picture keeps its place as the text changes
    TDraufsicht* draufsicht_ = nullptr;
    TProbentabelle* probentabelle_ = nullptr;
    TLegende* legende_ = nullptr;
    TWinkeldiagramm* diagramm_ = nullptr;
    std::optional<lk::Strahlprobe> probe_;
    // Dragging the portrait in the top view: the values and the centre it started from.
    std::optional<std::pair<lk::Szenenwerte, QPointF>> zugbeginn_;
    QLabel* messwerte_ = nullptr;
    QLabel* fehler_ = nullptr;
    QSlider* betaRegler_ = nullptr;
    QDoubleSpinBox* betaFeld_ = nullptr;
    QDoubleSpinBox* azimutFeld_ = nullptr;
    QDoubleSpinBox* elevationFeld_ = nullptr;
    QLabel* komponenten_ = nullptr;
    QComboBox* bewegtWahl_ = nullptr;
    QComboBox* bereichWahl_ = nullptr;
    QSlider* bildRegler_ = nullptr;
    QLabel* bildText_ = nullptr;
    QPushButton* abspielen_ = nullptr;
    QTimer* abspieluhr_ = nullptr;
    std::vector<std::pair<Zahlzugriff, QDoubleSpinBox*>> zahlfelder_;
    std::vector<std::pair<bool (*)(const lk::Szenenwerte&), QCheckBox*>> jafelder_;

    QAction* oeffnen_ = nullptr;
    QAction* speichern_ = nullptr;
    QAction* bildSpeichern_ = nullptr;
    QAction* kopieren_ = nullptr;
    QAction* animation_ = nullptr;
    QAction* schliessen_ = nullptr;
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
    QAction* vorgaben_ = nullptr;
    QAction* messwerteZeigen_ = nullptr;
    QAction* nebeneinander_ = nullptr;
    QAction* aufnahme_ = nullptr;
    QAction* vortragAn_ = nullptr;
    QAction* vortragEnde_ = nullptr;
    QMenu* zuletzt_ = nullptr;
    QMenu* ansichtMenue_ = nullptr;

    // The animation run in the background.
    std::thread animationslauf_;
    std::atomic<bool> animationHalt_{false};
    QPointer<QProgressDialog> fortschritt_;
};
