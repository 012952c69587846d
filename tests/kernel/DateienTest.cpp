/*
 * Tests the file helpers. DateiVorhanden accepts only readable regular files. Datenpfad looks in
 * the working directory first and otherwise returns the bare name. TextAusBytes decodes UTF-8 when
 * the bytes are valid UTF-8 and Latin-1 otherwise, dropping a BOM. Dateiname gives a name's
 * encoded bytes. The fixture creates its files in a temporary directory that is deleted with the
 * fixture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kernel/Dateien.h"

namespace lk {
namespace {

class Dateien : public ::testing::Test {
protected:
    // Returns the full path. The QFile closes when it goes out of scope, so the bytes are on disk
    // before the test looks at them. A failed open is only recorded, and the path is still
    // returned.
    QString Anlegen(const QString& name, const QByteArray& inhalt = "x")
    {
        const QString pfad = ordner.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return pfad;
    }

    QTemporaryDir ordner;
};

TEST_F(Dateien, PresentMeansAReadableRegularFile)
{
    ASSERT_TRUE(ordner.isValid());
    const QString schreibbar = Anlegen(QStringLiteral("a.txt"));
    const QString nurLesen = Anlegen(QStringLiteral("b.txt"));
    // Removes every write permission, so a check that opened the file for writing would fail here.
    ASSERT_TRUE(QFile::setPermissions(nurLesen, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_TRUE(DateiVorhanden(schreibbar));
    EXPECT_TRUE(DateiVorhanden(nurLesen));  // opening for writing once made it count as missing
    // A directory exists and is readable but is not a regular file.
    EXPECT_FALSE(DateiVorhanden(ordner.path()));
    EXPECT_FALSE(DateiVorhanden(ordner.filePath(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(DateiVorhanden(QString()));
}

TEST_F(Dateien, DataFileFromTheWorkingDirectoryFirst)
{
    ASSERT_TRUE(ordner.isValid());
    Anlegen(QStringLiteral("Ostrelin.txt"));
    // The working directory is process-wide, so it is restored right after the two lookups, before
    // any expectation, and later tests see the original.
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    const QString gefunden = Datenpfad(QStringLiteral("Ostrelin.txt"));
    const QString fehlend = Datenpfad(QStringLiteral("gibtsnicht-4711.txt"));
    QDir::setCurrent(vorher);
    // A file found in the working directory comes back as the relative name, not an absolute path.
    EXPECT_EQ(gefunden, QStringLiteral("Ostrelin.txt"));
    EXPECT_EQ(fehlend, QStringLiteral("gibtsnicht-4711.txt"));  // the bare name, for the error to name
}

TEST(Textdatei, DecodesUtf8WhenValidElseLatin1)
{
    // Each case pairs raw file bytes with the expected decoded text.
    const struct {
        QByteArray bytes;
        QString text;
    } faelle[] = {
        {"Gr\xc3\xbc\xc3\x9f Gott", QStringLiteral("Gr\u00fc\u00df Gott")},
        {"Gr\xfc\xdf Gott", QStringLiteral("Gr\u00fc\u00df Gott")},
        {"ende \xc3", QStringLiteral("ende \u00c3")},  // a sequence cut off at the end is not UTF-8
        {"\xef\xbb\xbfmit BOM", QStringLiteral("mit BOM")},
        {"", QString()},
        {"ascii", QStringLiteral("ascii")},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(TextAusBytes(fall.bytes), fall.text) << fall.bytes.toStdString();
}

TEST(Dateiname, IsTheEncodedName)
{
    // The two bytes C3 A4 are the UTF-8 encoding of the umlaut.
    EXPECT_EQ(Dateiname(QStringLiteral("Bild\u00e4.gif")), std::string("Bild\xc3\xa4.gif"));
}

} // namespace
} // namespace lk
