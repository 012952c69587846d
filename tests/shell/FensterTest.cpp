/*
 * Tests for the main window and its key mapping: a table test checks the key-to-code function
 * alone, and the fixture tests drive a shown window with keys, clicks, menu actions and hand-made
 * ticks. The test then reads the results from the shared Programm state, the window's named
 * children and the recorded message boxes. Ticks come either straight through OnTimer or through
 * the timer's timeout signal. The two tests without the fixture build a window themselves, leaving
 * out the fixture's information text and timer stop.
 */
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "FensterFixture.h"
#include "flow/Rechenschritt.h"
#include "errors/Fehler.h"
#include "kernel/Tastenpuffer.h"
#include "shell/Tastencode.h"

namespace lk::test {
namespace {

// One table row: the key, its modifiers, the text the event carries, the buffer code expected and
// whether it should count as a character.
struct Tastenfall {
    Qt::Key taste;
    Qt::KeyboardModifiers umschalt;
    const char* text;
    char16_t code;
    bool zeichen;
};

TEST(Tastencode, MapsKeysToBufferCodes)
{
    // F1 to F12 give 1 to 12 whatever the modifiers. Return and keypad Enter both give 23, and
    // Escape gives 27 with or without text. Delete gives 22 but not as a character, despite its
    // text 0x7f. A bare Shift and F13 give 0.
    const Tastenfall faelle[] = {
        {Qt::Key_F1, Qt::NoModifier, "", 1, false},          {Qt::Key_F5, Qt::NoModifier, "", 5, false},
        {Qt::Key_F5, Qt::ShiftModifier, "", 5, false},       {Qt::Key_F12, Qt::ControlModifier, "", 12, false},
        {Qt::Key_Left, Qt::NoModifier, "", 13, false},       {Qt::Key_Right, Qt::NoModifier, "", 14, false},
        {Qt::Key_Up, Qt::NoModifier, "", 15, false},         {Qt::Key_Down, Qt::NoModifier, "", 16, false},
        {Qt::Key_Home, Qt::NoModifier, "", 17, false},       {Qt::Key_End, Qt::NoModifier, "", 18, false},
        {Qt::Key_PageUp, Qt::NoModifier, "", 19, false},     {Qt::Key_PageDown, Qt::NoModifier, "", 20, false},
        {Qt::Key_Insert, Qt::NoModifier, "", 21, false},     {Qt::Key_Delete, Qt::NoModifier, "\x7f", 22, false},
        {Qt::Key_Return, Qt::NoModifier, "\r", 23, true},    {Qt::Key_Enter, Qt::KeypadModifier, "\r", 23, true},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, true},  {Qt::Key_Escape, Qt::NoModifier, "", 27, true},
        {Qt::Key_A, Qt::NoModifier, "a", 97, true},          {Qt::Key_A, Qt::ShiftModifier, "A", 65, true},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, true},  {Qt::Key_Shift, Qt::ShiftModifier, "", 0, false},
        {Qt::Key_F13, Qt::NoModifier, "", 0, false},
    };
    for (const Tastenfall& f : faelle) {
        const QKeyEvent ereignis(QEvent::KeyPress, f.taste, f.umschalt, QString::fromLatin1(f.text));
        // The code comes only from the event: no window is needed.
        const Tastendruck druck = Tastencode(ereignis);
        EXPECT_EQ(druck.Code, f.code) << f.taste;
        EXPECT_EQ(druck.Zeichen, f.zeichen) << f.taste;
    }
}

