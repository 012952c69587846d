// The explorer as a user drives it, offscreen: keys, slider moves and the wheel
// on the real widgets, real files in a temporary directory, and the batch
// command run as the real executable to say what the picture must be.

#include <QStatusBar>

#include <sys/stat.h>
#include <thread>

#include "ErkunderFixture.h"

namespace lk::test {
namespace {

// The speed slider moved by keys: once the keys rest the picture is the batch
// command's for the answers the slider set.
TEST_F(ErkunderTest, SliderMovedByKeysEndsOnTheBatchCommandsPicture)
{
    QSlider* regler = Kind<QSlider>("BetaRegler");
    const int vorher = regler->value();
    for (int i = 0; i < 3; ++i)
        Taste(regler, Qt::Key_PageUp);
    EXPECT_GT(regler->value(), vorher);
    EXPECT_GT(Kind<QDoubleSpinBox>("BetaFeld")->value(), 0.9);
    WarteAufExakt();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == Befehlsnummern());
}

// Keys 0 to 5 set the speed along the direction of motion; the rest stays.
TEST_F(ErkunderTest, DigitKeysPresetTheSpeed)
{
    QWidget* feld = Kind<TErkundungsfeld>("Bildfeld");
    const struct {
        int Taste;
        double vx;
    } faelle[] = {{Qt::Key_3, -0.9}, {Qt::Key_5, -0.999}, {Qt::Key_1, -0.3}, {Qt::Key_0, 0}};
    for (const auto& fall : faelle) {
        Taste(feld, fall.Taste);
        EXPECT_EQ(Werte().Kamerageschwindigkeit.X, fall.vx);
        EXPECT_EQ(Werte().Kamerageschwindigkeit.Y, 0);
    }
    // The direction is kept through the speed 0.
    Taste(feld, Qt::Key_4);
    EXPECT_EQ(Werte().Kamerageschwindigkeit.X, -0.99);
    WarteAufExakt();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == Befehlsnummern());
}

// Ctrl+Z and Ctrl+Shift+Z walk the answers back and forth, the picture with them.
TEST_F(ErkunderTest, UndoAndRedoChangeAnswersAndPicture)
{
    const Szenenangaben anfang = e->Modell().Angaben();
    const std::vector<std::uint8_t> anfangsbild = e->GezeigtesBild().Nummern;
    QWidget* feld = Kind<TErkundungsfeld>("Bildfeld");
    Taste(feld, Qt::Key_2);
    Kind<QCheckBox>("DopplerWahl")->click();
    const Szenenangaben ende = e->Modell().Angaben();
    EXPECT_TRUE(ende.Werte.Doppler);
    WarteAufExakt();
    const std::vector<std::uint8_t> endbild = e->GezeigtesBild().Nummern;
    EXPECT_NE(endbild, anfangsbild);

    Taste(feld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Werte().Doppler);
    EXPECT_FALSE(Kind<QCheckBox>("DopplerWahl")->isChecked());
    Taste(feld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(e->Modell().Angaben() == anfang);
    EXPECT_DOUBLE_EQ(Kind<QDoubleSpinBox>("BetaFeld")->value(), 0.9);
    WarteAufExakt();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == anfangsbild);

    Taste(feld, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Taste(feld, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(e->Modell().Angaben() == ende);
    WarteAufExakt();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == endbild);
}

// A drag of the slider, and the wheel turned notch after notch, are one step each.
TEST_F(ErkunderTest, OneGestureIsOneUndoStep)
{
    QSlider* regler = Kind<QSlider>("BetaRegler");
    regler->setSliderDown(true);
    for (int wert = 100; wert <= 600; wert += 50)
        regler->setSliderPosition(wert);
    regler->setSliderDown(false);
    EXPECT_EQ(e->Schritte()->count(), 1);

    TErkundungsfeld* feld = Kind<TErkundungsfeld>("Bildfeld");
    const QPointF mitte(feld->width() / 2.0, feld->height() / 2.0);
    for (int i = 0; i < 3; ++i) {
        QWheelEvent rad(mitte, feld->mapToGlobal(mitte), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(feld, &rad);
    }
    EXPECT_EQ(e->Schritte()->count(), 2);
    // Each notch lengthens the focal length by a tenth.
    EXPECT_EQ(Werte().Brennweite, 0.0333);
    e->Schritte()->undo();
    EXPECT_EQ(Werte().Brennweite, 0.025);
}

// A speed of light: a message in the panel and on the status line, and the
// picture of the last good answers stays. A portrait at the aperture is drawn,
// as the command draws it.
TEST_F(ErkunderTest, BadValueGivesItsMessageAndKeepsThePicture)
{
    const std::vector<std::uint8_t> gut = e->GezeigtesBild().Nummern;
    Schreiben(ordner.Pfad() + QStringLiteral("/schnell.ini"), "vx=-0.8\nvy=0.7\n");
    ASSERT_TRUE(e->SzeneOeffnen(ordner.Pfad() + QStringLiteral("/schnell.ini")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fehlertext().contains(QStringLiteral("Lichtgeschwindigkeit")); }, 20000))
        << Fehlertext().toStdString();
    const QString status = e->statusBar()->currentMessage();
    EXPECT_TRUE(status.contains(QStringLiteral("letzten gültigen")) && status.contains(QStringLiteral("Lichtgeschwindigkeit")))
        << status.toStdString();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == gut);

    // Undone, the good picture comes back and the message goes.
    e->Schritte()->undo();
    WarteAufExakt();
    EXPECT_TRUE(Fehlertext().isEmpty());
    EXPECT_TRUE(e->GezeigtesBild().Nummern == gut);

    Kind<QDoubleSpinBox>("xFeld")->setValue(0);
    WarteAufExakt();
    EXPECT_TRUE(Fehlertext().isEmpty()) << Fehlertext().toStdString();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == Befehlsnummern());
}

