/*
 * Tests the information box and the text-file viewer. The box's text is split into lines at
 * ampersands, and its size, centred place, red frame and line bands are recomputed from the font
 * metrics and compared with what was drawn. Text files must read alike in Latin-1 and UTF-8. The
 * viewer replaces the drawing until a character key, or a mouse button, restores it.
 */
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <cmath>

#include "FensterFixture.h"
#include "kernel/Dateien.h"
#include "shell/Information.h"

namespace lk::test {
namespace {

TEST(Informationszeilen, SplitAtAmpersandsLessTheirBlanks)
{
    EXPECT_EQ(Informationszeilen(QString()), QStringList());
    EXPECT_EQ(Informationszeilen(QStringLiteral("Lorentzkamera")), QStringList{QStringLiteral("Lorentzkamera")});
    // The blanks around each ampersand are dropped, and "& &" gives an empty line.
    EXPECT_EQ(Informationszeilen(QStringLiteral("A & & B c & D")),
              (QStringList{QStringLiteral("A"), QString(), QStringLiteral("B c"), QStringLiteral("D")}));
    // The box has room for ten lines.
    EXPECT_EQ(Informationszeilen(QStringLiteral("1 & 2 & 3 & 4 & 5 & 6 & 7 & 8 & 9 & 10 & 11 & 12")).size(), 10);
}

class InformationTest : public FensterFixture {
protected:
    // Rows of the box with red letters between its frame columns.
    std::vector<int> RoteZeilen() const
    {
        const QImage& bild = Anzeige("PaintBox")->Flaeche()->Bild;
        std::vector<int> zeilen;
        // The scan skips the frame's outer rows and columns and records each row once, stopping at
        // its first red pixel, so the rows come out ascending.
        for (int y = 1; y < bild.height() - 1; ++y)
            for (int x = 1; x < bild.width() - 1; ++x)
                if (bild.pixel(x, y) == qRgb(255, 0, 0)) {
                    zeilen.push_back(y);
                    break;
                }
        return zeilen;
    }