TEST_F(FensterFixture, KeysFillTheBufferInOrderUpTo255)
{
    QTest::keyClicks(fenster.get(), QStringLiteral("ab"));
    QTest::keyClick(fenster.get(), Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(fenster.get(), Qt::Key_Return);
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    // Shift+F5 is read back as 5, the same as a plain F5; the sixth read finds the buffer empty
    // and yields 0.
    for (const char16_t code : {u'a', u'b', char16_t(5), char16_t(23), char16_t(27), char16_t(0)})
        EXPECT_EQ(LiesTaste(p.Tasten), code);
    EXPECT_FALSE(TasteGedrueckt(p.Tasten));

    // 256 presses against a limit of 255: the last one must not enter the buffer, so exactly 255
    // code-13 entries remain.
    for (int i = 0; i < 256; ++i)
        QTest::keyClick(fenster.get(), Qt::Key_Left);
    EXPECT_EQ(p.Tasten.Inhalt, QString(255, QChar(13)));
}

TEST_F(FensterFixture, AKeyOrAClickHidesTheInformationBox)
{
    // The fixture sets an information text, so the box is showing right after start.
    TBildanzeige* box = Anzeige("PaintBox");
    ASSERT_TRUE(box->isVisible());
    // Even Shift alone, which maps to code 0, hides the box.
    QTest::keyClick(fenster.get(), Qt::Key_Shift);
    EXPECT_FALSE(box->isVisible());

    fenster->InformationClick();
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());

    fenster->InformationClick();
    // A click on the client area outside the box hides it too.
    QTest::mouseClick(Klient(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(box->isVisible());
}

TEST_F(FensterFixture, StatusBarStaysAtTheBottom)
{
    auto* panel1 = Kind<QFrame>("Panel1");
    auto* panel2 = Kind<QLabel>("Panel2");
    auto* panel3 = Kind<QLabel>("Panel3");
    // The status bar is 22 pixels tall across the full width, Panel2 takes half (1001 gives 500)
    // and Panel3 ends 3 pixels short of the right edge. The drawing height excludes the bar (700
    // gives 678), while GrafikBMP covers the whole client area.
    for (const QSize klient : {QSize(1280, 700), QSize(1001, 500)}) {
        Klientgroesse(klient);
        EXPECT_EQ(panel1->geometry(), QRect(0, klient.height() - 22, klient.width(), 22));
        EXPECT_EQ(panel2->width(), klient.width() / 2);
        EXPECT_EQ(panel3->geometry().right(), klient.width() - 3);
        EXPECT_EQ(fenster->Grafikbreite(), klient.width());
        EXPECT_EQ(fenster->Grafikhoehe(), klient.height() - 22);
        EXPECT_EQ(Anzeige("GrafikBMP")->geometry(), QRect(QPoint(0, 0), klient));
    }
    // A tick puts a displaced status bar back to the left edge.
    panel1->move(30, panel1->y());
    fenster->OnTimer();
    EXPECT_EQ(panel1->x(), 0);
}

// Counts the events of one kind a widget receives.
class Zaehler : public QObject {
public:
    // Installed as an event filter on the target without a parent; it lives on the test's stack.
    Zaehler(QObject* ziel, QEvent::Type art) : art_(art) { ziel->installEventFilter(this); }
    int Anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == art_)
            ++Anzahl;
        // Returning false lets the event reach the widget, so counting changes nothing.
        return false;
    }

private:
    QEvent::Type art_;
};

TEST_F(FensterFixture, TickShowsCaptionAndPanelsAndSetsNothingUnchanged)
{
    // With no phase text, the caption is just the file name of the program path.
    fenster->OnTimer();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("lorentzkamera"));

    p.Lauf.Phasentext = QStringLiteral(" Berechnung des Bildes ");
    p.Lauf.Panel2Text = QStringLiteral(" Eingabe ");
    p.Lauf.Panel3Text = QStringLiteral("WoRK0001.gif");
    fenster->OnTimer();
    // Name, colon and the phase text, which here brings its own leading space, hence two spaces.
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("lorentzkamera:  Berechnung des Bildes "));
    EXPECT_EQ(Kind<QLabel>("Panel2")->text(), QStringLiteral(" Eingabe "));
    EXPECT_EQ(Kind<QLabel>("Panel3")->text(), QStringLiteral("WoRK0001.gif"));
    // Flushes the paints caused so far, so the counters below see only the next tick.
    QCoreApplication::processEvents();

    Zaehler titel(fenster.get(), QEvent::WindowTitleChange);
    Zaehler panel2(Kind<QLabel>("Panel2"), QEvent::Paint);
    Zaehler panel3(Kind<QLabel>("Panel3"), QEvent::Paint);
    fenster->OnTimer();
    QCoreApplication::processEvents();
    // A tick with nothing changed must set neither title nor panel text, so no title change event
    // and no repaint.
    EXPECT_EQ(titel.Anzahl + panel2.Anzahl + panel3.Anzahl, 0);
}

