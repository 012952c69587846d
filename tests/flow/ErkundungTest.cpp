// The explorer's frame source against the batch command: its exact frame is the
// large single picture lorentzkamera-render writes for the same answers and
// drawing area, read back with giflib; its coarse frame samples the same film
// points; its failures come back as messages.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThreadPool>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "flow/Erkundung.h"
#include "flow/Szenenbeschreibung.h"
#include "support/Arbeitsverzeichnis.h"
#include "support/Giflib.h"

namespace lk::test {
namespace {

struct Szenenfall {
    const char* Name;
    const char* Ini;  // the scene file's lines
    QSize Flaeche{800, 578};
    Sprache Sprachwahl = Sprache::Deutsch;
};

const Szenenfall Szenen[] = {
    {"camera approaching at 0.9 c", ""},
    {"classical", "Relativ=n\n"},
    {"portrait moving sideways", "Kamera=n\nvx=0\nvy=0,8\n"},
    {"Doppler shift", "Doppler=j\nvx=-0.6\n"},
    {"black and white with Doppler", "Farbig=n\nDoppler=j\nvx=-0.95\nvy=0.1\n"},
    {"camera turned towards a portrait off the axis", "Nachfuehren=j\ny=25\nz=3\nvx=-0.5\nvy=0.5\n"},
    {"classical moving portrait in black and white", "Relativ=n\nKamera=n\nFarbig=n\nvx=0\nvy=0.5\n"},
    // The command draws what the answers give, wherever the portrait stands.
    {"portrait at the aperture", "x=0\n"},
    {"portrait between aperture and film", "x=0.01\n"},
    {"a larger drawing area, in English", "Vergroesserung=0.5\nBrennweite=0.05\n", QSize(1024, 700),
     Sprache::Englisch},
};

Antworten AntwortenAus(const char* ini, Sprache sprache)
{
    return ParameterAusText(QString::fromUtf8(ini), QStringLiteral("test"), sprache);
}

// The GIF lorentzkamera-render writes for the answers as a large single picture.
std::filesystem::path Befehlsbild(const Arbeitsverzeichnis& ordner, const Szenenfall& fall)
{
    QFile ini(ordner.Pfad() + QStringLiteral("/szene.ini"));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(fall.Ini);
    ini.close();
    QProcess befehl;
    befehl.setWorkingDirectory(ordner.Pfad());
    befehl.start(QStringLiteral(LK_RENDER),
                 {QStringLiteral("szene.ini"), QStringLiteral("-q"), QStringLiteral("--window"),
                  QStringLiteral("%1x%2").arg(fall.Flaeche.width()).arg(fall.Flaeche.height()), QStringLiteral("--lang"),
                  fall.Sprachwahl == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de"),
                  QStringLiteral("--set"), QStringLiteral("Gross=j"), QStringLiteral("--set"),
                  QStringLiteral("Einzelbild=j"), QStringLiteral("--set"), QStringLiteral("Bildname=befehl.gif")});
    EXPECT_TRUE(befehl.waitForFinished(120000));
    EXPECT_EQ(befehl.exitCode(), 0) << befehl.readAllStandardError().toStdString();
    return std::filesystem::path(ordner.Pfad().toStdString()) / "befehl.gif";
}

std::vector<std::uint8_t> Giffarbnummern(const GiflibDatei& gif)
{
    const SavedImage& bild = gif->SavedImages[0];
    const auto anzahl = static_cast<std::size_t>(bild.ImageDesc.Width) * static_cast<std::size_t>(bild.ImageDesc.Height);
    return {bild.RasterBits, bild.RasterBits + anzahl};
}

std::vector<std::uint8_t> Giffarbtabelle(const GiflibDatei& gif)
{
    std::vector<std::uint8_t> tabelle;
    const ColorMapObject* farben = gif->SColorMap;
    for (int i = 0; i < farben->ColorCount; ++i)
        tabelle.insert(tabelle.end(), {farben->Colors[i].Red, farben->Colors[i].Green, farben->Colors[i].Blue});
    return tabelle;
}

QByteArray Inhalt(const QString& name)
{
    QFile datei(name);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
    return datei.readAll();
}

class ErkundungTest : public ::testing::Test {
protected:
    ErkundungTest() { pool.setMaxThreadCount(2); }