    // Draws the box for text and checks its size, place, frame and lines.
    void PruefeKasten(const QString& text)
    {
        p.Lauf.Informationstext = text;
        fenster->InformationClick();
        const QStringList zeilen = Informationszeilen(text);
        const QFont schrift = Informationsschrift();
        int breitest = 0;
        for (const QString& zeile : zeilen)
            breitest = std::max(breitest, QFontMetrics(schrift).horizontalAdvance(zeile));
        const int hoehe = QFontMetrics(schrift).height();
        // The line spacing is the font height × 1.1, rounded: a height of 16 gives 17.6, so 18.
        const int abstand = static_cast<int>(std::nearbyint(1.1 * hoehe));
        // The box is the widest line plus 100 wide and two spacings taller than its lines; one
        // line of spacing 18 gives a height of 3 × 18 = 54.
        const QSize box(breitest + 100, static_cast<int>(zeilen.size() + 2) * abstand);

        TBildanzeige* kasten = Anzeige("PaintBox");
        EXPECT_TRUE(kasten->isVisible());
        // The box is centred in the 640 x 480 client area.
        EXPECT_EQ(kasten->geometry(), QRect(QPoint((640 - box.width()) / 2, (480 - box.height()) / 2), box));
        const QImage& bild = kasten->Flaeche()->Bild;
        // The frame corners are red and the first inner pixel is white.
        EXPECT_EQ(bild.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(bild.pixel(box.width() - 1, box.height() - 1), qRgb(255, 0, 0));
        EXPECT_EQ(bild.pixel(1, 1), qRgb(255, 255, 255));
        // Line i fills part of the band from 15 + i·Z down by the font's height; an empty line nothing.
        const std::vector<int> rot = RoteZeilen();
        for (int i = 0; i < zeilen.size(); ++i) {
            const int oben = 15 + i * abstand;
            const bool beschrieben =
                std::any_of(rot.begin(), rot.end(), [&](int y) { return y >= oben && y < oben + hoehe; });
            EXPECT_EQ(beschrieben, !zeilen[i].isEmpty()) << "line " << i;
        }
        // All red rows lie between the first band's top and the last band's bottom.
        EXPECT_GE(rot.front(), 15);
        EXPECT_LT(rot.back(), 15 + static_cast<int>(zeilen.size() - 1) * abstand + hoehe);
    }

    QTemporaryDir ordner;
};

TEST_F(InformationTest, BoxOfOneLine)
{
    PruefeKasten(QStringLiteral("Lorentzkamera"));
}

TEST_F(InformationTest, BoxOfTheStartUpText)
{
    PruefeKasten(Starttext);
}

TEST_F(InformationTest, ViewerWithAMissingFileChangesNothing)
{
    const QImage vorher = p.Kern.Zeichenflaeche->Bild;
    // The file does not exist in the empty temporary directory.
    fenster->ZeigeTextdatei(ordner.filePath(QStringLiteral("Ostrelin.txt")), 12);
    EXPECT_EQ(p.Lauf.Informationstext, Starttext);
    EXPECT_EQ(p.Kern.Zeichenflaeche->Bild, vorher);
    // The box surface stays in place, unlike a successful viewer start, which removes it.
    EXPECT_NE(Anzeige("PaintBox")->Flaeche(), nullptr);
}

TEST_F(InformationTest, TextFilesInLatin1AndUtf8ReadAlike)
{
    // "ö" and "ß" are encoded differently in the two encodings; CRLF and LF both end a line, and
    // the final blank line gives one empty entry.
    const QString zeilen = QStringLiteral("Größe\r\nzweite Zeile\n\n");
    for (const QByteArray& bytes : {zeilen.toLatin1(), zeilen.toUtf8()}) {
        QFile datei(ordner.filePath(QStringLiteral("text.txt")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(bytes);
        datei.close();
        EXPECT_EQ(Textdateizeilen(datei.fileName()),
                  (QStringList{QStringLiteral("Größe"), QStringLiteral("zweite Zeile"), QString()}));
    }
}

TEST_F(InformationTest, ViewerShowsTheFileUntilACharacterKey)
{
    QFile datei(ordner.filePath(QStringLiteral("eOstrelin.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Lorentzkamera\nWhat a camera sees\n");
    datei.close();
    const QImage weiss = p.Kern.Zeichenflaeche->Bild;

    fenster->ZeigeTextdatei(datei.fileName(), 12);
    // While the viewer shows the file, the information text is empty and the box surface is gone.
    EXPECT_TRUE(p.Lauf.Informationstext.isEmpty());
    EXPECT_EQ(Anzeige("PaintBox")->Flaeche(), nullptr);
    EXPECT_NE(p.Kern.Zeichenflaeche->Bild, weiss);
    EXPECT_EQ(p.Kern.Zeichenflaeche->Schrift.family(), QStringLiteral("Courier New"));

    // Special keys leave the text on screen.
    QTest::keyClick(fenster.get(), Qt::Key_Down);
    EXPECT_NE(p.Kern.Zeichenflaeche->Bild, weiss);

    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    EXPECT_EQ(p.Kern.Zeichenflaeche->Bild, weiss);
    EXPECT_EQ(p.Lauf.Informationstext, Starttext);
    EXPECT_FALSE(Anzeige("PaintBox")->isVisible());
    // The key that ended the viewer waits in the buffer.
    EXPECT_EQ(p.Tasten.Inhalt, QStringLiteral("\x10\x1b"));

    // A mouse button ends it as well.
    fenster->ZeigeTextdatei(datei.fileName(), 12);
    // The click at (5, 5) lands in the client area.
    QTest::mouseClick(Klient(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(p.Kern.Zeichenflaeche->Bild, weiss);
    EXPECT_EQ(p.Lauf.Informationstext, Starttext);
}

} // namespace
} // namespace lk::test
