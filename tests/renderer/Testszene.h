#pragma once
// What the renderer tests share: the synthetic portrait, a window that only
// knows its size, and a scene with a surface in a temporary working
// directory.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "support/BmpDatei.h"
#include "support/Festfenster.h"
#include "support/Kernverdrahtung.h"
#include "flow/Bildberechnung.h"
#include "flow/Szenenaufbau.h"
#include "kernel/Zeichenkern.h"
#include "flow/Parametersatz.h"
#include "renderer/Portraitbild.h"
#include "renderer/Szene.h"

namespace lk::test {

// The synthetic portrait: a ramp pattern with a flat block of 200 around the centre.
inline std::uint8_t Portraitmuster(int zeile, int spalte)
{
    if (zeile >= 80 && zeile <= 100 && spalte >= 110 && spalte <= 130)
        return 200;
    return static_cast<std::uint8_t>((zeile * 5 + spalte * 3) % 256);
}

inline BmpDatei Portraitdatei(int breite = 241, int hoehe = 181)
{
    BmpDatei b;
    b.Breite = breite;
    b.Hoehe = hoehe;
    b.Grau = Portraitmuster;
    return b;
}

// A fresh program state on a surface the size of the window, working in a
// temporary directory that holds both portraits.
class SzenenTest : public ::testing::Test {
protected:
    static constexpr int Fensterbreite = 400;
    static constexpr int Fensterhoehe = 300;

    void SetUp() override
    {
        ASSERT_TRUE(verzeichnis.isValid());
        altesVerzeichnis = QDir::currentPath();
        QDir::setCurrent(verzeichnis.path());
        SchreibeBmp(QStringLiteral("vestrand.bmp"), Portraitdatei());
        SchreibeBmp(QStringLiteral("karmino.bmp"), Portraitdatei());
        flaeche = NeueFlaeche(Fensterbreite, Fensterhoehe);
        KernVerdrahten(k, flaeche);
        Standardwerte(p, lauf, bild);
    }

    void TearDown() override { QDir::setCurrent(altesVerzeichnis); }

    void Aufbauen(int breite = Fensterbreite, int hoehe = Fensterhoehe)
    {
        const Festfenster fenster(breite, hoehe);
        ArtAusAntworten(p);
        SzeneAufbauen(s, p.Werte, k, bild, fenster);
    }

    // The first frame's position as its rows see it.
    Bildlage Lage() const { return BildBeginnen(s, p.Werte, ErsterBildort(s)); }

    QTemporaryDir verzeichnis;
    QString altesVerzeichnis;
    Laufzustand lauf;
    Zeichenkern k;
    Flaeche flaeche;
    Parametersatz p;
    Szene s;
    Portraitbild bild;
};

} // namespace lk::test
