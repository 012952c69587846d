#pragma once
// What the program-flow tests share: the script window, a whole program state
// drawing on a surface in a temporary working directory with the shipped
// portraits and texts, a tick driver, and a GIF reader.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <vector>

#include "Skriptfenster.h"
#include "support/Arbeitsverzeichnis.h"
#include "support/Kernverdrahtung.h"
#include "flow/Laufzyklus.h"
#include "flow/Programm.h"
#include "flow/Rechenschritt.h"
#include "errors/Fehler.h"
#include "kernel/Dateien.h"

namespace lk::test {

// A program drawing on the surface f, with the default answers, German chosen.
inline void ProgrammEinrichten(Programm& p, Flaeche& f)
{
    KernVerdrahten(p.Kern, f);
    LaufBeginnen(p.Lauf, QStringLiteral("/opt/lk/bin/lorentzkamera"));
    Standardwerte(p.Parameter, p.Lauf, p.Portrait);
    p.Lauf.Sprache = Sprache::Deutsch;
}

// A whole program with its window, the language already chosen as German unless
// a test resets it, working in a temporary directory that holds the shipped data.
class Ablauf : public ::testing::Test {
protected:
    static constexpr int Flaechenbreite = 800;
    static constexpr int Flaechenhoehe = 600;

    void SetUp() override
    {
        ProgrammEinrichten(p, flaeche);
        HakenEinsetzen(p, fenster);
    }

    // "Start" with a script of answers; every prompt after it confirms its preset.
    void Starten(const std::vector<Eingabe>& skript = {})
    {
        fenster.Skript.assign(skript.begin(), skript.end());
        fenster.RestBestaetigen = true;
        StartBefehl(p.Lauf);
    }

    // One timer tick as the run cycle makes it.
    void Ticken()
    {
        if (p.Lauf.SchrittFreigabe)
            p.Lauf.SchrittProzedur();
    }

    // Ticks until the calculation ends; the number of ticks it took.
    int BisZumEnde(int hoechstens = 100000)
    {
        int ticks = 0;
        while (p.Lauf.BerechnungLaeuft && ticks < hoechstens) {
            Ticken();
            ++ticks;
        }
        return ticks;
    }

    int Bildhoehe() const { return p.Szenerie.Bild.Unten - p.Szenerie.Bild.Oben + 1; }

    // The GIF files in the working directory, sorted by name.
    QStringList Gifdateien() const { return QDir().entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name); }

    const Texte& T() const { return p.Parameter.Text; }

    Arbeitsverzeichnis arbeitsverzeichnis;  // first in, last out
    Flaeche flaeche = NeueFlaeche(Flaechenbreite, Flaechenhoehe);
    Programm p;
    Skriptfenster fenster{p.Lauf};
};

// A decoded GIF: its size, its colour table and the colour index of every pixel.
struct Gifbild {
    int Breite = 0;
    int Hoehe = 0;
    std::vector<GifColorType> Farben;
    std::vector<int> Index;
    int An(int x, int y) const { return Index[static_cast<std::size_t>(y * Breite + x)]; }
};

inline Gifbild LiesGif(const QString& name)
{
    Gifbild b;
    int fehler = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(name).constData(), &fehler);
    if (!gif) {
        ADD_FAILURE() << "cannot open " << name.toStdString() << ": " << GifErrorString(fehler);
        return b;
    }
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1) {
        ADD_FAILURE() << "cannot decode " << name.toStdString();
        DGifCloseFile(gif, &fehler);
        return b;
    }
    const SavedImage& bild = gif->SavedImages[0];
    b.Breite = bild.ImageDesc.Width;
    b.Hoehe = bild.ImageDesc.Height;
    if (gif->SColorMap)
        b.Farben.assign(gif->SColorMap->Colors, gif->SColorMap->Colors + gif->SColorMap->ColorCount);
    b.Index.assign(bild.RasterBits, bild.RasterBits + static_cast<std::size_t>(b.Breite) * b.Hoehe);
    DGifCloseFile(gif, &fehler);
    return b;
}

} // namespace lk::test