TEST_F(FensterFixture, StartHoldsTheStepHookOffWhileItRuns)
{
    int schritte = 0;
    // The step hook only counts, so any step taken during the start shows in schritte.
    p.Lauf.SchrittProzedur = [&] { ++schritte; };
    // Triggering EingabeItem runs this hook; the tick inside it must not step while the start is
    // still running.
    p.Lauf.StartProzedur = [&] {
        // A tick from a prompt's nested message loop.
        fenster->OnTimer();
        EXPECT_FALSE(p.Lauf.SchrittFreigabe);
    };
    Menuepunkt("EingabeItem")->trigger();
    EXPECT_EQ(schritte, 0);
    EXPECT_TRUE(p.Lauf.SchrittFreigabe);
    EXPECT_FALSE(Anzeige("PaintBox")->isVisible());
    // Once the start is over, the step hook is released and the next tick steps exactly once.
    fenster->OnTimer();
    EXPECT_EQ(schritte, 1);
}

struct Menuefall {
    const char* name;
    const char* titel;
    const char* kurzwahl;
    bool aktiv;
};

TEST_F(FensterFixture, MenusCarryCaptionsShortcutsAndEnabledStates)
{
    // An empty shortcut string compares equal to an empty QKeySequence; both clipboard items start
    // disabled.
    const Menuefall faelle[] = {
        {"EingabeItem", "Start", "Ctrl+R", true},
        {"AnimationSpeichern", "Animation speichern …", "", true},
        {"Information", "Information", "Ctrl+I", true},
        {"EndeItem", "Ende", "Ctrl+C", true},
        {"farbigItem", "farbig", "", true},
        {"Grafikloeschen", "Grafik löschen", "Ctrl+L", true},
        {"GrafikinBitmap", "Grafik in Bitmap", "Ctrl+B", true},
        {"BMP2Clpbrd", "Bitmap -> ClipBoard", "", false},
        {"ClpBrd2BMP", "Clipboard -> Bitmap", "", false},
        {"Grafikspeichern", "Grafik speichern", "Ctrl+S", true},
        {"Grafikladen", "Grafik laden", "Alt+S", true},
    };
    for (const Menuefall& f : faelle) {
        QAction* a = Menuepunkt(f.name);
        EXPECT_EQ(a->text(), QString::fromUtf8(f.titel));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(f.kurzwahl))) << f.name;
        EXPECT_EQ(a->isEnabled(), f.aktiv) << f.name;
    }
}

// The Aktion menu in its order; the menus follow the language on the next tick,
// German until English is chosen, and so do Qt's own texts.
TEST_F(FensterFixture, TheMenusSpeakTheChosenLanguage)
{
    QStringList namen;
    for (const QAction* a : Kind<QMenu>("GrafikmenuTitel")->actions())
        namen << a->objectName();
    // ErkundenItem belongs to the menu, though the shortcut table leaves it out.
    EXPECT_EQ(namen, QStringList({"EingabeItem", "AnimationSpeichern", "ErkundenItem", "Information", "EndeItem"}));
    const auto menues = [this] {
        return QStringList{Kind<QMenu>("GrafikmenuTitel")->title(), Kind<QMenu>("Grafik")->title(),
                           Menuepunkt("AnimationSpeichern")->text(), Menuepunkt("ErkundenItem")->text(),
                           Menuepunkt("EndeItem")->text(), Menuepunkt("Grafikloeschen")->text()};
    };
    const QStringList deutsch{"Aktion", "Grafik", "Animation speichern …", "Erkunden …", "Ende", "Grafik löschen"};
    const QString abbrechen = QStringLiteral("Cancel");
    EXPECT_EQ(menues(), deutsch);
    // Qt's own "Cancel" comes out translated under the German choice.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), abbrechen) << "Qt's German texts";

    p.Lauf.Sprache = Sprache::Englisch;
    // Through the timeout signal, as the real timer delivers it; the language only takes effect on
    // a tick.
    Tick();
    EXPECT_EQ(menues(),
              (QStringList{"Action", "Graphics", "Save animation …", "Explore …", "Quit", "Clear graphics"}));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), abbrechen);
    p.Lauf.Sprache = Sprache::Deutsch;
    Tick();
    EXPECT_EQ(menues(), deutsch);
}

