#pragma once
// A shown main window on the offscreen screen, German chosen: timer stopped
// (tests tick by hand), message boxes recorded instead of shown, client area of
// a known size.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "flow/Programm.h"
#include "flow/Programmstart.h"
#include "shell/Bildanzeige.h"
#include "shell/Grundfenster.h"

namespace lk::test {

inline const QString Programmpfad = QStringLiteral("/opt/lk/bin/lorentzkamera");
inline const QString Starttext = Informationstext();

class FensterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        KernInitialisieren(p.Kern);
        LaufBeginnen(p.Lauf, Programmpfad);
        p.Lauf.Informationstext = Starttext;
        p.Lauf.Sprache = Sprache::Deutsch;  // chosen, unless a test takes it back
        fenster = std::make_unique<TGrundfenster>(p);
        Kind<QTimer>("Timer")->stop();
        fenster->Warnung = [this](const QString& ueberschrift, const QString& text) {
            Meldungen.append(ueberschrift + QLatin1Char('\n') + text);
        };
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        Klientgroesse(QSize(640, 480));
    }

    template <typename T>
    T* Kind(const char* name) const
    {
        T* kind = fenster->findChild<T*>(QLatin1String(name));
        EXPECT_NE(kind, nullptr) << name;
        return kind;
    }
    QAction* Menuepunkt(const char* name) const { return Kind<QAction>(name); }
    TBildanzeige* Anzeige(const char* name) const { return Kind<TBildanzeige>(name); }
    QWidget* Klient() const { return fenster->centralWidget(); }

    // Resizes the window so that its client area gets the wanted size.
    void Klientgroesse(QSize groesse)
    {
        fenster->resize(fenster->size() + groesse - Klient()->size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Klient()->size() == groesse; }, 2000))
            << Klient()->width() << " x " << Klient()->height();
    }

    // A tick as the timer delivers it, through the window's error report.
    void Tick() const { QMetaObject::invokeMethod(Kind<QTimer>("Timer"), "timeout", Qt::DirectConnection); }

    // The colour of pixel (x, y) of the surface all drawing goes to.
    QRgb Pixel(int x, int y) const { return p.Kern.Zeichenflaeche->Bild.pixel(x, y); }

    Programm p;
    std::unique_ptr<TGrundfenster> fenster;
    QStringList Meldungen;  // headline and text of every message box
};

} // namespace lk::test
