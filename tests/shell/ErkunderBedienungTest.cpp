// The explorer's handling on a projector: keys that work wherever the focus is,
// a wheel that turns only the field with the focus, one undo step per gesture,
// a picture area that stays put, file names in the user's language.

#include <QDockWidget>
#include <QMenuBar>
#include <QScreen>

#include "ErkunderFixture.h"

namespace lk::test {
namespace {

// The window's keys wherever the focus is; a digit in a number field is the field's.
TEST_F(ErkunderTest, KeysWorkWhateverHasTheFocus)
{
    const struct {
        const char* Fokus;
        int Taste;
        Qt::KeyboardModifiers Mit;
        std::function<bool(const TErkunder&)> Wirkung;
    } faelle[] = {
        {"xFeld", Qt::Key_2, Qt::ControlModifier,
         [](const TErkunder& e) { return e.windowFilePath().endsWith(QStringLiteral("2-annaeherung.ini")); }},
        {"BetaRegler", Qt::Key_F5,
         {},
         [](const TErkunder& e) { return e.findChild<QAction*>(QStringLiteral("Nebeneinander"))->isChecked(); }},
        {"BewegtWahl", Qt::Key_4,
         {},
         [](const TErkunder& e) { return e.Modell().Werte().Kamerageschwindigkeit.X == -0.99; }},
        {"deltaxFeld", Qt::Key_5,
         {},
         [](const TErkunder& e) { return e.Modell().Werte().Kamerageschwindigkeit.X == -0.99; }},
        {"xFeld", Qt::Key_F4,
         {},
         [](const TErkunder& e) { return !e.findChild<QWidget*>(QStringLiteral("Probentabelle"))->isVisible(); }},
    };
    for (const auto& fall : faelle) {
        Taste(Kind<QWidget>(fall.Fokus), fall.Taste, fall.Mit);
        EXPECT_TRUE(fall.Wirkung(*e)) << fall.Fokus << " " << fall.Taste;
    }
    // The digit went into the field being edited, not to the speed.
    EXPECT_TRUE(Kind<QDoubleSpinBox>("deltaxFeld")->text().contains(u'5'));
}

// The wheel over the panel leaves a field without the focus alone; turned over
// the field with the focus, its notches are one undo step.
TEST_F(ErkunderTest, WheelTurnsOnlyTheFocusedFieldInOneStep)
{
    auto* feld = Kind<QDoubleSpinBox>("deltaxFeld");
    const double vorher = feld->value();
    const auto drehen = [feld](int rasten) {
        for (int i = 0; i < rasten; ++i) {
            const QPointF mitte(feld->width() / 2.0, feld->height() / 2.0);
            QWheelEvent rad(mitte, feld->mapToGlobal(mitte), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
            QApplication::sendEvent(feld, &rad);
        }
    };
    drehen(3);
    EXPECT_EQ(feld->value(), vorher);
    EXPECT_EQ(e->Schritte()->count(), 0);

    feld->setFocus();
    drehen(3);
    EXPECT_EQ(feld->value(), vorher + 3);
    EXPECT_EQ(e->Schritte()->count(), 1);
    e->Schritte()->undo();
    EXPECT_EQ(feld->value(), vorher);
}

void Setzen()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Pinning a pixel, and the pointer's values coming and going, leave the picture
// area as it is: the next click lands where the user aims.
TEST_F(ErkunderTest, PinningLeavesThePictureAreaAsItIs)
{
    Kind<QComboBox>("BereichWahl")->setCurrentIndex(0);
    WarteAufExakt();
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    Setzen();
    const QSize vorher = feld->size();
    const QPoint mitte = feld->Bildrechteck().center().toPoint();
    QTest::mouseClick(feld, Qt::LeftButton, {}, mitte);
    ASSERT_TRUE(e->Probe());
    QTest::mouseMove(feld, mitte + QPoint(3, 3));
    Setzen();
    EXPECT_EQ(feld->size(), vorher);
    Kind<QDoubleSpinBox>("xFeld")->setValue(-60);
    Setzen();
    EXPECT_EQ(feld->size(), vorher);
    WarteAufExakt();
    EXPECT_TRUE(e->Probe()) << "the same pixel of a picture of the same size stays pinned";
}

// Putting the docked panels away and back leaves the picture area as it is;
// each key shows its panel again.
TEST_F(ErkunderTest, PanelsPutAwayKeepThePictureArea)
{
    Kind<QComboBox>("BereichWahl")->setCurrentIndex(0);
    WarteAufExakt();
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    Setzen();
    const QSize vorher = feld->size();
    const int gezeigt = e->GezeigteBilder();
    for (const int taste : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F6, Qt::Key_F6, Qt::Key_F4, Qt::Key_F3}) {
        Taste(feld, taste);
        Setzen();
        EXPECT_EQ(feld->size(), vorher) << taste;
    }
    EXPECT_EQ(e->GezeigteBilder(), gezeigt) << "no new picture for another size";
    EXPECT_TRUE(Kind<QWidget>("Draufsicht")->isVisible());
    EXPECT_TRUE(Kind<QWidget>("Legende")->isVisible());
}

// The plots float and close like a window; docked, F7 puts them away behind an
// empty face like the other panels, and the picture area keeps its size.
TEST_F(ErkunderTest, PlotsDockedKeepThePictureArea)
{
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    auto* diagramme = Kind<QDockWidget>("DiagrammLeiste");
    EXPECT_FALSE(diagramme->isVisible());
    auto* schalter = Kind<QAction>("DiagrammLeisteZeigen");
    Taste(feld, Qt::Key_F7);
    EXPECT_TRUE(diagramme->isFloating() && diagramme->isVisible());
    EXPECT_TRUE(diagramme->features() & QDockWidget::DockWidgetClosable);
    diagramme->close();  // its window's own button
    EXPECT_FALSE(diagramme->isVisible() || schalter->isChecked());
    schalter->trigger();
    ASSERT_TRUE(diagramme->isVisible());
    diagramme->setFloating(false);
    // The floating window had the keys; docked, they are the main window's again.
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.get()));
    WarteAufExakt();
    Setzen();
    EXPECT_FALSE(diagramme->features() & QDockWidget::DockWidgetClosable) << "docked, only the key puts it away";
    const QSize vorher = feld->size();
    for (int i = 0; i < 3; ++i) {
        Taste(feld, Qt::Key_F7);
        Setzen();
        EXPECT_EQ(feld->size(), vorher) << i;
    }
    EXPECT_FALSE(Kind<QWidget>("Diagramm")->isVisible());
    Taste(feld, Qt::Key_F7);
    Setzen();
    EXPECT_TRUE(Kind<QWidget>("Diagramm")->isVisible());
    EXPECT_EQ(feld->size(), vorher);
}

