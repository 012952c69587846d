#pragma once
// A window of fixed size that asks nothing: what the window program's scene
// set-up needs of a window, for tests and benchmarks that set a scene up that way.

#include "kernel/Oberflaeche.h"

namespace lk::test {

class Festfenster : public Oberflaeche {
public:
    // breite: client width; hoehe: drawing-area height (client height less the status bar).
    Festfenster(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}

    int Grafikbreite() const override { return breite_; }
    int Grafikhoehe() const override { return hoehe_; }
    void StringEingabe(const QString&, QString&) override {}
    bool EingabeSichtbar() const override { return false; }
    void ZeigeTextdatei(const QString&, int) override {}
    void Meldung(const QString&) override {}
    bool Bestaetigen(const QString&) override { return true; }

private:
    int breite_;
    int hoehe_;
};

} // namespace lk::test