TEST(Grundfenster, TicksEveryMillisecondAndInformationNeedsAnAboutText)
{
    Programm p;
    KernInitialisieren(p.Kern);
    LaufBeginnen(p.Lauf, Programmpfad);
    TGrundfenster fenster(p);
    // With no information text assigned, the Information item starts disabled.
    EXPECT_FALSE(fenster.findChild<QAction*>(QStringLiteral("Information"))->isEnabled());
    const QTimer* timer = fenster.findChild<QTimer*>(QStringLiteral("Timer"));
    // Unlike in the fixture, the timer is left running: it runs from construction at 1 ms,
    // precise.
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

// The program outlives its window: afterwards neither hook may reach into it.
TEST(Grundfenster, LeavesNoHookIntoItselfBehind)
{
    Programm p;
    KernInitialisieren(p.Kern);
    LaufBeginnen(p.Lauf, Programmpfad);
    {
        TGrundfenster fenster(p);
        // Connects the program's hooks and drawing surface to this window, which is destroyed at
        // the end of the block.
        HakenEinsetzen(p, fenster);
    }
    EXPECT_EQ(p.Kern.Zeichenflaeche, nullptr);
    // Both hooks must still be callable with the window gone and leave no calculation marked as
    // running.
    p.Lauf.StartProzedur();
    p.Lauf.SchrittProzedur();
    EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
}

TEST_F(FensterFixture, CtrlCEndsTheProgram)
{
    // The Ctrl+C shortcut only fires in the active window, so the test waits for activation first.
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(fenster.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(fenster->isVisible());
    // Ending hides the window and stops the timer, so no further tick arrives.
    EXPECT_FALSE(Kind<QTimer>("Timer")->isActive());
}

TEST_F(FensterFixture, AFailingTickShowsOneBoxAndTheProgramGoesOn)
{
    int schritte = 0;
    p.Lauf.SchrittProzedur = [&] {
        ++schritte;
        throw DateiFehler("vestrand.bmp", "No such file or directory");
    };
    // Replaces the fixture's recorder so that ticks arrive while the box is open, as in a nested
    // message loop.
    fenster->Warnung = [&](const QString& ueberschrift, const QString& text) {
        Meldungen.append(ueberschrift + QLatin1Char('\n') + text);
        // Ticks go on while the box waits, but do not step.
        fenster->OnTimer();
        fenster->OnTimer();
    };
    Tick();
    // The two ticks inside the box neither stepped nor opened a second box.
    EXPECT_EQ(schritte, 1);
    ASSERT_EQ(Meldungen.size(), 1);
    // Headline and text joined by the recorder's newline; a file error names both the file and the
    // reason.
    EXPECT_EQ(Meldungen[0], QStringLiteral("Dateifehler\nDatei: vestrand.bmp\nGrund: No such file or directory"));

    // The next message already follows the new language, without a tick in between.
    p.Lauf.Sprache = Sprache::Englisch;
    p.Lauf.SchrittProzedur = [] { throw GleitkommaFehler("square root of a negative number"); };
    Tick();
    ASSERT_EQ(Meldungen.size(), 2);
    EXPECT_EQ(Meldungen[1], QStringLiteral("Calculation error\nsquare root of a negative number"));
    // After two failing ticks the window stays open.
    EXPECT_TRUE(fenster->isVisible());
}

TEST_F(FensterFixture, CancellingAPromptEndsTheProgram)
{
    // A cancelled prompt closes the window without showing any box.
    p.Lauf.SchrittProzedur = [] { throw ProgrammAbbruch(); };
    Tick();
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_FALSE(fenster->isVisible());
}

} // namespace
} // namespace lk::test
