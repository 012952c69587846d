/*
 * Tests the input dialog in two ways. First it checks `Bemessen`'s sizing against a table of
 * cases. Then it shows the real dialog through the window's `StringEingabe` and `RealEingabe`,
 * answered from inside the modal loop. A `Beantworter` must exist before the call that shows the
 * dialog, because its timer has to be running when the modal loop starts. It runs one scripted
 * step per showing, and `Tippe` steps can record an `Anblick` of each showing for the checks that
 * follow.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

#include "Dialogbeantworter.h"
#include "FensterFixture.h"
#include "flow/Eingabe.h"
#include "shell/EingabeDialog.h"

namespace lk::test {
namespace {

// The three inputs to `Bemessen`, followed by the six expected results in the order the test
// compares them.
struct Massfall {
    int fragebreite, zeichen, letzteEditbreite;
    int breite, okLinks, escLinks, editLinks, editBreite, labelLinks;
};

TEST(Bemessen, WidthsFollowPromptAnswerAndThePreviousEditField)
{
    // By the table, `EditBreite` is 15 per answer character with a floor of 150: 10 and 7
    // characters give 150, 13 give 195, 14 give 210 and 30 give 450. The edit field sits about
    // centred: 97 + 150 + 97 = 344 and 70 + 450 + 70 = 590.
    const Massfall faelle[] = {
        // First prompt: short prompt and answer.
        {274, 10, 121, 344, 58, 197, 97, 150, 35},
        // A wide prompt.
        {400, 3, 121, 470, 100, 281, 160, 150, 35},
        // A long answer: P = 520.
        {100, 30, 121, 590, 140, 361, 70, 450, 245},
        // 14 characters widen the dialog, 13 do not.
        {100, 14, 121, 350, 60, 201, 70, 210, 125},
        {100, 13, 121, 344, 58, 197, 74, 195, 122},
        // The same short answer after a wide and after a narrow edit field.
        {100, 7, 450, 385, 71, 223, 117, 150, 142},
        {100, 7, 150, 344, 58, 197, 97, 150, 122},
        {100, 0, 121, 344, 58, 197, 97, 150, 122},
    };
    for (const Massfall& f : faelle) {
        const Dialogmass m = Bemessen(f.fragebreite, f.zeichen, f.letzteEditbreite);
        const std::vector<int> ist{m.Breite, m.OkLinks, m.EscLinks, m.EditLinks, m.EditBreite, m.LabelLinks};
        const std::vector<int> soll{f.breite, f.okLinks, f.escLinks, f.editLinks, f.editBreite, f.labelLinks};
        // Comparing whole vectors shows every field of a failing case at once, and the streamed
        // inputs name which case failed.
        EXPECT_EQ(ist, soll) << f.fragebreite << ", " << f.zeichen << ", " << f.letzteEditbreite;
    }
}

// What one showing of the dialog looked like.
struct Anblick {
    QRect rahmen;  // with the window manager's frame
    int breite = 0;
    int okLinks = 0, escLinks = 0;
    QRect edit;
    QString titel, vorgabe, markiert;
    bool editHatFokus = false;
};

using Schritt = std::function<void(TEingabeDialog&)>;

// Answers the dialog's showings one step each, from inside its modal loop.
class Beantworter {
public:
    // Steps run in order, one per showing of the dialog.
    explicit Beantworter(std::vector<Schritt> schritte) : schritte_(std::move(schritte)) {}
    // True once every scripted step has been used; the tests check it so that no showing went
    // unanswered.
    bool Fertig() const { return naechster_ == schritte_.size(); }

private:
    std::vector<Schritt> schritte_;
    std::size_t naechster_ = 0;
    // Declared after `schritte_` and `naechster_`, so its timer starts only once they are set up
    // and is destroyed before them. Showings beyond the script are left unanswered.
    Dialogbeantworter dialog_{[this](TEingabeDialog& d) {
        if (!Fertig())
            schritte_[naechster_++](d);
    }};
};

// Edit field and buttons are found by object name, so a renamed child yields null here.
QLineEdit* Editfeld(TEingabeDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("Edit")); }
QPushButton* Knopf(TEingabeDialog& d, const char* name) { return d.findChild<QPushButton*>(QLatin1String(name)); }

// Records the showing, types text over the selected preset and presses Enter.
Schritt Tippe(const QString& text, std::vector<Anblick>* anblicke = nullptr)
{
    // Captures `text` by value, because the step runs long after `Tippe` has returned.
    return [text, anblicke](TEingabeDialog& d) {
        QLineEdit* edit = Editfeld(d);
        if (anblicke)
            anblicke->push_back({d.frameGeometry(), d.width(), Knopf(d, "OKBtn")->x(), Knopf(d, "EscBtn")->x(), edit->geometry(),
                                 d.windowTitle(), edit->text(), edit->selectedText(), d.focusWidget() == edit});
        // An empty text types nothing, so Enter accepts the preset exactly as shown.
        if (!text.isEmpty())
            QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

TEST_F(FensterFixture, DialogIsSizedAndCentredFromPromptToPrompt)
{
    std::vector<Anblick> anblicke;
    // Three showings, three steps: the language prompt, the long image name and the short
    // coordinate.
    Beantworter antworten({Tippe(QStringLiteral("2"), &anblicke), Tippe(QString(), &anblicke),
                           Tippe(QString(), &anblicke)});
    // With no language chosen yet the dialog is titled "Input"; the next prompts, in German, are
    // titled "Eingabe".
    p.Lauf.Sprache.reset();
    QString sprache = QStringLiteral("1");
    fenster->StringEingabe(QStringLiteral("deutsch (1)  /  english (2) ? "), sprache);
    EXPECT_EQ(sprache, QStringLiteral("2"));

    p.Lauf.Sprache = Sprache::Deutsch;
    // Thirty characters give the 590-wide dialog with a 450-wide edit field at x = 70, matching
    // the "long answer" row of the table.
    QString lang = QString(30, QLatin1Char('7'));
    fenster->StringEingabe(QStringLiteral("Bildname"), lang);
    QString kurz = QStringLiteral("-70,000");
    // "-70,000" is seven characters, accepted unchanged. Following the 450-wide field it gives
    // 385, as in the table row with previous width 450.
    fenster->StringEingabe(QStringLiteral("x = "), kurz);
    EXPECT_EQ(kurz, QStringLiteral("-70,000"));
    ASSERT_TRUE(antworten.Fertig());

    const Anblick& erster = anblicke[0];
    EXPECT_EQ(erster.breite, 344);
    EXPECT_EQ(erster.okLinks, 58);
    EXPECT_EQ(erster.escLinks, 197);
    EXPECT_EQ(erster.edit, QRect(97, 65, 150, 21));
    EXPECT_EQ(erster.titel, QStringLiteral("Input"));
    // The preset "1" is shown selected, so the typed "2" replaces it instead of being appended.
    EXPECT_EQ(erster.markiert, QStringLiteral("1"));
    EXPECT_TRUE(erster.editHatFokus);

    // Centred over the client area, frame included, once the frame is known.
    const QPoint klient = Klient()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(anblicke[1].rahmen.left(), klient.x() + (Klient()->width() - 590) / 2);
    EXPECT_EQ(anblicke[1].rahmen.top(), klient.y() + (Klient()->height() - anblicke[1].rahmen.height()) / 2);
    EXPECT_EQ(anblicke[1].breite, 590);
    EXPECT_EQ(anblicke[1].edit, QRect(70, 65, 450, 21));
    EXPECT_EQ(anblicke[1].titel, QStringLiteral("Eingabe"));
    // The edit field the long answer left behind still widens the dialog.
    EXPECT_EQ(anblicke[2].breite, 385);
    EXPECT_EQ(anblicke[2].vorgabe, QStringLiteral("-70,000"));
}

// The button that ends the program speaks the chosen language.
TEST_F(FensterFixture, CancelButtonFollowsTheLanguage)
{
    QStringList knoepfe;
    const auto merke = [&knoepfe](TEingabeDialog& d) {
        knoepfe << Knopf(d, "EscBtn")->text();
        QTest::keyClick(Editfeld(d), Qt::Key_Return);
    };
    Beantworter antworten({merke, merke});
    QString antwort;
    p.Lauf.Sprache = Sprache::Englisch;
    fenster->StringEingabe(QStringLiteral("x = "), antwort);
    p.Lauf.Sprache = Sprache::Deutsch;
    fenster->StringEingabe(QStringLiteral("x = "), antwort);
    EXPECT_EQ(knoepfe, (QStringList{"Cancel", "Abbruch"}));
}

TEST_F(FensterFixture, AbbruchAndEscEndThePrompt)
{
    Beantworter antworten({[](TEingabeDialog& d) { QTest::mouseClick(Knopf(d, "EscBtn"), Qt::LeftButton); },
                           [](TEingabeDialog& d) { QTest::keyClick(Editfeld(d), Qt::Key_Escape); }});
    QString antwort = QStringLiteral("J");
    // Both the Esc button and the Escape key end the program by throwing `ProgrammAbbruch`, and
    // leave the answer as it was.
    EXPECT_THROW(fenster->StringEingabe(QStringLiteral("farbig ? "), antwort), ProgrammAbbruch);
    EXPECT_THROW(fenster->StringEingabe(QStringLiteral("farbig ? "), antwort), ProgrammAbbruch);
    EXPECT_EQ(antwort, QStringLiteral("J"));
    EXPECT_TRUE(antworten.Fertig());
    EXPECT_FALSE(fenster->EingabeSichtbar());
}

TEST_F(FensterFixture, RealEingabeThroughTheDialogRejectsAndAsksAgain)
{
    std::vector<Anblick> anblicke;
    // "1,5,0" is refused and the dialog asks again with it as the preset; "1,5" is then read with
    // a decimal comma as 1.5.
    Beantworter antworten({Tippe(QStringLiteral("1,5,0"), &anblicke), Tippe(QStringLiteral("1,5"), &anblicke)});
    QString antwort = QStringLiteral("0");
    double wert = 0;
    RealEingabe(*fenster, p.Kern, QStringLiteral("v = "), antwort, wert);
    EXPECT_DOUBLE_EQ(wert, 1.5);
    EXPECT_EQ(antwort, QStringLiteral("1,5"));
    ASSERT_EQ(anblicke.size(), 2u);
    EXPECT_EQ(anblicke[1].vorgabe, QStringLiteral("1,5,0"));
}

} // namespace
} // namespace lk::test
