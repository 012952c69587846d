// Measuring on the explorer's picture with the real widgets, and the whole view
// on paper: the PNG, the worksheet PDF read back with poppler's pdfinfo and
// pdftotext, and the probe on the clipboard as a table.

#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QStandardPaths>

#include "ErkunderFixture.h"
#include "flow/Bildmessung.h"
#include "flow/Probenzeilen.h"
#include "shell/Messanzeige.h"

namespace lk::test {
namespace {

void Maus(QWidget* ziel, QEvent::Type art, QPoint ort, Qt::MouseButtons knoepfe)
{
    QMouseEvent ereignis(art, QPointF(ort), ziel->mapToGlobal(QPointF(ort)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ereignis);
}

// What a command-line tool of poppler prints for the file.
QString Poppler(const char* werkzeug, const QStringList& argumente)
{
    const QString programm = QStandardPaths::findExecutable(QLatin1String(werkzeug));
    EXPECT_FALSE(programm.isEmpty()) << werkzeug << " missing: scripts/install-deps installs poppler-utils";
    QProcess p;
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A drag from the picture's centre a little down and right measures
// between the two pixels: the readout gives the measurement's own numbers, the
// line is drawn and the picture area keeps its size; Escape takes it away.
TEST_F(ErkunderTest, DragMeasuresBetweenTwoPixels)
{
    Kind<QAction>("Szene3")->trigger();
    WarteAufExakt();
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    auto* messwerte = Kind<QLabel>("Messwerte");
    const QSize vorher = feld->size();
    const QPoint a = feld->Bildrechteck().center().toPoint(), b = a + QPoint(14, 10);
    Maus(feld, QEvent::MouseButtonPress, a, Qt::LeftButton);
    Maus(feld, QEvent::MouseMove, a + QPoint(7, 5), Qt::LeftButton);
    Maus(feld, QEvent::MouseMove, b, Qt::LeftButton);
    Maus(feld, QEvent::MouseButtonRelease, b, Qt::NoButton);
    ASSERT_TRUE(feld->Strecke());
    const auto [anfang, ende] = *feld->Strecke();
    const auto pixel = [feld](QPoint p) {
        const QPointF q = feld->Bildpunkt(p);
        return QPoint(static_cast<int>(q.x()), static_cast<int>(q.y()));
    };
    EXPECT_EQ(anfang, pixel(a));
    EXPECT_EQ(ende, pixel(b));
    EXPECT_EQ(feld->Angeheftet(), anfang);
    const std::optional<Streckenmessung> m = StreckeMessen(e->GezeigtesBild(), anfang, ende);
    ASSERT_TRUE(m && m->Ruhewinkel && m->Abstand && m->Ruheabstand)
        << static_cast<int>(m->Anfang.Ziel) << " " << static_cast<int>(m->Ende.Ziel);
    const QString text = messwerte->text();
    for (const QString& zahl : {QString::number(m->Kamerawinkel, 'f', 3) + u'°',
                                QString::number(*m->Ruhewinkel, 'f', 3) + u'°',
                                QString::number(*m->Abstand, 'f', 3) + QStringLiteral(" m"),
                                QString::number(*m->Ruheabstand, 'f', 3) + QStringLiteral(" m")})
        EXPECT_TRUE(text.contains(zahl)) << zahl.toStdString() << " in " << text.toStdString();
    // The travel times follow from the pool once every pixel is probed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return messwerte->text().contains(QStringLiteral("Licht unterwegs: Portrait")); },
                                20000))
        << messwerte->text().toStdString();
    EXPECT_EQ(feld->size(), vorher);

    Taste(feld, Qt::Key_Escape);
    EXPECT_FALSE(feld->Strecke());
    EXPECT_FALSE(messwerte->text().contains(QStringLiteral("Strecke")));
}

// The worksheet is one page with the scene's title and explanation, the probe's
// table and the space for answers, in the user's language.
TEST_F(ErkunderTest, WorksheetIsOnePageWithTheScenesTextsAndTheProbe)
{
    const struct {
        Sprache Wahl;
        QStringList Worte;
    } faelle[] = {
        {Sprache::Deutsch,
         {QStringLiteral("Vorbeiflug mit 0,6 c und Doppler"), QStringLiteral("transversale"), QStringLiteral("Strahlprobe"),
          QStringLiteral("Doppler-Faktor"), QStringLiteral("Antworten")}},
        {Sprache::Englisch,
         {QStringLiteral("Passing sideways at 0.6 c"), QStringLiteral("transverse"), QStringLiteral("Ray probe"),
          QStringLiteral("Doppler factor"), QStringLiteral("Answers"), QStringLiteral("floor")}},
    };
    for (const auto& fall : faelle) {
        Oeffnen(Standardantworten(fall.Wahl), fall.Wahl);
        Kind<QAction>("Szene3")->trigger();
        WarteAufExakt();
        auto* feld = Kind<TErkundungsfeld>("Bildfeld");
        QTest::mouseClick(feld, Qt::LeftButton, {}, feld->Bildrechteck().center().toPoint());
        ASSERT_TRUE(e->Probe());
        const QString datei = ordner.Pfad() + QStringLiteral("/blatt.pdf");
        QFile::remove(datei);
        e->Arbeitsblattziel = [&](const QString&) { return datei; };
        Kind<QAction>("Arbeitsblatt")->trigger();
        ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join(u'\n').toStdString();
        EXPECT_TRUE(Poppler("pdfinfo", {datei}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // One line of text, however the page wraps it; words with "fi" or "fl" among
        // them, which a ligature would hide.
        const QString text = Poppler("pdftotext", {datei, QStringLiteral("-")}).simplified();
        for (const QString& wort : fall.Worte)
            EXPECT_TRUE(text.contains(wort)) << wort.toStdString() << " in " << text.toStdString();
    }
}

// The whole view is one PNG holding the exact picture, pixel for pixel, with the
// top view, the probe and the legend beside and below it.
TEST_F(ErkunderTest, WholeViewHoldsTheExactPicture)
{
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    const QString datei = ordner.Pfad() + QStringLiteral("/ansicht.png");
    e->Ansichtziel = [&](const QString&) { return datei; };
    Kind<QAction>("AnsichtSpeichern")->trigger();
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join(u'\n').toStdString();
    const QImage ansicht(datei);
    const QImage bild = e->GezeigtesBild().Bild.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(ansicht.isNull());
    EXPECT_GE(ansicht.width(), bild.width() + 400);
    EXPECT_GE(ansicht.height(), bild.height() + 100);
    const QImage ganz = ansicht.convertToFormat(QImage::Format_RGB32);
    bool gefunden = false;
    for (int y = 0; y + bild.height() <= ganz.height() && !gefunden; ++y)
        gefunden = ganz.copy(12, y, bild.width(), bild.height()) == bild;
    EXPECT_TRUE(gefunden);
    EXPECT_FALSE(feld->Angeheftet()) << "saving pins nothing";
}

// Side by side, a line dragged on the picture beside measures that picture and
// the readout says which; the whole view holds both exact pictures, the
// worksheet's probe table both pictures' values, and the copied probe both
// pictures' tables under their titles.
TEST_F(ErkunderTest, SideBySideToolsServeThePictureBeside)
{
    Kind<QAction>("Szene3")->trigger();
    Kind<QAction>("Nebeneinander")->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return e->ExaktGezeigt() && e->VergleichsBild().Grobheit == 1 &&
                   e->VergleichsBild().Zeichenbereich == e->GezeigtesBild().Zeichenbereich;
        },
        20000));
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    auto* daneben = Kind<TErkundungsfeld>("Vergleichsfeld");
    const QPoint a = daneben->Bildrechteck().center().toPoint(), b = a + QPoint(14, 10);
    Maus(daneben, QEvent::MouseButtonPress, a, Qt::LeftButton);
    Maus(daneben, QEvent::MouseMove, a + QPoint(7, 5), Qt::LeftButton);
    Maus(daneben, QEvent::MouseMove, b, Qt::LeftButton);
    Maus(daneben, QEvent::MouseButtonRelease, b, Qt::NoButton);
    ASSERT_TRUE(daneben->Strecke());
    EXPECT_FALSE(feld->Strecke());
    const auto [anfang, ende] = *daneben->Strecke();
    const std::optional<Streckenmessung> dort = StreckeMessen(e->VergleichsBild(), anfang, ende);
    ASSERT_TRUE(dort && dort->Abstand);
    const QString messwerte = Kind<QLabel>("Messwerte")->text();
    EXPECT_TRUE(messwerte.contains(QStringLiteral("klassisch: ") + Streckentext(dort, Sprache::Deutsch)))
        << messwerte.toStdString();