// Opened at the speed of light there is no picture to keep: the status line says
// why there is none, and claims no last valid answers.
TEST_F(ErkunderTest, NoPictureYetSaysWhy)
{
    Antworten schnell = Standardantworten(Sprache::Englisch);
    schnell[QStringLiteral("vx")] = QStringLiteral("-0.8");
    schnell[QStringLiteral("vy")] = QStringLiteral("0.7");
    e = std::make_unique<TErkunder>(schnell, Sprache::Englisch, nullptr, 2);
    e->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !e->statusBar()->currentMessage().isEmpty(); }, 20000));
    const QString status = e->statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith(QStringLiteral("No picture: ")) && status.contains(QStringLiteral("speed of light")))
        << status.toStdString();
}

// A scene read from a pipe is read once, and a pipe is no file to open again.
TEST_F(ErkunderTest, SceneFromAPipeIsReadOnceAndNotRecent)
{
    const QString fifo = ordner.Pfad() + QStringLiteral("/rohr.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::thread schreiber([&] {
        QFile f(fifo);
        if (f.open(QIODevice::WriteOnly))
            f.write("; Title: Piped\n; Titel: Gepiped\nvx=-0,5\n");
    });
    const bool geoeffnet = e->SzeneOeffnen(fifo);
    schreiber.join();
    ASSERT_TRUE(geoeffnet);
    EXPECT_EQ(Werte().Kamerageschwindigkeit.X, -0.5);
    EXPECT_EQ(Kind<QLabel>("Szenentext")->text().contains(QStringLiteral("Gepiped")), true);
    QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lorentzkamera"),
                            QStringLiteral("erkunder"));
    EXPECT_FALSE(einstellungen.value(QStringLiteral("zuletzt")).toStringList().contains(fifo));
}

// A scene file that cannot be read, or holds a refused answer, changes nothing.
TEST_F(ErkunderTest, UnreadableSceneIsReportedAndChangesNothing)
{
    const Szenenangaben vorher = e->Modell().Angaben();
    EXPECT_FALSE(e->SzeneOeffnen(ordner.Pfad() + QStringLiteral("/fehlt.ini")));
    Schreiben(ordner.Pfad() + QStringLiteral("/kaputt.ini"), "vx=schnell\n");
    EXPECT_FALSE(e->SzeneOeffnen(ordner.Pfad() + QStringLiteral("/kaputt.ini")));
    ASSERT_EQ(Meldungen.size(), 2);
    EXPECT_TRUE(Meldungen[0].contains(QStringLiteral("fehlt.ini")));
    EXPECT_TRUE(Meldungen[1].contains(QStringLiteral("keine Zahl")));
    EXPECT_TRUE(e->Modell().Angaben() == vorher);
    EXPECT_EQ(e->Schritte()->count(), 0);
}

