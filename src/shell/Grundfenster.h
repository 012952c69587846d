#pragma once
// The main window: menus, status bar, the drawing it shows, the 1-ms timer and the
// key buffer. It is all the program flow sees of the screen.

#include <QMainWindow>
#include <QTranslator>
#include <functional>
#include <memory>

#include "flow/Programm.h"
#include "kernel/Oberflaeche.h"
#include "kernel/Sprache.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class TBildanzeige;
class TEingabeDialog;

class TGrundfenster : public QMainWindow, public lk::Oberflaeche {
    Q_OBJECT

public:
    explicit TGrundfenster(lk::Programm& programm, QWidget* parent = nullptr);
    ~TGrundfenster() override;

    // What the program flow asks of the window.
    int Grafikbreite() const override;
    int Grafikhoehe() const override;
    void StringEingabe(const QString& frage, QString& antwort) override;
    bool EingabeSichtbar() const override;
    void ZeigeTextdatei(const QString& name, int groesse) override;
    void Meldung(const QString& text) override;
    bool Bestaetigen(const QString& frage) override;

    // Run cycle and menu "Aktion".
    void OnTimer();
    void EingabeItemClick();
    void AnimationSpeichernClick();
    void ErkundenClick();
    void InformationClick();
    void EndeItemClick();

    // Menu "Grafik".
    void farbigItemClick();
    void GrafikloeschenClick();
    void GrafikinBitmapClick();
    void BMP2ClpbrdClick();
    void ClpBrd2BMPClick();
    void GrafikspeichernClick();
    void GrafikladenClick();

    // The message box and the save and open dialogs; tests script them.
    // A dialog returns the chosen file name, or an empty one when cancelled.
    std::function<void(const QString& ueberschrift, const QString& text)> Warnung;
    std::function<bool(const QString& frage)> Rueckfrage;  // true for yes
    std::function<QString(const QString& vorschlag)> Speicherdialog;
    std::function<QString(const QString& vorschlag)> Oeffnendialog;
    std::function<QString(const QString& vorschlag)> Animationsdialog;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Construction.
    void ErzeugeAktionen();
    void ErzeugeMenues();
    void ErzeugeZeichenflaechen();
    void ErzeugeStatusleiste();
    void ErzeugeZeitgeber();
    void ErzeugeDialoge();
    QAction* Aktion(const char* name, const QString& titel, const QKeySequence& kurzwahl,
                    void (TGrundfenster::*handler)());
    template <typename Sender, typename Signal>
    void Verbinde(Sender* sender, Signal signal, void (TGrundfenster::*handler)());

    // Window events.
    void OnCreate();
    void OnResize();
    void OnKeyDown(const QKeyEvent& taste);
    void OnMouseDown();
    void PaintBoxClick();

    // Running a handler: changed rectangles repainted, failures reported.
    void Geschuetzt(const std::function<void()>& handlung);
    void Warne(const QString& ueberschrift, const QString& text);
    void Auffrischen();
    QString Sprachtext(const char* deutsch, const char* englisch) const;
    void MenuetexteSetzen();

    // Graphic commands.
    void BitmapEinschalten();
    void BitmapAusschalten();
    QImage SichtbaresBild() const;

    // Information box and text viewer.
    void ZeigeInformation();
    void BeendeTextanzeige();

    lk::Programm& P;

    lk::Flaeche Fensterflaeche;  // what the window itself shows
    lk::Flaeche Grafikbitmap;    // the backing bitmap GrafikBMP shows
    lk::Flaeche Infoflaeche;     // the information box

    QAction* EingabeItem = nullptr;
    QAction* AnimationSpeichern = nullptr;
    QAction* ErkundenItem = nullptr;
    QAction* Information = nullptr;
    QAction* EndeItem = nullptr;
    QAction* farbigItem = nullptr;
    QAction* Grafikloeschen = nullptr;
    QAction* GrafikinBitmap = nullptr;
    QAction* BMP2Clpbrd = nullptr;
    QAction* ClpBrd2BMP = nullptr;
    QAction* Grafikspeichern = nullptr;
    QAction* Grafikladen = nullptr;
    QMenu* AktionMenue = nullptr;
    QMenu* GrafikMenue = nullptr;

    TBildanzeige* Klient = nullptr;  // the client area: the window's own drawing
    TBildanzeige* GrafikBMP = nullptr;
    TBildanzeige* PaintBox = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Panel2 = nullptr;
    QLabel* Panel3 = nullptr;
    QTimer* Timer = nullptr;
    TEingabeDialog* EingabeDialog = nullptr;

    bool BitmapModus = false;
    bool BitmapAngelegt = false;
    bool ClipboardGefuellt = false;  // the program has put its picture on the clipboard
    QString Speichername;
    QString LetzteDatei;
    int Speicherzaehler = 1;

    QString InformationstextKopie;  // the about text while the viewer's text is on screen
    bool TextAngezeigt = false;

    bool MeldungOffen = false;  // a message box waits: no step meanwhile

    lk::Sprache GezeigteSprache = lk::Sprache::Deutsch;  // of the menus
    bool QtTexteGeladen = false;
    std::unique_ptr<QTranslator> QtTexte;
};