    Bildwunsch Wunsch(const char* ini, QSize flaeche = {800, 578}, Sprache sprache = Sprache::Deutsch, int grobheit = 1)
    {
        return {AngabenAusAntworten(AntwortenAus(ini, sprache), sprache).Werte, flaeche, sprache, grobheit, 0};
    }

    Arbeitsverzeichnis ordner;
    QThreadPool pool;
    Erkundung quelle;
};

// One frame source draws the scenes one after another, as the explorer does
// when the answers change: each is the batch command's picture, number for
// number, with its colour table, and saved it is the command's file byte for byte.
TEST_F(ErkundungTest, ExactFrameIsTheBatchCommandsLargeSinglePicture)
{
    for (const Szenenfall& fall : Szenen) {
        SCOPED_TRACE(fall.Name);
        const Erkundungsbild bild = quelle.Rechnen(Wunsch(fall.Ini, fall.Flaeche, fall.Sprachwahl), pool);
        ASSERT_TRUE(bild.Gueltig()) << bild.Fehler.toStdString();

        const std::filesystem::path befehl = Befehlsbild(ordner, fall);
        const GiflibDatei gif = GiflibEinlesen(befehl);
        ASSERT_EQ(gif->ImageCount, 1);
        EXPECT_EQ(bild.Bildgroesse, QSize(gif->SavedImages[0].ImageDesc.Width, gif->SavedImages[0].ImageDesc.Height));
        EXPECT_EQ(bild.Bild.size(), bild.Bildgroesse);
        EXPECT_TRUE(bild.Nummern == Giffarbnummern(gif));
        EXPECT_TRUE(bild.Farbtabelle == Giffarbtabelle(gif));

        const QString gespeichert = ordner.Pfad() + QStringLiteral("/erkunder.gif");
        BildSchreiben(bild, gespeichert);
        EXPECT_EQ(Inhalt(gespeichert), Inhalt(QString::fromStdString(befehl.string())));
    }
}

// The picture shown is the colour numbers through the file's colour table.
TEST_F(ErkundungTest, ShownPictureHasTheColoursOfTheNumbers)
{
    const Erkundungsbild bild = quelle.Rechnen(Wunsch("Doppler=j\n"), pool);
    ASSERT_TRUE(bild.Gueltig());
    const int breite = bild.Bildgroesse.width();
    for (int y = 0; y < bild.Bildgroesse.height(); y += 7)
        for (int x = 0; x < breite; x += 5) {
            const std::size_t n = bild.Nummern[static_cast<std::size_t>(y * breite + x)];
            const QRgb farbe = bild.Bild.pixel(x, y);
            ASSERT_EQ(qRed(farbe), bild.Farbtabelle[3 * n]) << x << "," << y;
            ASSERT_EQ(qGreen(farbe), bild.Farbtabelle[3 * n + 1]);
            ASSERT_EQ(qBlue(farbe), bild.Farbtabelle[3 * n + 2]);
        }
}

// Rows shared among one, two or four threads give the same numbers.
TEST_F(ErkundungTest, ThreadCountDoesNotChangeTheFrame)
{
    const Bildwunsch wunsch = Wunsch("Nachfuehren=j\ny=10\nDoppler=j\n");
    pool.setMaxThreadCount(1);
    const Erkundungsbild eins = quelle.Rechnen(wunsch, pool);
    for (const int threads : {2, 4}) {
        pool.setMaxThreadCount(threads);
        Erkundung andere;
        EXPECT_TRUE(andere.Rechnen(wunsch, pool).Nummern == eins.Nummern) << threads;
    }
}

// A coarse frame samples the exact frame's own film points: every k-th pixel of
// every k-th row, but for the label and the last bit of a film coordinate.
TEST_F(ErkundungTest, CoarseFrameIsEveryKthPixelOfTheExactOne)
{
    const Erkundungsbild exakt = quelle.Rechnen(Wunsch("Doppler=j\nvx=-0.7\nvy=0.2\n"), pool);
    ASSERT_TRUE(exakt.Gueltig());
    for (const int k : {2, 4}) {
        const Erkundungsbild grob = quelle.Rechnen(Wunsch("Doppler=j\nvx=-0.7\nvy=0.2\n", {800, 578},
                                                          Sprache::Deutsch, k),
                                                   pool);
        ASSERT_TRUE(grob.Gueltig()) << grob.Fehler.toStdString();
        EXPECT_EQ(grob.Bildgroesse, exakt.Bildgroesse);
        EXPECT_EQ(grob.Bild.size(), QSize((exakt.Bildgroesse.width() - 1) / k + 1,
                                          (exakt.Bildgroesse.height() - 1) / k + 1));
        EXPECT_TRUE(grob.Nummern.empty());
        int gleich = 0;
        for (int y = 0; y < grob.Bild.height(); ++y)
            for (int x = 0; x < grob.Bild.width(); ++x)
                gleich += grob.Bild.pixel(x, y) == exakt.Bild.pixel(k * x, k * y);
        EXPECT_GT(gleich, 0.99 * grob.Bild.width() * grob.Bild.height()) << k;
    }
}

// The portrait walks along the animation's path: frame i stands i steps on, and
// the count follows the limits as the batch command's does.
TEST_F(ErkundungTest, AnimationFrameIndexMovesThePortrait)
{
    Bildwunsch wunsch = Wunsch("xMax=-25\ndeltax=10\n");
    const Erkundungsbild erstes = quelle.Rechnen(wunsch, pool);
    EXPECT_EQ(erstes.Bildanzahl, 5);  // x = -70, -60, -50, -40, -30
    wunsch.Bildindex = 4;
    const Erkundungsbild letztes = quelle.Rechnen(wunsch, pool);
    ASSERT_TRUE(letztes.Gueltig());
    EXPECT_NE(letztes.Nummern, erstes.Nummern);
    // The same picture as a single picture entered at that position, but for the
    // label ("x = -30.00 m"), and for the contraction done once instead of per step.
    const Erkundungsbild einzeln = quelle.Rechnen(Wunsch("x=-30\nxMax=-25\n"), pool);
    std::size_t verschieden = 0;
    for (std::size_t i = 0; i < einzeln.Nummern.size(); ++i)
        verschieden += einzeln.Nummern[i] != letztes.Nummern[i];
    EXPECT_LT(verschieden, einzeln.Nummern.size() / 100);
}

struct Fehlerfall {
    const char* Name;
    const char* Ini;
    const char* Teil;  // what the message says
};

// A speed of light or more comes back as a message in the wish's language, with
// no picture; a refused answer never becomes values: the scene file's reader refuses it.
TEST_F(ErkundungTest, BadAnswersGiveAMessageAndNoPicture)
{
    EXPECT_THAT([] { AntwortenAus("x=abc\n", Sprache::Deutsch); },
                ::testing::ThrowsMessage<ParameterFehler>(::testing::HasSubstr("keine Zahl")));
    const Fehlerfall faelle[] = {
        {"speed of light together", "vx=-0.8\nvy=0.7\n", "Lichtgeschwindigkeit"},
        {"a component at the speed of light", "vx=-1\n", "Lichtgeschwindigkeit"},
        {"a drawing area too small for the picture", "", "Rechenfehler"},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Bildwunsch wunsch;
        wunsch.Zeichenbereich = QString::fromUtf8(fall.Name).contains(QStringLiteral("small")) ? QSize(90, 60)
                                                                                               : QSize(800, 578);
        // Unchecked, as no reader would let a component of 1 through.
        Antworten antworten;
        for (const QString& zeile : QString::fromUtf8(fall.Ini).split(u'\n', Qt::SkipEmptyParts))
            antworten[zeile.section(u'=', 0, 0)] = zeile.section(u'=', 1);
        wunsch.Werte = AngabenAusAntworten(antworten, Sprache::Deutsch).Werte;
        const Erkundungsbild bild = quelle.Rechnen(wunsch, pool);
        EXPECT_FALSE(bild.Gueltig());
        EXPECT_TRUE(bild.Bild.isNull());
        EXPECT_TRUE(bild.Fehler.contains(QString::fromUtf8(fall.Teil))) << bild.Fehler.toStdString();
    }
    // And afterwards a good frame again, the batch command's.
    const Erkundungsbild gut = quelle.Rechnen(Wunsch(""), pool);
    ASSERT_TRUE(gut.Gueltig());
    EXPECT_TRUE(gut.Nummern == Giffarbnummern(GiflibEinlesen(Befehlsbild(ordner, Szenen[0]))));
}

TEST_F(ErkundungTest, EnglishMessagesForAnEnglishWish)
{
    const Erkundungsbild bild = quelle.Rechnen(Wunsch("vx=-0.8\nvy=0.7\n", {800, 578}, Sprache::Englisch), pool);
    EXPECT_TRUE(bild.Fehler.contains(QStringLiteral("speed of light"))) << bild.Fehler.toStdString();
}

TEST_F(ErkundungTest, HaltGivesUpTheFrameWithoutAMessage)
{
    const std::atomic<bool> halt{true};
    const Erkundungsbild bild = quelle.Rechnen(Wunsch(""), pool, &halt);
    EXPECT_TRUE(bild.Abgebrochen);
    EXPECT_TRUE(bild.Fehler.isEmpty());
    EXPECT_FALSE(bild.Gueltig());
}

// The readout's Doppler factor is the relativistic one: a camera approaching at
// β = 0.6 sees the light from straight ahead at D = √((1 + β)/(1 − β)) = 2 times
// its frequency; the wavelength shown is that of the pixel's colour number, and a
// black-and-white picture is D² = 4 times as bright ahead.
TEST_F(ErkundungTest, ReadoutAtThePictureCentre)
{
    const Erkundungsbild bild = quelle.Rechnen(Wunsch("Doppler=j\nvx=-0.6\n"), pool);
    ASSERT_TRUE(bild.Gueltig());
    const QPointF mitte(bild.Bildgroesse.width() / 2.0, bild.Bildgroesse.height() / 2.0);
    const Messwerte m = Messen(bild, mitte);
    EXPECT_DOUBLE_EQ(m.Beta, 0.6);
    EXPECT_DOUBLE_EQ(m.Gamma, 1.25);
    EXPECT_DOUBLE_EQ(m.V[0], -0.6);
    const double d = std::sqrt((1 + 0.6) / (1 - 0.6));
    ASSERT_TRUE(m.Dopplerfaktor);
    EXPECT_NEAR(*m.Dopplerfaktor, d, 1e-3);
    EXPECT_FALSE(m.Helligkeitsfaktor);

    // Without the Doppler shift the factor is still told; no wavelength is shifted.
    const Erkundungsbild grau = quelle.Rechnen(Wunsch("Farbig=n\nvx=-0.6\n"), pool);
    const Messwerte g = Messen(grau, mitte);
    ASSERT_TRUE(g.Dopplerfaktor);
    EXPECT_NEAR(*g.Dopplerfaktor, d, 1e-3);
    EXPECT_FALSE(g.Wellenlaenge);
    ASSERT_TRUE(g.Helligkeitsfaktor);
    EXPECT_NEAR(*g.Helligkeitsfaktor, d * d, 1e-2);

    // Outside the picture only the velocity.
    const Messwerte aussen = Messen(bild, QPointF(-1, 5));
    EXPECT_DOUBLE_EQ(aussen.Beta, 0.6);
    EXPECT_FALSE(aussen.Dopplerfaktor);
}

// Side by side, both pictures of the same answers are exact and show the same
// portrait: the relativistic one is the batch command's, and the classical one
// is the batch command's Relativ=n picture drawn with the relativistic picture's
// portrait file (put in the working directory in place of the classical one's).
TEST_F(ErkundungTest, SideBySidePicturesAreExactWithOnePortrait)
{
    const Szenenfall relativistisch{"relativistic", "Kamera=n\nvx=0\nvy=0.6\nDoppler=j\n"};
    const Szenenfall klassisch{"classical", "Kamera=n\nvx=0\nvy=0.6\nDoppler=j\nRelativ=n\n"};
    Bildwunsch links = Wunsch(relativistisch.Ini);
    Bildwunsch rechts = Wunsch(klassisch.Ini);
    links.GleichesPortrait = rechts.GleichesPortrait = true;
    const Erkundungsbild r = quelle.Rechnen(links, pool);
    const Erkundungsbild k = quelle.Rechnen(rechts, pool);
    ASSERT_TRUE(r.Gueltig() && k.Gueltig());
    EXPECT_TRUE(r.Nummern == Giffarbnummern(GiflibEinlesen(Befehlsbild(ordner, relativistisch))));
    EXPECT_FALSE(quelle.Rechnen(Wunsch(klassisch.Ini), pool).Nummern == k.Nummern) << "the window's own portrait";

    ASSERT_TRUE(QFile::remove(QStringLiteral("karmino.bmp")));
    ASSERT_TRUE(QFile::copy(QStringLiteral("vestrand.bmp"), QStringLiteral("karmino.bmp")));
    EXPECT_TRUE(k.Nummern == Giffarbnummern(GiflibEinlesen(Befehlsbild(ordner, klassisch))));
}

// The readout under the pointer is the ray probe's, and the probe is the pixel's.
TEST_F(ErkundungTest, ProbeIsThePixelsAndTheTopViewPlacesThePortrait)
{
    const Erkundungsbild bild = quelle.Rechnen(Wunsch("Doppler=j\nvx=-0.6\nvy=0.2\nNachfuehren=j\ny=10\n"), pool);
    ASSERT_TRUE(bild.Gueltig());
    const int breite = bild.Bildgroesse.width();
    for (const QPoint punkt : {QPoint(breite / 2, bild.Bildgroesse.height() / 2), QPoint(breite - 4, 150),
                               QPoint(breite - 1, bild.Bildgroesse.height() - 1)}) {
        const std::optional<Strahlprobe> probe = Proben(bild, punkt);
        ASSERT_TRUE(probe);
        // The file folds numbers of one colour into the lowest: compare colours.
        const std::size_t n = bild.Nummern[static_cast<std::size_t>(punkt.y() * breite + punkt.x())];
        const auto f = static_cast<std::size_t>(probe->Farbe);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(bild.Farbtabelle[3 * f + k], bild.Farbtabelle[3 * n + k]) << punkt.x() << "," << punkt.y();
        const Messwerte m = Messen(bild, punkt);
        EXPECT_EQ(m.Dopplerfaktor, probe->Dopplerfaktor);
        EXPECT_EQ(m.Wellenlaenge, probe->Empfangswellenlaenge);
    }
    EXPECT_FALSE(Proben(bild, QPointF(-1, 3)));

    // The camera moves along v = (−0.6, 0.2): the portrait at (−70, 10) is seen
    // contracted by γ = 1/√(1 − 0.4) along v̂ only; its light left it farther away.
    const std::optional<Draufsicht> oben = DraufsichtVon(bild);
    ASSERT_TRUE(oben && oben->Lichtabgang);
    const double beta = std::sqrt(0.4), gamma = 1 / std::sqrt(1 - 0.4);
    const QPointF e(-0.6 / beta, 0.2 / beta), r(-70, 10);
    const double laengs = QPointF::dotProduct(r, e);
    const QPointF kontrahiert = r - (1 - 1 / gamma) * laengs * e;
    EXPECT_NEAR(oben->Portraitmitte.x(), kontrahiert.x(), 1e-9);
    EXPECT_NEAR(oben->Portraitmitte.y(), kontrahiert.y(), 1e-9);
    EXPECT_NEAR(oben->Dehnung.map(oben->Portraitmitte).x(), -70, 1e-9);
    EXPECT_NEAR(oben->Dehnung.map(oben->Portraitmitte).y(), 10, 1e-9);
    EXPECT_LT(oben->Lichtabgang->x(), oben->Portraitmitte.x());
    EXPECT_NEAR(oben->Geschwindigkeit.x(), -0.6, 1e-12);
    // Turned towards where the light left the portrait's centre.
    EXPECT_NEAR(oben->Blickrichtung, std::atan2(oben->Lichtabgang->y(), oben->Lichtabgang->x()), 1e-9);
}

// Every prepared scene has its title and explanation in both languages and is a
// scene file the batch command reads.
TEST(Szenen, EveryShippedSceneHasItsTextsAndReads)
{
    const QDir ordner(QStringLiteral(LK_QUELLDATEN "/szenen"));
    const QStringList namen = ordner.entryList({QStringLiteral("*.ini")}, QDir::Files);
    EXPECT_GE(namen.size(), 6);
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        const Szenenbeschreibung b = LiesSzenenbeschreibung(ordner.filePath(name));
        EXPECT_TRUE(b.Vollstaendig());
        EXPECT_NO_THROW(LiesParameterdatei(ordner.filePath(name), Sprache::Deutsch));
    }
}

// A scene in the working directory's szenen/ takes the place of the shipped one
// of its name and joins the others; it does not hide them.
TEST(Szenen, OwnScenesJoinTheShippedOnesFileByFile)
{
    const test::Arbeitsverzeichnis arbeitsverzeichnis;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("szenen")));
    const auto schreiben = [](const char* name, const char* titel) {
        QFile datei(QStringLiteral("szenen/") + QLatin1String(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray("; Titel: ") + titel + "\nvx=-0.5\n");
    };
    schreiben("2-annaeherung.ini", "Eigene Annäherung");
    schreiben("7-eigene.ini", "Eigene Szene");

    const std::vector<Szenenbeschreibung> szenen = MitgelieferteSzenen();
    QStringList titel;
    for (const Szenenbeschreibung& s : szenen)
        titel << s.Titel.Deutsch;
    ASSERT_EQ(szenen.size(), 7u) << titel.join(u'|').toStdString();
    EXPECT_EQ(titel[1], QStringLiteral("Eigene Annäherung"));
    EXPECT_EQ(titel[6], QStringLiteral("Eigene Szene"));
    EXPECT_EQ(szenen[1].Datei, QStringLiteral("szenen/2-annaeherung.ini"));
    EXPECT_TRUE(szenen[0].Datei.endsWith(QStringLiteral("/share/lorentzkamera/szenen/1-ruhe.ini")));
    EXPECT_TRUE(szenen[0].Vollstaendig());
}