// Saved, a scene is the batch command's format; opened in another explorer it
// gives the same answers and picture, and it is listed among the recent files.
TEST_F(ErkunderTest, SceneSavedAndOpenedAgain)
{
    Taste(Kind<TErkundungsfeld>("Bildfeld"), Qt::Key_4);
    Kind<QCheckBox>("NachfuehrenWahl")->click();
    Kind<QDoubleSpinBox>("yFeld")->setValue(12.5);
    const QString datei = ordner.Pfad() + QStringLiteral("/szene.ini");
    e->Szenenziel = [&](const QString&) { return datei; };
    e->findChild<QAction*>(QStringLiteral("SzeneSpeichern"))->trigger();
    EXPECT_EQ(QString::fromUtf8(Inhalt(datei)), Szenendatei(e->Modell().Angaben(), Sprache::Deutsch));
    WarteAufExakt();
    const std::vector<std::uint8_t> bild = e->GezeigtesBild().Nummern;
    const Szenenangaben gespeichert = e->Modell().Angaben();

    Oeffnen(Standardantworten(Sprache::Deutsch), Sprache::Deutsch);
    e->Szenenwahl = [&](const QString&) { return datei; };
    e->findChild<QAction*>(QStringLiteral("SzeneOeffnen"))->trigger();
    EXPECT_TRUE(e->Modell().Angaben() == gespeichert);
    WarteAufExakt();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == bild);
    QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lorentzkamera"),
                            QStringLiteral("erkunder"));
    EXPECT_EQ(einstellungen.value(QStringLiteral("zuletzt")).toStringList().value(0), datei);
}

// Nothing is replaced without asking; no leaves the file as it was.
TEST_F(ErkunderTest, ReplacingAFileIsAsked)
{
    const QString datei = ordner.Pfad() + QStringLiteral("/da.ini");
    Schreiben(datei, "; mine\n");
    e->Szenenziel = [&](const QString&) { return datei; };
    ersetzen = false;
    e->findChild<QAction*>(QStringLiteral("SzeneSpeichern"))->trigger();
    EXPECT_EQ(Fragen.size(), 1);
    EXPECT_EQ(Inhalt(datei), QByteArray("; mine\n"));
    ersetzen = true;
    e->findChild<QAction*>(QStringLiteral("SzeneSpeichern"))->trigger();
    EXPECT_EQ(Fragen.size(), 2);
    EXPECT_EQ(QString::fromUtf8(Inhalt(datei)), Szenendatei(e->Modell().Angaben(), Sprache::Deutsch));
}

// The picture saved as GIF is the batch command's file byte for byte; as PNG,
// the same picture.
TEST_F(ErkunderTest, PictureSavedAsTheBatchCommandWritesIt)
{
    Kind<QCheckBox>("FarbigWahl")->click();
    WarteAufExakt();
    const QString gif = ordner.Pfad() + QStringLiteral("/bild.gif");
    e->Bildziel = [&](const QString&) { return gif; };
    e->findChild<QAction*>(QStringLiteral("BildSpeichern"))->trigger();
    Befehlsnummern();
    EXPECT_EQ(Inhalt(gif), Inhalt(ordner.Pfad() + QStringLiteral("/befehl.gif")));

    const QString png = ordner.Pfad() + QStringLiteral("/bild.png");
    e->Bildziel = [&](const QString&) { return png; };
    e->findChild<QAction*>(QStringLiteral("BildSpeichern"))->trigger();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), e->GezeigtesBild().Bild);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(u'\n').toStdString();
}

