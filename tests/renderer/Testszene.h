#pragma once
// What the renderer tests share: BMP fixtures written on the spot, a window that
// only knows its size, and a scene with a surface in a temporary working
// directory.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "renderer/Festfenster.h"
#include "kernel/Zeichenkern.h"
#include "renderer/Parametersatz.h"
#include "renderer/Portraitbild.h"
#include "renderer/Szene.h"

namespace lk::test {

// An 8-bit BMP, bottom row first; grau(zeile, spalte) counts rows from the top.
struct BmpDatei {
    int Breite = 4;
    int Hoehe = 3;  // negative: written as a top-down file
    std::uint16_t Bits = 8;
    std::uint32_t Kompression = 0;
    std::function<std::uint8_t(int zeile, int spalte)> Grau = [](int, int) { return std::uint8_t{0}; };
    int Fehlende = 0;  // bytes cut off the end of the file
};

inline void Schreibe32(QByteArray& d, std::uint32_t w)
{
    for (int i = 0; i < 4; ++i)
        d.append(static_cast<char>((w >> (8 * i)) & 0xFF));
}

inline void Schreibe16(QByteArray& d, std::uint16_t w)
{
    d.append(static_cast<char>(w & 0xFF));
    d.append(static_cast<char>(w >> 8));
}

inline QByteArray BmpBytes(const BmpDatei& b)
{
    const int zeilen = b.Hoehe < 0 ? -b.Hoehe : b.Hoehe;
    const int schritt = (b.Breite * 8 + 31) / 32 * 4;
    const std::uint32_t datenbeginn = 14 + 40 + 256 * 4;
    QByteArray d;
    d.append("BM");
    Schreibe32(d, datenbeginn + static_cast<std::uint32_t>(schritt * zeilen));
    Schreibe32(d, 0);
    Schreibe32(d, datenbeginn);
    Schreibe32(d, 40);
    Schreibe32(d, static_cast<std::uint32_t>(b.Breite));
    Schreibe32(d, static_cast<std::uint32_t>(b.Hoehe));
    Schreibe16(d, 1);
    Schreibe16(d, b.Bits);
    Schreibe32(d, b.Kompression);
    for (int i = 0; i < 5; ++i)
        Schreibe32(d, 0);
    for (int i = 0; i < 256; ++i)
        Schreibe32(d, static_cast<std::uint32_t>(i * 0x010101));
    for (int k = 0; k < zeilen; ++k) {
        const int zeile = b.Hoehe < 0 ? k : zeilen - 1 - k;
        for (int spalte = 0; spalte < schritt; ++spalte)
            d.append(spalte < b.Breite ? static_cast<char>(b.Grau(zeile, spalte)) : '\x7f');
    }
    d.chop(b.Fehlende);
    return d;
}

inline void SchreibeBmp(const QString& name, const BmpDatei& b)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(BmpBytes(b));
}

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
        KernInitialisieren(k, lauf, QStringLiteral("test"));
        flaeche = NeueFlaeche(Fensterbreite, Fensterhoehe);
        FlaecheAnschliessen(k, flaeche);
        Standardwerte(p, lauf, bild);
    }

    void TearDown() override { QDir::setCurrent(altesVerzeichnis); }

    void Aufbauen(int breite = Fensterbreite, int hoehe = Fensterhoehe)
    {
        const Festfenster fenster(breite, hoehe);
        SzeneAufbauen(s, p, lauf, k, bild, fenster);
    }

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