    const QString datei = ordner.Pfad() + QStringLiteral("/ansicht.png");
    e->Ansichtziel = [&](const QString&) { return datei; };
    Kind<QAction>("AnsichtSpeichern")->trigger();
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join(u'\n').toStdString();
    const QImage ganz = QImage(datei).convertToFormat(QImage::Format_RGB32);
    const QImage bild = e->GezeigtesBild().Bild.convertToFormat(QImage::Format_RGB32);
    const QImage dortBild = e->VergleichsBild().Bild.convertToFormat(QImage::Format_RGB32);
    // Pinned, both are ringed at the pixel: compared above the ring.
    const int hoehe = anfang.y() - 10;
    int y = 0;
    while (y + bild.height() <= ganz.height() && ganz.copy(12, y, bild.width(), hoehe) != bild.copy(0, 0, bild.width(), hoehe))
        ++y;
    ASSERT_LE(y + bild.height(), ganz.height()) << "the picture is in the whole view";
    EXPECT_EQ(ganz.copy(12 + bild.width() + 12, y, dortBild.width(), hoehe), dortBild.copy(0, 0, dortBild.width(), hoehe));

    // The worksheet's table has a column for each picture; the pictures' titles are
    // drawn into the picture row, so the table's heading is the only text of them.
    const QString blatt = ordner.Pfad() + QStringLiteral("/blatt.pdf");
    e->Arbeitsblattziel = [&](const QString&) { return blatt; };
    Kind<QAction>("Arbeitsblatt")->trigger();
    const QString text = Poppler("pdftotext", {blatt, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("relativistisch")) && text.count(QStringLiteral("Portrait, Vorderseite")) == 2)
        << text.toStdString();