// The animation's frames and its looping GIF, written by the batch engine in
// the background: the files the batch command writes for the same answers.
TEST_F(ErkunderTest, AnimationRenderedInTheBackground)
{
    Kind<QDoubleSpinBox>("xMaxFeld")->setValue(-40);
    WarteAufExakt();
    EXPECT_EQ(Kind<QSlider>("BildRegler")->maximum(), 3);
    const QString ziel = ordner.Pfad() + QStringLiteral("/aus");
    ASSERT_TRUE(QDir().mkpath(ziel));
    e->Animationsziel = [&](const QString&) { return ziel + QStringLiteral("/flug.gif"); };
    bool geschrieben = false;
    bool fertig = false;
    QObject::connect(e.get(), &TErkunder::AnimationBeendet, [&](bool ok) {
        fertig = true;
        geschrieben = ok;
    });
    e->findChild<QAction*>(QStringLiteral("AnimationBerechnen"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig; }, 60000));
    EXPECT_TRUE(geschrieben) << Meldungen.join(u'\n').toStdString();

    Schreiben(ordner.Pfad() + QStringLiteral("/anim.ini"), Szenendatei(e->Modell().Angaben(), Sprache::Deutsch).toUtf8());
    QProcess befehl;
    befehl.setWorkingDirectory(ordner.Pfad());
    befehl.start(QStringLiteral(LK_RENDER), {QStringLiteral("anim.ini"), QStringLiteral("-q"), QStringLiteral("--set"),
                                             QStringLiteral("Einzelbild=n"), QStringLiteral("--window"),
                                             QStringLiteral("%1x%2").arg(e->Zeichenbereich().width()).arg(e->Zeichenbereich().height()),
                                             QStringLiteral("-o"), QStringLiteral("befehl"), QStringLiteral("--animation"),
                                             QStringLiteral("befehl/flug.gif")});
    ASSERT_TRUE(befehl.waitForFinished(120000));
    ASSERT_EQ(befehl.exitCode(), 0) << befehl.readAllStandardError().toStdString();
    const QStringList namen = QDir(ziel).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(namen, QDir(ordner.Pfad() + QStringLiteral("/befehl")).entryList(QDir::Files, QDir::Name));
    EXPECT_EQ(namen.size(), 5);  // four frames and the animation
    for (const QString& name : namen)
        EXPECT_EQ(Inhalt(ziel + u'/' + name), Inhalt(ordner.Pfad() + QStringLiteral("/befehl/") + name))
            << name.toStdString();

    // Again into the same place: asked first, and no leaves every file alone.
    ersetzen = false;
    fertig = false;
    e->findChild<QAction*>(QStringLiteral("AnimationBerechnen"))->trigger();
    EXPECT_EQ(Fragen.size(), 1);
    EXPECT_FALSE(fertig);
}

// The frame slider walks the portrait along the animation's path.
TEST_F(ErkunderTest, FrameSliderShowsTheAnimationsFrames)
{
    Kind<QDoubleSpinBox>("xMaxFeld")->setValue(-25);
    WarteAufExakt();
    QSlider* bilder = Kind<QSlider>("BildRegler");
    ASSERT_EQ(bilder->maximum(), 4);
    const std::vector<std::uint8_t> erstes = e->GezeigtesBild().Nummern;
    Taste(bilder, Qt::Key_End);
    EXPECT_EQ(Kind<QLabel>("BildText")->text(), QStringLiteral("Bild 5 von 5"));
    WarteAufExakt();
    EXPECT_NE(e->GezeigtesBild().Nummern, erstes);
    // Playing steps on and wraps round to the first frame.
    Kind<QPushButton>("Abspielen")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bilder->value() == 0; }, 5000));
    Kind<QPushButton>("Abspielen")->click();
    WarteAufExakt();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == erstes || bilder->value() != 0);
}

// Under the pointer the readout names the Doppler factor: approaching at 0.9 c,
// light from straight ahead arrives with D = √(1.9/0.1) = 4.36 times its frequency.
TEST_F(ErkunderTest, ReadoutUnderThePointer)
{
    Kind<QCheckBox>("DopplerWahl")->click();
    WarteAufExakt();
    TErkundungsfeld* feld = Kind<TErkundungsfeld>("Bildfeld");
    QLabel* messwerte = Kind<QLabel>("Messwerte");
    EXPECT_TRUE(messwerte->text().startsWith(QStringLiteral("β = 0.900000   γ = 2.2942"))) << messwerte->text().toStdString();
    QTest::mouseMove(feld, feld->Bildrechteck().center().toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return messwerte->text().contains(QStringLiteral("Doppler-Faktor D = ν empf./ν ausg. = 4.3")); }, 2000))
        << messwerte->text().toStdString();
    // F2 hides the readout and shows it again.
    Taste(feld, Qt::Key_F2);
    EXPECT_TRUE(messwerte->isHidden());
    Taste(feld, Qt::Key_F2);
    EXPECT_FALSE(messwerte->isHidden());
}