// F11 fills the screen with the picture and its texts in type the back row reads,
// the pinned pixel's key values among them; Escape gives the window back as it was.
TEST_F(ErkunderTest, PresentationModeOnAndOff)
{
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    auto* messwerte = Kind<QLabel>("Messwerte");
    QTest::mouseClick(feld, Qt::LeftButton, {}, feld->Bildrechteck().center().toPoint());
    const int schrift = messwerte->fontInfo().pixelSize();
    const QRect fensterVorher = e->geometry();

    Taste(feld, Qt::Key_F11);
    Setzen();
    EXPECT_TRUE(e->isFullScreen());
    EXPECT_EQ(e->geometry(), e->screen()->geometry()) << "without a window manager too";
    EXPECT_FALSE(e->menuBar()->isVisible());
    for (const char* leiste : {"Parameterleiste", "ProbenLeiste", "DraufsichtLeiste", "LegendenLeiste"})
        EXPECT_FALSE(Kind<QWidget>(leiste)->isVisible()) << leiste;
    EXPECT_GE(messwerte->fontInfo().pixelSize(), 0.025 * e->screen()->geometry().height());
    EXPECT_GE(feld->width(), 0.9 * e->width());
    EXPECT_TRUE(messwerte->text().contains(QStringLiteral("Aberration"))) << messwerte->text().toStdString();

    Taste(feld, Qt::Key_Escape);
    Setzen();
    EXPECT_FALSE(e->isFullScreen());
    EXPECT_EQ(e->geometry(), fensterVorher);
    EXPECT_TRUE(e->menuBar()->isVisible());
    EXPECT_TRUE(Kind<QWidget>("ProbenLeiste")->isVisible());
    EXPECT_EQ(messwerte->fontInfo().pixelSize(), schrift);
    EXPECT_TRUE(e->Probe()) << "Escape left the presentation, the pin stays";
}

// The bounding box of the pixels where two pictures of one size differ.
QRect Unterschied(const QImage& a, const QImage& b)
{
    QRect feld;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu))
                feld |= QRect(x, y, 1, 1);
    return feld;
}