    Taste(feld, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    const QString tabelle = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(tabelle.startsWith(QStringLiteral("relativistisch\nGröße\t"))) << tabelle.toStdString();
    EXPECT_TRUE(tabelle.contains(QStringLiteral("\nklassisch\nGröße\t"))) << tabelle.toStdString();
}

// The probe goes to the clipboard as tab-separated lines a spreadsheet reads:
// every row once, a vector in three cells, a decimal comma in German.
TEST_F(ErkunderTest, ProbeIsCopiedAsATable)
{
    auto* feld = Kind<TErkundungsfeld>("Bildfeld");
    QTest::mouseClick(feld, Qt::LeftButton, {}, feld->Bildrechteck().center().toPoint());
    ASSERT_TRUE(e->Probe() && e->Probe()->Dopplerfaktor);
    Taste(feld, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList zeilen = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    const QList<Probenzeile> probe = Probenzeilen(*e->Probe(), *feld->Angeheftet(), Sprache::Deutsch);
    ASSERT_EQ(zeilen.size(), probe.size() + 1);
    for (const QString& zeile : zeilen)
        EXPECT_EQ(zeile.count(u'\t'), 5) << zeile.toStdString();
    for (const QString& zeile : zeilen.mid(1)) {
        const QStringList zellen = zeile.split(u'\t');
        if (zellen[5] == QStringLiteral("doppler_factor")) {
            EXPECT_EQ(QString(zellen[1]).replace(u',', u'.').toDouble(), *e->Probe()->Dopplerfaktor);
        }
        if (zellen[5] == QStringLiteral("from_camera")) {
            EXPECT_EQ(QString(zellen[3]).replace(u',', u'.').toDouble(), e->Probe()->Kamerarichtung.Z);
        }
    }
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Größe\t")));
}

} // namespace
} // namespace lk::test