// In its own size the drawing area follows the picture area: the picture fills
// it one device pixel to one.
TEST_F(ErkunderTest, OwnSizeFollowsThePictureArea)
{
    Kind<QComboBox>("BereichWahl")->setCurrentIndex(0);
    WarteAufExakt();
    e->resize(900, 650);
    TErkundungsfeld* feld = Kind<TErkundungsfeld>("Bildfeld");
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->ExaktGezeigt() && e->GezeigtesBild().Bildgroesse == feld->Geraetegroesse(); }, 20000))
        << e->GezeigtesBild().Bildgroesse.width() << "x" << e->GezeigtesBild().Bildgroesse.height();
    EXPECT_TRUE(e->GezeigtesBild().Nummern == Befehlsnummern());
}

TEST_F(ErkunderTest, SpeaksEnglishWhenAskedTo)
{
    Oeffnen(Standardantworten(Sprache::Englisch), Sprache::Englisch);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Lorentzkamera – Explore"));
    EXPECT_EQ(e->findChild<QAction*>(QStringLiteral("AnimationBerechnen"))->text(), QStringLiteral("Render animation …"));
    EXPECT_EQ(Szenendatei(e->Modell().Angaben(), Sprache::Englisch).contains(QStringLiteral("\nKamera=y\n")), true);
    Schreiben(ordner.Pfad() + QStringLiteral("/fast.ini"), "vx=-0.8\nvy=0.7\n");
    ASSERT_TRUE(e->SzeneOeffnen(ordner.Pfad() + QStringLiteral("/fast.ini")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fehlertext().contains(QStringLiteral("speed of light")); }, 20000))
        << Fehlertext().toStdString();
}

// Aktion → Erkunden (Ctrl+E) opens the explorer with the window's last answers.
// A click pins a pixel: the probe table names what its light hit, and the top
// view shows the portrait, which a drag or an arrow key moves (one undo step each).
TEST_F(ErkunderTest, ProbeAndTopView)
{
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    QTest::mouseClick(feld, Qt::LeftButton, {}, feld->Bildrechteck().center().toPoint());
    ASSERT_TRUE(e->Probe());
    EXPECT_EQ(e->Probe()->Ziel, Strahlziel::PortraitVorn);
    EXPECT_TRUE(Kind<QLabel>("Probentabelle")->text().contains(QStringLiteral("Portrait, Vorderseite")));
    Taste(feld, Qt::Key_Escape);
    EXPECT_FALSE(e->Probe());

    // The default camera approaches at 0.9 c: along x the scene's lengths are the entered ones over γ = 2.294.
    TDraufsicht* oben = e->Draufsichtfeld();
    ASSERT_TRUE(oben->Ansicht());
    const QPointF mitte = oben->Ansicht()->Portraitmitte;
    const QPoint griff = oben->Bildpunkt(mitte).toPoint();
    const QPoint ziel = oben->Bildpunkt(mitte + QPointF(0, 10)).toPoint();
    QTest::mousePress(oben, Qt::LeftButton, {}, griff);
    QTest::mouseMove(oben, (griff + ziel) / 2);
    QTest::mouseMove(oben, ziel);
    QTest::mouseRelease(oben, Qt::LeftButton, {}, ziel);
    // Across the motion nothing is contracted: 10 m in the view are 10 m entered, to a pixel.
    EXPECT_NEAR(Werte().Portraitort.Y, 10, 0.5);
    EXPECT_EQ(Werte().Portraitort.X, -70);
    e->Schritte()->undo();
    EXPECT_EQ(Werte().Portraitort.Y, 0);
    Taste(oben, Qt::Key_Up);
    EXPECT_NEAR(Werte().Portraitort.X, -70 - 2.294, 0.01);
}