// Presenting, the picture's own labels grow with it: the frame is shown without
// them, as the batch command draws it with --no-labels, and the same texts are
// drawn over it, larger than the frame's own; the picture saved is still the
// command's, labels and all. Leaving shows the labelled frame again.
TEST_F(ErkunderTest, PresentationDrawsThePicturesLabelsLarge)
{
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    Taste(feld, Qt::Key_F11);
    Setzen();
    WarteAufExakt();
    const Erkundungsbild& bild = e->GezeigtesBild();
    ASSERT_TRUE(feld->BeschriftungGross());
    EXPECT_TRUE(Unterschied(feld->Gezeigt(), Befehlsbild({QStringLiteral("--no-labels")})).isEmpty());
    const QRect eigene = Unterschied(bild.Bild, feld->Gezeigt());
    ASSERT_FALSE(eigene.isEmpty()) << "the frame itself has its labels";

    // The labels drawn over the picture, against the frame's own scaled as the picture is.
    const QImage gross = feld->grab().toImage();
    feld->GrosseBeschriftung(false);
    const QImage klein = feld->grab().toImage();
    feld->GrosseBeschriftung(true);
    const double massstab = feld->Bildrechteck().height() / bild.Bildgroesse.height();
    EXPECT_GT(Unterschied(gross, klein).height(), 1.3 * eigene.height() * massstab);

    const QString gif = ordner.Pfad() + QStringLiteral("/bild.gif");
    e->Bildziel = [&](const QString&) { return gif; };
    Kind<QAction>("BildSpeichern")->trigger();
    Befehlsnummern();
    EXPECT_EQ(Inhalt(gif), Inhalt(ordner.Pfad() + QStringLiteral("/befehl.gif")));

    Taste(feld, Qt::Key_Escape);
    Setzen();
    EXPECT_FALSE(feld->BeschriftungGross());
    EXPECT_EQ(feld->Gezeigt(), e->GezeigtesBild().Bild);
}

// A pinned pixel means a direction of one picture: another scene, side by side or
// another drawing area release it. Side by side the table gives both pictures' values.
TEST_F(ErkunderTest, PinIsReleasedWhenItsDirectionChanges)
{
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    const std::function<void()> wechsel[] = {
        [&] { Kind<QAction>("Szene3")->trigger(); },
        [&] { Kind<QAction>("Nebeneinander")->trigger(); },
        [&] { Kind<QComboBox>("BereichWahl")->setCurrentIndex(2); },
    };
    for (const auto& w : wechsel) {
        WarteAufExakt();
        QTest::mouseClick(feld, Qt::LeftButton, {}, feld->Bildrechteck().center().toPoint());
        ASSERT_TRUE(e->Probe());
        w();
        EXPECT_FALSE(e->Probe());
    }
    // The picture beside it exact and of the drawing area now chosen, not the one before.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return e->ExaktGezeigt() && e->VergleichsBild().Grobheit == 1 &&
                   e->VergleichsBild().Zeichenbereich == e->GezeigtesBild().Zeichenbereich;
        },
        20000));
    QTest::mouseClick(feld, Qt::LeftButton, {}, feld->Bildrechteck().center().toPoint());
    const QString tabelle = Kind<QLabel>("Probentabelle")->text();
    EXPECT_TRUE(tabelle.contains(QStringLiteral("relativistisch")) && tabelle.contains(QStringLiteral("klassisch")))
        << tabelle.toStdString();
    EXPECT_EQ(tabelle.count(QStringLiteral("Portrait, Vorderseite")), 2) << tabelle.toStdString();
}

// The save dialogs offer file names in the user's language.
TEST_F(ErkunderTest, FileNamesAreOfferedInTheUsersLanguage)
{
    const struct {
        Sprache Wahl;
        QStringList Namen;
    } faelle[] = {
        {Sprache::Deutsch,
         {QStringLiteral("szene.ini"), QStringLiteral("bild.gif"), QStringLiteral("flug.flug"),
          QStringLiteral("ansicht.png"), QStringLiteral("arbeitsblatt.pdf")}},
        {Sprache::Englisch,
         {QStringLiteral("scene.ini"), QStringLiteral("picture.gif"), QStringLiteral("flight.flug"),
          QStringLiteral("view.png"), QStringLiteral("worksheet.pdf")}},
    };
    for (const auto& fall : faelle) {
        Oeffnen(Standardantworten(fall.Wahl), fall.Wahl);
        QStringList angeboten;
        const auto merken = [&angeboten](const QString& vorschlag) {
            angeboten << vorschlag;
            return QString();
        };
        e->Szenenziel = e->Bildziel = e->Flugziel = e->Ansichtziel = e->Arbeitsblattziel = merken;
        Kind<QAction>("SzeneSpeichern")->trigger();
        Kind<QAction>("BildSpeichern")->trigger();
        Kind<QAction>("Aufnahme")->trigger();
        Taste(Kind<TErkundungsfeld>("Bildfeld"), Qt::Key_2);
        Kind<QAction>("Aufnahme")->trigger();
        Kind<QAction>("AnsichtSpeichern")->trigger();
        Kind<QAction>("Arbeitsblatt")->trigger();
        EXPECT_EQ(angeboten, fall.Namen);
    }
}

} // namespace
} // namespace lk::test