// Saved and read again, a scene file gives the same answers; the defaults saved
// are the batch command's --print-defaults, byte for byte.
TEST_F(ErkundungTest, SceneFileRoundTrip)
{
    for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        QProcess befehl;
        befehl.start(QStringLiteral(LK_RENDER), {QStringLiteral("--print-defaults"), QStringLiteral("--lang"),
                                                 sprache == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de")});
        ASSERT_TRUE(befehl.waitForFinished(60000));
        EXPECT_EQ(Szenendatei(Standardantworten(sprache), sprache), QString::fromUtf8(befehl.readAllStandardOutput()));
    }
    Antworten antworten = Standardantworten(Sprache::Deutsch);
    antworten[QStringLiteral("vx")] = QStringLiteral("-0,99");
    antworten[QStringLiteral("Nachfuehren")] = QStringLiteral("j");
    antworten[QStringLiteral("xMax")] = QStringLiteral("-20");
    EXPECT_EQ(ParameterAusText(Szenendatei(antworten, Sprache::Deutsch), QStringLiteral("x"), Sprache::Deutsch),
              antworten);
}

// "Render animation …" runs the batch command's output check before anything is
// drawn: not as one of its frames, not over a portrait or text the program reads.
TEST_F(ErkundungTest, AnimationNamedAsAFrameOrAnInputIsRefused)
{
    const Antworten antworten = AntwortenAus("xMax=-40\n", Sprache::Englisch);
    const QStringList vorher = QDir(ordner.Pfad()).entryList(QDir::Files);
    for (const char* name : {"WoRK0001.gif", "vestrand.bmp"}) {
        SCOPED_TRACE(name);
        const QString animation = ordner.Pfad() + u'/' + QLatin1String(name);
        try {
            Animationsrechnung rechnung(antworten, {300, 240}, Sprache::Englisch, ordner.Pfad(), animation, 100);
            ADD_FAILURE() << "accepted";
        } catch (const ParameterFehler& f) {
            EXPECT_TRUE(QString::fromStdString(f.what()).startsWith(animation)) << f.what();
        }
        EXPECT_EQ(QDir(ordner.Pfad()).entryList(QDir::Files), vorher);
    }
}

// Cancelling "Render animation …" ends a wait for the reader of a pipe named as
// the animation, so the window never hangs on it; nothing is written.
TEST_F(ErkundungTest, CancelEndsTheWaitForAPipesReader)
{
    const QString pipe = ordner.Pfad() + QStringLiteral("/rohr.gif");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QStringList vorher = QDir(ordner.Pfad()).entryList(QDir::Files | QDir::System);
    Animationsrechnung rechnung(AntwortenAus("xMax=-80\n", Sprache::Englisch), {300, 240}, Sprache::Englisch,
                                ordner.Pfad(), pipe, 100);
    std::atomic<bool> halt{false};
    auto lauf = std::async(std::launch::async, [&] { rechnung.Zeichnen(1, {}, &halt); });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    halt = true;
    if (lauf.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Give the run its reader, so that a failing test still ends.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        lauf.wait();
        ::close(fd);
        FAIL() << "the wait for the pipe's reader went on after cancelling";
    }
    EXPECT_THROW(lauf.get(), DateiFehler);
    EXPECT_EQ(QDir(ordner.Pfad()).entryList(QDir::Files | QDir::System), vorher);
}

} // namespace
} // namespace lk::test