// Side by side the other rendering of the same answers is shown, exact and with
// the relativistic picture's portrait: the frame source's own picture for them.
TEST_F(ErkunderTest, SideBySideShowsTheClassicalPictureOfTheSameAnswers)
{
    Taste(Kind<TErkundungsfeld>("Bildfeld"), Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->ExaktGezeigt() && e->VergleichsBild().Grobheit == 1 &&
                                             !e->VergleichsBild().Nummern.empty(); },
                                20000));
    EXPECT_TRUE(e->GezeigtesBild().Nummern == Befehlsnummern());
    Bildwunsch klassisch;
    klassisch.Werte = Werte();
    klassisch.Werte.Art = Darstellung::Klassisch;
    klassisch.Zeichenbereich = e->Zeichenbereich();
    klassisch.GleichesPortrait = true;
    QThreadPool pool;
    EXPECT_TRUE(Erkundung().Rechnen(klassisch, pool).Nummern == e->VergleichsBild().Nummern);
}

// A prepared scene from the Scenes menu sets every answer, the defaults for what
// it leaves out, starts at the first frame and shows its title and explanation
// until an answer is changed.
TEST_F(ErkunderTest, PreparedSceneIsWholeAndSaysWhenItIsChanged)
{
    Kind<QDoubleSpinBox>("xMaxFeld")->setValue(-20);
    Kind<QSlider>("BildRegler")->setValue(2);
    e->findChild<QAction*>(QStringLiteral("Szene2"))->trigger();
    EXPECT_EQ(Werte().Kamerageschwindigkeit.X, -0.9);
    EXPECT_EQ(Werte().xMax, Standardangaben(Sprache::Deutsch).Werte.xMax);
    EXPECT_EQ(Kind<QSlider>("BildRegler")->value(), 0);
    const QLabel* text = Kind<QLabel>("Szenentext");
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(text->text().contains(QStringLiteral("Annäherung mit 0,9 c"))) << text->text().toStdString();
    EXPECT_FALSE(text->text().contains(QStringLiteral("geändert")));

    Kind<QDoubleSpinBox>("xFeld")->setValue(-50);
    EXPECT_TRUE(text->text().contains(QStringLiteral("geändert"))) << text->text().toStdString();
    e->findChild<QAction*>(QStringLiteral("Rueckgaengig"))->trigger();
    EXPECT_FALSE(text->text().contains(QStringLiteral("geändert"))) << text->text().toStdString();
}

