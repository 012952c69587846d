/*
 * Prepares each explorer test. Settings go into a temporary working directory, the prepared scenes
 * are copied in, and a `TErkunder` is opened offscreen with its warnings and questions scripted.
 * `Oeffnen` fixes drawing area choice 1 and waits for the exact picture before any test runs.
 * `Befehlsdatei` writes the explorer's current answers as a scene file, runs the batch executable
 * at the same drawing area size and reads its GIF. `Befehlsnummern` and `Befehlsbild` turn that
 * GIF into colour indices or RGB pixels to compare with what the explorer shows.
 */
#pragma once
// The explorer shown offscreen in German with a drawing area of its own, the
// dialogs scripted, the prepared scenes in the working directory; and the
// batch command run as the real executable to say what the picture must be.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QThreadPool>
#include <QUndoStack>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "flow/Programm.h"
#include "flow/Programmstart.h"
#include "flow/Flug.h"
#include "shell/Draufsicht.h"
#include "shell/Erkunder.h"
#include "shell/Erkundungsfeld.h"
#include "shell/Grundfenster.h"
#include "support/Arbeitsverzeichnis.h"
#include "support/Giflib.h"

namespace lk::test {


// A file that cannot be opened is a non-fatal failure; nothing is read, so the comparison that
// follows fails too.
inline QByteArray Inhalt(const QString& name)
{
    QFile datei(name);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
    return datei.readAll();
}

// `ASSERT_TRUE` returns from this helper on failure, leaving nothing written.
inline void Schreiben(const QString& name, const QByteArray& inhalt)
{
    QFile datei(name);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

class ErkunderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings such as the recent file list are written under the temporary directory, not the
        // user's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.Pfad() + QStringLiteral("/einstellungen"));
        // The prepared scenes, found in the working directory as the data files are.
        QDir().mkdir(QStringLiteral("szenen"));
        const QDir szenen(QStringLiteral(LK_QUELLDATEN "/szenen"));
        for (const QString& name : szenen.entryList({QStringLiteral("*.ini")}, QDir::Files))
            QFile::copy(szenen.filePath(name), QStringLiteral("szenen/") + name);
        Oeffnen(Standardantworten(Sprache::Deutsch), Sprache::Deutsch);
    }

    // Replacing `e` destroys the explorer opened before.
    void Oeffnen(const Antworten& antworten, Sprache sprache)
    {
        e = std::make_unique<TErkunder>(antworten, sprache, nullptr, 2);
        e->Warnung = [this](const QString& ueberschrift, const QString& text) {
            Meldungen << ueberschrift + u'\n' + text;
        };
        // Each question is recorded, and the answer is whatever `ersetzen` holds, so tests set it
        // before triggering a save.
        e->Rueckfrage = [this](const QString& frage) {
            Fragen << frage;
            return ersetzen;
        };
        e->resize(1000, 700);
        e->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
        // A drawing area of its own, so the batch command can be given the same.
        Kind<QComboBox>("BereichWahl")->setCurrentIndex(1);
        // Tests compare pictures against the batch command, so they must start from the finished
        // exact picture.
        WarteAufExakt();
    }

    template <typename T>
    T* Kind(const char* name) const
    {
        T* kind = e->findChild<T*>(QLatin1String(name));
        // A missing child is reported by name; the null pointer is still returned.
        EXPECT_NE(kind, nullptr) << name;
        return kind;
    }

    void WarteAufExakt() const
    {
        // Waits up to 20 seconds for the exact rendering to be shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->ExaktGezeigt(); }, 20000));
    }

    QString Fehlertext() const { return Kind<QLabel>("Fehler")->text(); }

    const Szenenwerte& Werte() const { return e->Modell().Werte(); }

    // The batch command's large single picture for the explorer's answers and
    // drawing area, with the options mehr, written to befehl.gif.
    GiflibDatei Befehlsdatei(const QStringList& mehr = {}) const
    {
        // The scene is written in the explorer's language, so the batch command reads the same
        // answers.
        Schreiben(ordner.Pfad() + QStringLiteral("/befehl.ini"), Szenendatei(e->Modell().Angaben(), e->Sprachwahl()).toUtf8());
        const QSize flaeche = e->Zeichenbereich();
        QProcess befehl;
        befehl.setWorkingDirectory(ordner.Pfad());
        befehl.start(QStringLiteral(LK_RENDER),
                     QStringList{QStringLiteral("befehl.ini"), QStringLiteral("-q"), QStringLiteral("--window"),
                                 QStringLiteral("%1x%2").arg(flaeche.width()).arg(flaeche.height()),
                                 QStringLiteral("--set"), QStringLiteral("Gross=j"), QStringLiteral("--set"),
                                 QStringLiteral("Einzelbild=j"), QStringLiteral("--set"),
                                 QStringLiteral("Bildname=befehl.gif")} +
                         mehr);
        // Rendering may take up to two minutes; standard error is shown if the exit code is not
        // zero.
        EXPECT_TRUE(befehl.waitForFinished(120000));
        EXPECT_EQ(befehl.exitCode(), 0) << befehl.readAllStandardError().toStdString();
        return GiflibEinlesen(ordner.Pfad().toStdString() + "/befehl.gif");
    }

    // Its colour numbers.
    std::vector<std::uint8_t> Befehlsnummern() const
    {
        const GiflibDatei gif = Befehlsdatei();
        const SavedImage& bild = gif->SavedImages[0];
        // One colour index per pixel, row by row, for the first image only.
        return {bild.RasterBits, bild.RasterBits + bild.ImageDesc.Width * bild.ImageDesc.Height};
    }

    // Its picture in its file's colours.
    QImage Befehlsbild(const QStringList& mehr = {}) const
    {
        const GiflibDatei gif = Befehlsdatei(mehr);
        const SavedImage& bild = gif->SavedImages[0];
        // A local colour map of the image takes precedence over the file's global one, as in GIF.
        const ColorMapObject* farben = bild.ImageDesc.ColorMap ? bild.ImageDesc.ColorMap : gif->SColorMap;
        QImage ergebnis(bild.ImageDesc.Width, bild.ImageDesc.Height, QImage::Format_RGB32);
        for (int y = 0; y < ergebnis.height(); ++y)
            for (int x = 0; x < ergebnis.width(); ++x) {
                const GifColorType& c = farben->Colors[bild.RasterBits[y * ergebnis.width() + x]];
                ergebnis.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        return ergebnis;
    }

    void Taste(QWidget* ziel, int taste, Qt::KeyboardModifiers mit = Qt::NoModifier)
    {
        // Focus first, so the key reaches this widget and any shortcut tied to its window.
        ziel->setFocus();
        QTest::keyClick(ziel, static_cast<Qt::Key>(taste), mit);
    }

    Arbeitsverzeichnis ordner;
    std::unique_ptr<TErkunder> e;
    QStringList Meldungen;
    QStringList Fragen;
    // Answer given to every replace question; false keeps existing files.
    bool ersetzen = false;
};

} // namespace lk::test
