#pragma once
// The modal input dialog: one prompt line, an edit field preset with the previous
// answer, "OK", and "Abbruch", which ends the program. One object for the whole run.

#include <QDialog>
#include <optional>

#include "kernel/Sprache.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Geometry of one showing, in pixels.
struct Dialogmass {
    int Breite = 0;
    int OkLinks = 0;
    int EscLinks = 0;
    int EditLinks = 0;
    int EditBreite = 0;
    int LabelLinks = 0;
};

// Widths from the prompt's width, the answer's length and the edit width the
// previous prompt left behind.
Dialogmass Bemessen(int fragebreite, int antwortlaenge, int letzteEditbreite);

class TEingabeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TEingabeDialog(QWidget* parent);

    // Shows the prompt centred over klient (screen coordinates) and waits; antwort
    // receives the edit field's text. Throws lk::ProgrammAbbruch after "Abbruch" or Esc.
    void StringEingabe(const QString& frage, QString& antwort, std::optional<lk::Sprache> sprache, const QRect& klient);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void ErzeugeBedienelemente();
    void Anordnen(const Dialogmass& mass, int fragebreite);
    void Naechster();

    QLabel* Label1 = nullptr;
    QLineEdit* Edit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* EscBtn = nullptr;
};