// Recorded while the speed changes and the animation plays, the flight reads
// back as recorded; the batch command draws it at -j1 and -j2 to the same bytes,
// and every frame is the explorer's exact picture of the answers at its time.
TEST_F(ErkunderTest, RecordedFlightRendersToTheExplorersPictures)
{
    QWidget* feld = Kind<TErkundungsfeld>("Bildfeld");
    Kind<QDoubleSpinBox>("xMaxFeld")->setValue(-20);
    WarteAufExakt();
    Taste(feld, Qt::Key_F8);
    QTest::qWait(120);
    Taste(feld, Qt::Key_2);
    QTest::qWait(120);
    Taste(Kind<QSlider>("BildRegler"), Qt::Key_Right);
    QTest::qWait(120);
    Taste(feld, Qt::Key_3);
    const QString datei = ordner.Pfad() + QStringLiteral("/aufnahme.flug");
    e->Flugziel = [&](const QString&) { return datei; };
    Taste(feld, Qt::Key_F8);

    const Flug flug = LiesFlug(datei, Sprache::Deutsch);
    ASSERT_EQ(flug.Schritte.size(), e->Aufnahme().Schritte.size());
    ASSERT_GE(flug.Schritte.size(), 3u);
    for (std::size_t i = 0; i < flug.Schritte.size(); ++i) {
        EXPECT_EQ(flug.Schritte[i].Zeit, e->Aufnahme().Schritte[i].Zeit);
        EXPECT_EQ(flug.Schritte[i].Aenderungen, e->Aufnahme().Schritte[i].Aenderungen);
        EXPECT_EQ(flug.Schritte[i].Glatt, e->Aufnahme().Schritte[i].Glatt);
    }
    EXPECT_EQ(flug.Schritte[1].Aenderungen.value(QStringLiteral("vx")), QStringLiteral("-0.5"));
    // A preset key drives to its speed: the frames before it ramp, and are drawn below as the explorer draws them.
    EXPECT_TRUE(flug.Schritte[1].Glatt);
    EXPECT_FALSE(flug.Schritte[2].Glatt) << "moved by the frame slider";
    EXPECT_TRUE(flug.Schritte.back().Glatt);
    EXPECT_EQ(flug.Schritte[2].Aenderungen.value(QStringLiteral("x")), QStringLiteral("-60"));
    for (const Flugschritt& schritt : flug.Schritte)
        for (const QString& schluessel : schritt.Aenderungen.keys())
            EXPECT_FALSE(FlugSetztSelbst(schluessel)) << schluessel.toStdString();

    const QSize flaeche = e->Zeichenbereich();
    constexpr int Bildrate = 20;
    const auto zeichnen = [&](const QString& threads) {
        QProcess befehl;
        befehl.setWorkingDirectory(ordner.Pfad());
        befehl.start(QStringLiteral(LK_RENDER),
                     {QStringLiteral("--flight"), datei, QStringLiteral("--fps"), QString::number(Bildrate),
                      QStringLiteral("-q"), QStringLiteral("-j"), threads, QStringLiteral("-o"),
                      QStringLiteral("j") + threads, QStringLiteral("--window"),
                      QStringLiteral("%1x%2").arg(flaeche.width()).arg(flaeche.height())});
        EXPECT_TRUE(befehl.waitForFinished(300000));
        EXPECT_EQ(befehl.exitCode(), 0) << befehl.readAllStandardError().toStdString();
    };
    zeichnen(QStringLiteral("1"));
    zeichnen(QStringLiteral("2"));
    const long long bilder = Flugbildzahl(flug, Bildrate);
    // A frame's answers but for those the flight sets itself.
    const auto antworten = [&](long long nummer) {
        Antworten a = Flugbildantworten(flug, {}, Bildrate, nummer);
        for (const QString& schluessel : a.keys())
            if (FlugSetztSelbst(schluessel))
                a.remove(schluessel);
        return a;
    };
    QThreadPool pool;
    Erkundung quelle;
    for (long long nummer = 0; nummer < bilder; ++nummer) {
        SCOPED_TRACE(nummer);
        const QString name = Flugbildname(nummer);
        const QByteArray eins = Inhalt(ordner.Pfad() + QStringLiteral("/j1/") + name);
        EXPECT_EQ(eins, Inhalt(ordner.Pfad() + QStringLiteral("/j2/") + name));
        // The first, the last and every frame where the answers change.
        if (nummer != 0 && nummer != bilder - 1 && antworten(nummer) == antworten(nummer - 1))
            continue;
        Bildwunsch wunsch;
        wunsch.Werte = AngabenAusAntworten(antworten(nummer), Sprache::Deutsch).Werte;
        wunsch.Zeichenbereich = flaeche;
        const Erkundungsbild bild = quelle.Rechnen(wunsch, pool);
        ASSERT_TRUE(bild.Gueltig()) << bild.Fehler.toStdString();
        const GiflibDatei gif = GiflibEinlesen(ordner.Pfad().toStdString() + "/j1/" + name.toStdString());
        const SavedImage& b = gif->SavedImages[0];
        EXPECT_TRUE(bild.Nummern == std::vector<std::uint8_t>(b.RasterBits, b.RasterBits + b.ImageDesc.Width * b.ImageDesc.Height));
    }
}

TEST(ErkundenAusDemFenster, OpensWithTheLastAnswers)
{
    Arbeitsverzeichnis ordner;
    Programm p;
    Programmvorbereitung(p, QStringLiteral("/opt/lk/bin/lorentzkamera"));
    p.Parameter.AntwortGeschwindigkeit.X = QStringLiteral("-0,5");
    p.Parameter.AntwortDoppler = u'j';
    TGrundfenster fenster(p);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::keyClick(&fenster, Qt::Key_E, Qt::ControlModifier);
    TErkunder* erkunder = fenster.findChild<TErkunder*>();
    ASSERT_NE(erkunder, nullptr);
    EXPECT_TRUE(erkunder->isWindow());
    EXPECT_EQ(erkunder->Modell().Werte().Kamerageschwindigkeit.X, -0.5);
    EXPECT_TRUE(erkunder->Modell().Werte().Doppler);
    EXPECT_DOUBLE_EQ(erkunder->findChild<QDoubleSpinBox*>(QStringLiteral("BetaFeld"))->value(), 0.5);
    erkunder->close();
}

} // namespace
} // namespace lk::test
