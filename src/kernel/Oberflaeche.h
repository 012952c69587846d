#pragma once
// What the program flow and the renderer ask of the window and the input dialog.
// The shell implements it with real widgets; tests answer with scripts.

#include <QString>
#include <stdexcept>

namespace lk {

// Thrown by StringEingabe when the user chose "Abbruch": the program ends.
class ProgrammAbbruch : public std::runtime_error {
public:
    ProgrammAbbruch() : std::runtime_error("program cancelled at a prompt") {}
};

class Oberflaeche {
public:
    virtual ~Oberflaeche() = default;

    // Client width of the main window.
    virtual int Grafikbreite() const = 0;
    // Client height of the main window less the status bar.
    virtual int Grafikhoehe() const = 0;

    // Shows the modal prompt preset with antwort; antwort receives what the user
    // confirmed. Throws ProgrammAbbruch when the user cancels.
    virtual void StringEingabe(const QString& frage, QString& antwort) = 0;
    // True while the input dialog is shown.
    virtual bool EingabeSichtbar() const = 0;

    // Shows a text file in the drawing area at a font size in points.
    virtual void ZeigeTextdatei(const QString& name, int groesse) = 0;

    // Tells the user something in a message box and waits until it is closed.
    virtual void Meldung(const QString& text) = 0;

    // Asks a question to be answered yes or no and waits for the answer; true for yes.
    virtual bool Bestaetigen(const QString& frage) = 0;
};

} // namespace lk
