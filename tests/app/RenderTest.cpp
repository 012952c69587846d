// lorentzkamera-render as a user runs it: the real executable in a temporary
// directory holding the shipped portraits. Its files are compared byte for byte
// with those of the program flow driven through the scripted window with the
// same answers, and with its own runs on other thread counts and frame ranges.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <map>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "flow/Ablaufumgebung.h"
#include "flow/Bildrahmen.h"
#include "flow/Parameterdatei.h"
#include "kernel/BildAlsGif.h"
#include "support/Animationsleser.h"

namespace lk::test {
namespace {

using Dateien = std::map<QString, QByteArray>;

// The GIF files of a directory with their bytes.
Dateien GifInhalte(const QString& verzeichnis)
{
    Dateien dateien;
    for (const QString& name : QDir(verzeichnis).entryList({QStringLiteral("*.gif")}, QDir::Files)) {
        QFile datei(QDir(verzeichnis).filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
        dateien[name] = datei.readAll();
    }
    return dateien;
}

std::vector<std::string> Namen(const Dateien& dateien)
{
    std::vector<std::string> namen;
    for (const auto& [name, bytes] : dateien)
        namen.push_back(name.toStdString());
    return namen;
}

struct Lauf {
    int Status = -1;
    QString Ausgabe;
    QString Fehler;
};

// A working directory with the shipped portraits, as a user's would be.
class Verzeichnis {
public:
    Verzeichnis()
    {
        for (const char* name : {"vestrand.bmp", "karmino.bmp"})
            EXPECT_TRUE(QFile::copy(QStringLiteral(LK_QUELLDATEN "/") + QLatin1String(name), Pfad(name)));
    }
    QString Pfad(const QString& name = QString()) const
    {
        return name.isEmpty() ? verzeichnis_.path() : QDir(verzeichnis_.path()).filePath(name);
    }
    QStringList Inhalt() const { return QDir(verzeichnis_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir verzeichnis_;
};

// How the command is started besides its arguments.
struct Aufruf {
    QStringList Umgebung;     // NAME=VALUE set for it
    QByteArray Eingabe;       // its standard input
    QString Ausgabedatei;     // its standard output goes there when set
};

Lauf Ausfuehren(const QString& verzeichnis, const QStringList& argumente, const Aufruf& aufruf = {})
{
    QProcess prozess;
    prozess.setWorkingDirectory(verzeichnis);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const QString& zuweisung : aufruf.Umgebung)
        umgebung.insert(zuweisung.section(u'=', 0, 0), zuweisung.section(u'=', 1));
    prozess.setProcessEnvironment(umgebung);
    if (!aufruf.Ausgabedatei.isEmpty())
        prozess.setStandardOutputFile(aufruf.Ausgabedatei);
    prozess.start(QStringLiteral(LK_RENDER), argumente);
    prozess.write(aufruf.Eingabe);
    prozess.closeWriteChannel();
    EXPECT_TRUE(prozess.waitForFinished(300000));
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            QString::fromUtf8(prozess.readAllStandardOutput()), QString::fromUtf8(prozess.readAllStandardError())};
}

// The status as a shell gives it: 128 + the signal's number for a process the signal ended.
int Shellstatus(const QProcess& prozess)
{
    return prozess.exitStatus() == QProcess::CrashExit ? 128 + prozess.exitCode() : prozess.exitCode();
}

Dateien Befehlsdateien(const QStringList& argumente)
{
    const Verzeichnis v;
    const Lauf lauf = Ausfuehren(v.Pfad(), argumente);
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
    return GifInhalte(v.Pfad());
}

QStringList Setzen(const std::vector<std::pair<const char*, const char*>>& werte)
{
    QStringList argumente;
    for (const auto& [schluessel, wert] : werte)
        argumente << QStringLiteral("--set") << QLatin1String(schluessel) + u'=' + QString::fromUtf8(wert);
    return argumente;
}

// The program flow in this process as the window runs it: the language asked at
// the first tick and the introductory text shown, then "Start", the script's
// answers, ticks to the end; a small single picture is written as the command
// writes it.
class Fluss : public Ablauf {
protected:
    void SetUp() override
    {
        Ablauf::SetUp();
        fenster.Kern = &p.Kern;
        p.Lauf.Sprache.reset();
        fenster.Skript = {Tippe(TextSprache, "1")};
        Ticken();
        ASSERT_EQ(fenster.Textdateien.size(), 1u);
    }

    Dateien Zeichnen(const std::vector<Eingabe>& skript)
    {
        Starten(skript);
        BisZumEnde();
        const Bildrechteck& bild = p.Szenerie.Bild;
        if (!BildWirdGespeichert(p.Parameter.Werte))
            BildAlsGif(p.Kern, p.Treiber.Bildname, bild.Links, bild.Oben, bild.Rechts, bild.Unten);
        return GifInhalte(QDir::currentPath());
    }
};

TEST_F(Fluss, DefaultsGiveTheSmallRelativisticPictureOfTheWindow)
{
    const Dateien fluss = Zeichnen({});
    const Dateien befehl = Befehlsdateien({});
    EXPECT_EQ(Namen(befehl), std::vector<std::string>{"WoRK0000.gif"});
    EXPECT_TRUE(befehl == fluss);
}

// From a parameter file: the comma as a decimal point survives the INI format.
TEST_F(Fluss, ClassicalMovingPortraitInBlackAndWhiteWithDopplerFromAParameterFile)
{
    const Dateien fluss = Zeichnen({Tippe(T().TextVergroesserung.Deutsch, "0,4"), Enter(T().TextEinzelbild.Deutsch),
                                    Tippe(T().TextFarbig.Deutsch, "n"), Enter(T().TextGross.Deutsch),
                                    Tippe(T().TextRelativ.Deutsch, "n"), Tippe(T().TextKamera.Deutsch, "n"),
                                    Tippe(T().TextDoppler.Deutsch, "j"), Enter(), Enter(), Enter(), Enter(), Enter(),
                                    Tippe(T().TextVx.Deutsch, "0"), Tippe(T().TextVy.Deutsch, "0,5")});

    const Verzeichnis v;
    QFile ini(v.Pfad("klassisch.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("; moving portrait\nVergroesserung=0,4\nFarbig=n\nRelativ=n\nKamera=n\nDoppler=j\n"
              "[General]\nvx=0\nvy=0,5\n");
    ini.close();
    const Lauf lauf = Ausfuehren(v.Pfad(), {QStringLiteral("klassisch.ini")});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
    const Dateien befehl = GifInhalte(v.Pfad());
    EXPECT_EQ(Namen(befehl), std::vector<std::string>{"WoKW0000.gif"});
    EXPECT_TRUE(befehl == fluss);
}

TEST_F(Fluss, LargeTurnedPictureUnderItsNameIsTheSameOnOneTwoAndThreeThreads)
{
    const Dateien fluss =
        Zeichnen({Enter(), Enter(), Enter(), Tippe(T().TextGross.Deutsch, "j"), Enter(), Enter(), Enter(), Enter(),
                  Tippe(T().TextY.Deutsch, "5"), Enter(), Enter(), Tippe(T().TextNachfuehren.Deutsch, "j"), Enter(), Enter(),
                  Enter(), Tippe(T().TextBildname.Deutsch, "gross.gif")});
    const QStringList werte = Setzen({{"Gross", "j"}, {"y", "5"}, {"Nachfuehren", "j"}, {"Bildname", "gross.gif"}});

    const Dateien eins = Befehlsdateien(werte + QStringList{"-j", "1"});
    EXPECT_EQ(Namen(eins), std::vector<std::string>{"gross.gif"});
    EXPECT_TRUE(eins == fluss);
    // The rows shared out among threads.
    EXPECT_TRUE(Befehlsdateien(werte + QStringList{"-j", "2"}) == fluss);
    EXPECT_TRUE(Befehlsdateien(werte + QStringList{"-j3"}) == fluss);
    // The name is tried, and the picture written, in the output directory.
    const Verzeichnis v;
    QFile gesperrt(v.Pfad("gross.gif"));
    ASSERT_TRUE(gesperrt.open(QIODevice::WriteOnly));
    gesperrt.close();
    ASSERT_TRUE(gesperrt.setPermissions(QFileDevice::ReadOwner));
    EXPECT_EQ(Ausfuehren(v.Pfad(), werte + QStringList{"-o", "aus"}).Status, 0);
    EXPECT_TRUE(GifInhalte(v.Pfad("aus")) == fluss);
}

// Large frames are numbered without leading zeros, from the start number on.
TEST_F(Fluss, ThreeFrameAnimationOfAMovingPortrait)
{
    const Dateien fluss =
        Zeichnen({Enter(), Tippe(T().TextEinzelbild.Deutsch, "n"), Tippe(T().TextStartnummer.Deutsch, "7"), Enter(),
                  Tippe(T().TextGross.Deutsch, "j"), Enter(), Tippe(T().TextKamera.Deutsch, "n"), Enter(), Enter(), Enter(),
                  Enter(), Enter(), Enter(), Tippe(TextXMax, "-50"), Enter(), Enter(), Enter(),
                  Tippe(T().TextVx.Deutsch, "0.5")});
    const Dateien befehl = Befehlsdateien(Setzen({{"Einzelbild", "n"},
                                                  {"Startnummer", "7"},
                                                  {"Gross", "j"},
                                                  {"Kamera", "n"},
                                                  {"xMax", "-50"},
                                                  {"vx", "0.5"}}));
    EXPECT_EQ(Namen(befehl), (std::vector<std::string>{"WoRW7.gif", "WoRW8.gif", "WoRW9.gif"}));
    EXPECT_TRUE(befehl == fluss);
}

const QStringList Animation = Setzen({{"Einzelbild", "n"}, {"xMax", "-30"}});

// Frames spread over processes: the union of disjoint ranges is one full run.
TEST(Befehl, ThreadCountsAndFrameRangesGiveTheSameFiles)
{
    const Verzeichnis ganz;
    const Lauf lauf = Ausfuehren(ganz.Pfad(), Animation + QStringList{"-j", "1"});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
    // Not a terminal: one line per finished frame.
    EXPECT_TRUE(lauf.Fehler.contains("5/5 WoRK0004.gif")) << lauf.Fehler.toStdString();
    const Dateien einzeln = GifInhalte(ganz.Pfad());
    ASSERT_EQ(einzeln.size(), 5u);

    EXPECT_TRUE(Befehlsdateien(Animation + QStringList{"-j", "2"}) == einzeln);

    // Into a directory the first part makes.
    const Verzeichnis teile;
    for (const char* bereich : {"3-4", "0-2"}) {
        const Lauf teil =
            Ausfuehren(teile.Pfad(), Animation + QStringList{"--frames", bereich, "-q", "-j", "2", "-o", "neu/bilder"});
        EXPECT_EQ(teil.Status, 0);
        EXPECT_TRUE(teil.Fehler.isEmpty()) << teil.Fehler.toStdString();
    }
    EXPECT_TRUE(GifInhalte(teile.Pfad("neu/bilder")) == einzeln);

    // A range reaching beyond the end renders what is there.
    const Dateien rest = Befehlsdateien(Animation + QStringList{"--frames", "4-9"});
    EXPECT_EQ(Namen(rest), std::vector<std::string>{"WoRK0004.gif"});
}

// One looping file besides the frames, whatever order the threads finish them in.
TEST(Befehl, AnimationFileHoldsEveryFrameLoopingWithItsDelay)
{
    const Verzeichnis v;
    const Lauf lauf =
        Ausfuehren(v.Pfad(), Animation + QStringList{"--animation", "film.gif", "--delay", "123", "-j", "2", "-q"});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();

    const Gelesen film = LiesAnimation(v.Pfad("film.gif").toStdString());
    EXPECT_EQ(film.Kennung, "GIF89a");
    EXPECT_TRUE(film.Endlos);
    ASSERT_EQ(film.Bilder.size(), 5u);
    for (std::size_t i = 0; i < film.Bilder.size(); ++i) {
        SCOPED_TRACE(i);
        const Gifbild einzeln = LiesGif(v.Pfad(QStringLiteral("WoRK%1.gif").arg(i, 4, 10, QChar(u'0'))));
        EXPECT_EQ(film.Verzoegerungen[i], 12);
        EXPECT_EQ(film.Breite, einzeln.Breite);
        EXPECT_EQ(film.Hoehe, einzeln.Hoehe);
        EXPECT_TRUE(film.Bilder[i] == Bild(einzeln.Index.begin(), einzeln.Index.end()));
        for (std::size_t n = 0; n < einzeln.Farben.size(); ++n)
            EXPECT_EQ(film.Farben[3 * n], einzeln.Farben[n].Red);
    }
}

TEST(Befehl, ListNamesEveryFrameWithoutDrawing)
{
    const Verzeichnis v;
    const Lauf lauf = Ausfuehren(v.Pfad(), Animation + QStringList{"--list", "--frames", "1-2"});
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Ausgabe.toStdString(), "1\t-60.00\t0.00\t0.00\tWoRK0001.gif\n2\t-50.00\t0.00\t0.00\tWoRK0002.gif\n");
    EXPECT_TRUE(GifInhalte(v.Pfad()).empty());
}

// The printed defaults are a complete parameter file that changes nothing.
TEST(Befehl, PrintedDefaultsNameEveryKeyAndReadBackAsTheDefaults)
{
    const Verzeichnis v;
    for (const char* sprache : {"de", "en"}) {
        const Lauf vorgaben = Ausfuehren(v.Pfad(), {"--print-defaults", "--lang", sprache});
        ASSERT_EQ(vorgaben.Status, 0);
        for (const QString& schluessel : Parameterschluessel())
            EXPECT_TRUE(vorgaben.Ausgabe.contains(u'\n' + schluessel + u'=')) << schluessel.toStdString();
        QFile ini(v.Pfad("vorgaben.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(vorgaben.Ausgabe.toUtf8());
        ini.close();
        const Lauf mit = Ausfuehren(v.Pfad(), {"vorgaben.ini", "--list"});
        EXPECT_EQ(mit.Status, 0) << mit.Fehler.toStdString();
        EXPECT_EQ(mit.Ausgabe.toStdString(), Ausfuehren(v.Pfad(), {"--list"}).Ausgabe.toStdString());
    }
}

struct Fehlerfall {
    QStringList Argumente;
    int Status;
    QString Meldung;  // a part of the message
};

// Nothing is drawn after bad parameters (status 1) or an unusable file (status 2).
TEST(Befehl, BadParametersAndFilesStopBeforeAnythingIsWritten)
{
    const Fehlerfall faelle[] = {
        {{"--set", "Farbe=j"}, 1, "Farbe"},
        {{"--set", "Gross=x"}, 1, "„Gross“, Wert „x“: j, y oder n erwartet"},
        {{"--set", "x=abc"}, 1, "„abc“: keine Zahl"},
        {{"--set", "vx=1.5"}, 1, "„vx“, Wert „1.5“"},
        {{"--set", "vx=0.8", "--set", "vy=0.8", "--lang", "en"}, 1, "vx, vy, vz = \"0.8\", \"0.8\", \"0.0\""},
        {{"--set", "Startnummer=1.5", "--set", "Einzelbild=n", "--lang", "en"}, 1, "not a whole number"},
        {{"--set", "Gross"}, 1, "--set Gross"},
        {{"--set", "Einzelbild=n", "--set", "xMax=0", "--set", "deltax=0"}, 1, "xMax, deltax"},
        {{"--frames", "3-1"}, 1, "--frames 3-1"},
        {{"--window", "800"}, 1, "--window 800"},
        {{"-j", "0"}, 1, "-j 0"},
        {{"--bogus"}, 1, "--bogus"},
        {{"fehlt.ini"}, 2, "fehlt.ini"},
        {{"-o", "vestrand.bmp"}, 2, "vestrand.bmp: Not a directory"},
        {{"--animation", "fehlt/film.gif"}, 2, "fehlt/film.gif"},
        {{"--delay", "-1"}, 1, "--delay -1"},
        {{"--delay", "655355"}, 1, "--delay 655355: ganze Zahl von 0 bis 655354 erwartet"},
        // A key the chosen kind of picture does not ask is checked all the same.
        {{"--set", "Startnummer=x"}, 1, "„Startnummer“, Wert „x“"},
        {{"--set", "Gross=j", "--set", "Bildname="}, 1, "„Bildname“, Wert „“: leerer Dateiname"},
        {{"--window", "1x1"}, 1, "1x1"},
        {{"--lang", "fr"}, 1, "--lang fr"},
        // With -o every file stays in that directory; the animation is no picture of the run.
        {{"-o", "aus", "--set", "Gross=j", "--set", "Bildname=../x.gif"}, 1, "Bildname=../x.gif"},
        {{"-o", "aus", "--set", "Gross=j", "--set", "Bildname=/tmp/x.gif"}, 1, "Bildname=/tmp/x.gif"},
        {{"--set", "Gross=j", "--set", "Bildname=a.gif", "--animation", "./a.gif"}, 1, "./a.gif: ist auch die Datei von Bild 0"},
        // A control character is shown, not sent to the terminal.
        {{"--set", "x=\x1b[2J"}, 1, "„\\x1b[2J“"},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.Argumente.join(' ').toStdString());
        const Verzeichnis v;
        const Lauf lauf = Ausfuehren(v.Pfad(), f.Argumente);
        EXPECT_EQ(lauf.Status, f.Status);
        EXPECT_TRUE(lauf.Fehler.contains(f.Meldung)) << lauf.Fehler.toStdString();
        EXPECT_FALSE(lauf.Fehler.contains(u'\x1b'));
        EXPECT_EQ(v.Inhalt(), (QStringList{"karmino.bmp", "vestrand.bmp"}));
    }
}

// A drawing area beyond 1280 x 1024 gives the whole picture, not a cut one.
TEST(Befehl, LargePictureOfALargeWindowIsWrittenWhole)
{
    const Verzeichnis v;
    const Lauf lauf = Ausfuehren(v.Pfad(), {"-q", "--window", "2048x2048", "--set", "Gross=j", "--set", "Bildname=g.gif"});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
    const Gifbild bild = LiesGif(v.Pfad("g.gif"));
    EXPECT_EQ(bild.Breite, 2048 - 2 * 50 + 1);
    EXPECT_GT(bild.Hoehe, 1900);
}

// Without labels the picture keeps every pixel but those the position labels
// cover at its top left (the web page saves this file).
TEST(Befehl, NoLabelsLeavesOnlyTheLabelsPixelsOut)
{
    const Verzeichnis v;
    const QStringList werte{"-q", "--set", "Gross=j", "--set", "vy=0.3"};
    ASSERT_EQ(Ausfuehren(v.Pfad(), werte + QStringList{"--set", "Bildname=mit.gif"}).Status, 0);
    ASSERT_EQ(Ausfuehren(v.Pfad(), werte + QStringList{"--no-labels", "--set", "Bildname=ohne.gif"}).Status, 0);
    const Gifbild mit = LiesGif(v.Pfad("mit.gif"));
    const Gifbild ohne = LiesGif(v.Pfad("ohne.gif"));
    ASSERT_EQ(mit.Breite, ohne.Breite);
    ASSERT_EQ(mit.Hoehe, ohne.Hoehe);
    int anders = 0, ausserhalb = 0;
    for (int y = 0; y < mit.Hoehe; ++y)
        for (int x = 0; x < mit.Breite; ++x)
            if (mit.An(x, y) != ohne.An(x, y)) {
                ++anders;
                ausserhalb += x >= 150 || y >= 50;
            }
    EXPECT_GT(anders, 50);
    EXPECT_EQ(ausserhalb, 0);
}

TEST(Befehl, AnimationNamedAsAFrameIsRefusedBeforeDrawing)
{
    const Verzeichnis v;
    const Lauf lauf = Ausfuehren(v.Pfad(), Animation + QStringList{"-o", "o2", "--animation", "o2/../o2/WoRK0001.gif"});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_TRUE(lauf.Fehler.contains("WoRK0001.gif")) << lauf.Fehler.toStdString();
    EXPECT_TRUE(GifInhalte(v.Pfad("o2")).empty());
}

// "-", /dev/stdin, a pipe and a named FIFO are parameter files like any other.
TEST(Befehl, ParameterFileFromStandardInputAndAFifo)
{
    const Verzeichnis v;
    const QByteArray ini = "Einzelbild=n\nxMax=-50\n";
    const QString drei = QStringLiteral("0\t-70.00\t0.00\t0.00\tWoRK0000.gif\n1\t-60.00\t0.00\t0.00\tWoRK0001.gif\n"
                                        "2\t-50.00\t0.00\t0.00\tWoRK0002.gif\n");
    for (const char* name : {"-", "/dev/stdin"}) {
        const Lauf lauf = Ausfuehren(v.Pfad(), {"--list", QLatin1String(name)}, {{}, ini, {}});
        EXPECT_EQ(lauf.Status, 0) << name << lauf.Fehler.toStdString();
        EXPECT_EQ(lauf.Ausgabe, drei) << name;
    }
    const Lauf falsch = Ausfuehren(v.Pfad(), {"--list", "-", "--lang", "en"}, {{}, "Bogus=1\n", {}});
    EXPECT_EQ(falsch.Status, 1);
    EXPECT_TRUE(falsch.Fehler.contains("standard input:1: unknown key \"Bogus\"")) << falsch.Fehler.toStdString();

    const QByteArray fifo = QFile::encodeName(v.Pfad("p.fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QProcess prozess;
    prozess.setWorkingDirectory(v.Pfad());
    prozess.start(QStringLiteral(LK_RENDER), {"--list", "p.fifo"});
    QFile schreiber(QString::fromLocal8Bit(fifo));
    ASSERT_TRUE(schreiber.open(QIODevice::WriteOnly));  // waits for the command to open it
    schreiber.write(ini);
    schreiber.close();
    ASSERT_TRUE(prozess.waitForFinished(60000));
    EXPECT_EQ(prozess.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(prozess.readAllStandardOutput()), drei);
}

// A list or a parameter file cut short by a full disk is no success.
TEST(Befehl, StandardOutputThatCannotBeWrittenIsAFileError)
{
    const Verzeichnis v;
    for (const QStringList& argumente : {QStringList{"--print-defaults"}, QStringList{"--list"}, QStringList{"--help"}}) {
        const Lauf lauf = Ausfuehren(v.Pfad(), argumente + QStringList{"--lang", "en"}, {{}, {}, "/dev/full"});
        EXPECT_EQ(lauf.Status, 2) << argumente.join(' ').toStdString();
        EXPECT_TRUE(lauf.Fehler.contains("standard output: No space left on device")) << lauf.Fehler.toStdString();
    }
}

// Messages, the help and Qt's own words in it follow the locale unless --lang says otherwise.
TEST(Befehl, LanguageFollowsTheLocaleUnlessLangIsGiven)
{
    const Verzeichnis v;
    struct Fall {
        QStringList Umgebung;
        QStringList Argumente;
        const char* Hilfe;
        const char* Meldung;
    };
    const Fall faelle[] = {
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=en_GB.UTF-8"}, {}, "Options:", "y, j or n expected"},
        {{"LC_ALL=", "LC_MESSAGES=en_US.UTF-8", "LANG=de_DE.UTF-8"}, {}, "Options:", "y, j or n expected"},
        {{"LC_ALL=de_AT.UTF-8", "LANG=en_GB.UTF-8"}, {}, "Optionen:", "j, y oder n erwartet"},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=en_GB.UTF-8"}, {"--lang", "de"}, "Optionen:", "j, y oder n erwartet"},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=de_DE.UTF-8"}, {"--lang=en"}, "Options:", "y, j or n expected"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Umgebung.join(' ').toStdString() + " " + f.Argumente.join(' ').toStdString());
        const Lauf hilfe = Ausfuehren(v.Pfad(), f.Argumente + QStringList{"--help"}, {f.Umgebung, {}, {}});
        EXPECT_TRUE(hilfe.Ausgabe.contains(QLatin1String(f.Hilfe))) << hilfe.Ausgabe.toStdString();
        const Lauf fehler = Ausfuehren(v.Pfad(), f.Argumente + QStringList{"--set", "Gross=x"}, {f.Umgebung, {}, {}});
        EXPECT_TRUE(fehler.Fehler.contains(QLatin1String(f.Meldung))) << fehler.Fehler.toStdString();
    }
}

// An interrupted run ends by its signal (status 128 + its number), finished
// frames whole, no temporary file left.
TEST(Befehl, InterruptedRunEndsWithTheSignalsStatus)
{
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        SCOPED_TRACE(signal);
        const Verzeichnis v;
        QProcess prozess;
        prozess.setWorkingDirectory(v.Pfad());
        prozess.setReadChannel(QProcess::StandardError);
        prozess.start(QStringLiteral(LK_RENDER),
                      {"-j", "1", "--set", "Einzelbild=n", "--set", "xMax=10000", "--set", "Gross=j"});
        // One line per finished frame on a standard error that is no terminal.
        while (!prozess.canReadLine())
            ASSERT_TRUE(prozess.waitForReadyRead(60000));
        ::kill(static_cast<pid_t>(prozess.processId()), signal);
        ASSERT_TRUE(prozess.waitForFinished(60000));
        EXPECT_EQ(Shellstatus(prozess), status);
        const QStringList dateien = QDir(v.Pfad()).entryList({QStringLiteral("*.gif*"), QStringLiteral(".*")},
                                                           QDir::Files | QDir::Hidden);
        EXPECT_FALSE(dateien.isEmpty());
        for (const QString& datei : dateien) {
            EXPECT_TRUE(datei.endsWith(QStringLiteral(".gif"))) << datei.toStdString();
            EXPECT_EQ(LiesGif(v.Pfad(datei)).Breite, 544) << datei.toStdString();
        }
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// Out of memory: a clear message and status 2, never pictures of one colour; and
// however many threads are asked for, what is in flight stays within bounds.
TEST(Befehl, MemoryIsBoundedAndItsLackReported)
{
    const Verzeichnis v;
    // The command under a limit of its address space.
    const auto ausfuehren = [&](int kilobytes, const QString& argumente) {
        QProcess prozess;
        prozess.setWorkingDirectory(v.Pfad());
        prozess.start(QStringLiteral("/bin/sh"),
                      {"-c", QStringLiteral("ulimit -v %1; exec \"$0\" %2").arg(kilobytes).arg(argumente),
                       QStringLiteral(LK_RENDER)});
        EXPECT_TRUE(prozess.waitForFinished(300000));
        return Lauf{prozess.exitCode(), {}, QString::fromUtf8(prozess.readAllStandardError())};
    };
    const Lauf ohne = ausfuehren(1000000, "-q --lang en --window 16384x16384 --set Einzelbild=n --set xMax=-60 -o m");
    EXPECT_EQ(ohne.Status, 2);
    EXPECT_TRUE(ohne.Fehler.contains("not enough memory")) << ohne.Fehler.toStdString();
    EXPECT_TRUE(GifInhalte(v.Pfad("m")).empty());

    const Lauf viele = ausfuehren(1500000, "-q -j 1024 --set Gross=j --set Bildname=viele.gif");
    EXPECT_EQ(viele.Status, 0) << viele.Fehler.toStdString();
    EXPECT_TRUE(GifInhalte(v.Pfad()) == Befehlsdateien(Setzen({{"Gross", "j"}, {"Bildname", "viele.gif"}})));

    // A flight draws in the same frame loop, within the same budget.
    QFile flug(v.Pfad(QStringLiteral("flug.txt")));
    ASSERT_TRUE(flug.open(QIODevice::WriteOnly));
    flug.write("0 vx=-0.3\n0.1 vx=-0.6\n");
    flug.close();
    const Lauf flugOhne = ausfuehren(1000000, "-q --lang en --window 16384x16384 --flight flug.txt -o f");
    EXPECT_EQ(flugOhne.Status, 2) << flugOhne.Fehler.toStdString();
    EXPECT_TRUE(flugOhne.Fehler.contains("not enough memory")) << flugOhne.Fehler.toStdString();
    EXPECT_TRUE(GifInhalte(v.Pfad("f")).empty());
    // Short of memory halfway, with frames on other threads: drawn or reported, never a crash.
    const Lauf flugKnapp = ausfuehren(300000, "-q --lang en -j 2 --window 4000x3000 --flight flug.txt -o k");
    EXPECT_TRUE(flugKnapp.Status == 0 || (flugKnapp.Status == 2 && flugKnapp.Fehler.contains("not enough memory")))
        << flugKnapp.Status << " " << flugKnapp.Fehler.toStdString();
    const Lauf flugViele = ausfuehren(1500000, "-q -j 1024 --fps 40 --flight flug.txt -o fv");
    EXPECT_EQ(flugViele.Status, 0) << flugViele.Fehler.toStdString();
    EXPECT_EQ(GifInhalte(v.Pfad("fv")).size(), 5u);
}
#endif

// A frame that cannot be written: status 2, the file and the system's reason,
// no temporary file left.
TEST(Befehl, UnwritableFrameFileLeavesNoPartialFile)
{
    const Verzeichnis v;
    ASSERT_TRUE(QDir(v.Pfad()).mkpath("aus/WoRK0000.gif"));
    const Lauf lauf = Ausfuehren(v.Pfad(), {"-o", "aus", "-q"});
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_TRUE(lauf.Fehler.contains("aus/WoRK0000.gif")) << lauf.Fehler.toStdString();
    EXPECT_TRUE(lauf.Fehler.contains("directory")) << lauf.Fehler.toStdString();
    EXPECT_EQ(QDir(v.Pfad("aus")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"WoRK0000.gif"});
}

// Without a portrait in the working directory, beside the program or installed,
// the message names it before anything is drawn.
TEST(Befehl, MissingPortraitIsReportedBeforeDrawing)
{
    if (QFile::exists(QStringLiteral(LK_DATENVERZEICHNIS "/vestrand.bmp")))
        GTEST_SKIP() << "the portraits are installed on this machine";
    QTemporaryDir leer;
    const QString befehl = QDir(leer.path()).filePath("lorentzkamera-render");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LK_RENDER), befehl));
    QProcess prozess;
    prozess.setWorkingDirectory(leer.path());
    prozess.start(befehl, {"--set", "Einzelbild=n", "--set", "xMax=0"});
    ASSERT_TRUE(prozess.waitForFinished(60000));
    EXPECT_EQ(prozess.exitCode(), 2);
    EXPECT_TRUE(prozess.readAllStandardError().contains("vestrand.bmp"));
    EXPECT_EQ(QDir(leer.path()).entryList(QDir::Files), QStringList{"lorentzkamera-render"});
}

// A smooth key frame: between it and the key frame before, the velocity's
// rapidity atanh β and the position go linearly in time. Each frame is the
// command's picture of those values, the same for one thread and for two.
TEST(Befehl, SmoothFlightFramesAreThePicturesOfTheRampsValues)
{
    const Verzeichnis v;
    QFile flug(v.Pfad(QStringLiteral("flug.txt")));
    ASSERT_TRUE(flug.open(QIODevice::WriteOnly));
    flug.write("0 vx=-0.3 x=-70 Nachfuehren=j\n~0.4 vx=-0.9 x=-50\n");
    flug.close();
    std::map<int, Dateien> laeufe;
    for (const int threads : {1, 2}) {
        const QString ziel = QStringLiteral("j%1").arg(threads);
        const Lauf lauf = Ausfuehren(v.Pfad(), {"--flight", "flug.txt", "--fps", "10", "--window", "300x240", "-o",
                                               ziel, "-j", QString::number(threads), "-q"});
        ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
        laeufe[threads] = GifInhalte(v.Pfad(ziel));
    }
    ASSERT_EQ(laeufe[1].size(), 5u);
    EXPECT_TRUE(laeufe[1] == laeufe[2]);
    // Twelve decimals, as the ramp writes its values.
    const auto text = [](double x) {
        QString t = QString::number(x, 'f', 12);
        while (t.endsWith(u'0'))
            t.chop(1);
        return t.toStdString();
    };
    for (const int bild : {1, 2, 3}) {
        const double s = bild / 4.0;
        const double vx = -std::tanh((1 - s) * std::atanh(0.3) + s * std::atanh(0.9));
        const std::string name = "Flug000" + std::to_string(bild) + ".gif";
        const std::string vxText = text(vx), xText = text(-70 + s * 20);
        const Dateien befehl = Befehlsdateien(
            QStringList{"--window", "300x240", "--set", "Einzelbild=j", "--set", "Gross=j", "-q"} +
            Setzen({{"vx", vxText.c_str()}, {"x", xText.c_str()}, {"Nachfuehren", "j"}, {"Bildname", name.c_str()}}));
        const QString datei = QString::fromStdString(name);
        EXPECT_EQ(befehl.at(datei), laeufe[1].at(datei)) << name << " vx=" << vxText;
    }
    EXPECT_FALSE(laeufe[1].at(QStringLiteral("Flug0001.gif")) == laeufe[1].at(QStringLiteral("Flug0000.gif")));
}

// A flight is drawn frame by frame as large single pictures of the answers in
// force at each frame's time: each file is the one the command writes for those
// answers alone, and the files are the same for one thread and for two.
TEST(Befehl, FlightFramesAreTheLargePicturesOfTheirAnswersForAnyThreadCount)
{
    const Verzeichnis v;
    QFile flug(v.Pfad(QStringLiteral("flug.txt")));
    ASSERT_TRUE(flug.open(QIODevice::WriteOnly));
    flug.write("# Anflug\n0 vx=-0.3\n0.1 vx=-0.6 Nachfuehren=j\n0.25 vx=-0.9 Kamera=n\n");
    flug.close();

    std::map<int, Dateien> laeufe;
    for (const int threads : {1, 2}) {
        const QString ziel = QStringLiteral("j%1").arg(threads);
        const Lauf lauf = Ausfuehren(v.Pfad(), {"--flight", "flug.txt", "--fps", "10", "--window", "300x240", "-o", ziel,
                                               "--animation", ziel + "/flug.gif", "-j", QString::number(threads), "-q"});
        ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
        laeufe[threads] = GifInhalte(v.Pfad(ziel));
    }
    EXPECT_EQ(Namen(laeufe[1]), (std::vector<std::string>{"Flug0000.gif", "Flug0001.gif", "Flug0002.gif",
                                                          "Flug0003.gif", "flug.gif"}));
    EXPECT_TRUE(laeufe[1] == laeufe[2]);

    // Frame 2 (0.2 s) has the answers of the second line, frame 3 (0.3 s) those of the third.
    const QStringList gross = {"--window", "300x240", "--set", "Einzelbild=j", "--set", "Gross=j", "-q"};
    const Dateien zweites =
        Befehlsdateien(gross + Setzen({{"vx", "-0.6"}, {"Nachfuehren", "j"}, {"Bildname", "Flug0002.gif"}}));
    EXPECT_EQ(zweites.at("Flug0002.gif"), laeufe[1].at("Flug0002.gif"));
    const Dateien drittes = Befehlsdateien(
        gross + Setzen({{"vx", "-0.9"}, {"Nachfuehren", "j"}, {"Kamera", "n"}, {"Bildname", "Flug0003.gif"}}));
    EXPECT_EQ(drittes.at("Flug0003.gif"), laeufe[1].at("Flug0003.gif"));

    const Gelesen animation = LiesAnimation(v.Pfad(QStringLiteral("j1/flug.gif")).toStdString());
    EXPECT_EQ(animation.Bilder.size(), 4u);
}

// A run reads each portrait file once: a flight that goes from the relativistic
// picture to the classical one and back shows each frame with its own portrait.
TEST(Befehl, FlightFramesSwitchingTheKindOfPictureKeepTheirOwnPortrait)
{
    const Verzeichnis v;
    QFile flug(v.Pfad(QStringLiteral("flug.txt")));
    ASSERT_TRUE(flug.open(QIODevice::WriteOnly));
    flug.write("0 Kamera=n vx=0 vy=0.6\n0.1 Relativ=n\n0.2 Relativ=j\n");
    flug.close();
    const Lauf lauf = Ausfuehren(v.Pfad(), {"--flight", "flug.txt", "--fps", "10", "--window", "300x240", "-q"});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
    const Dateien flugbilder = GifInhalte(v.Pfad());

    const QStringList gross = {"--window", "300x240", "--set", "Einzelbild=j", "--set", "Gross=j", "-q"};
    const std::pair<const char*, const char*> bilder[] = {
        {"Flug0000.gif", "j"}, {"Flug0001.gif", "n"}, {"Flug0002.gif", "j"}};
    for (const auto& [name, relativ] : bilder) {
        const Dateien befehl = Befehlsdateien(
            gross + Setzen({{"Kamera", "n"}, {"vx", "0"}, {"vy", "0.6"}, {"Relativ", relativ}, {"Bildname", name}}));
        EXPECT_EQ(befehl.at(name), flugbilder.at(name)) << name;
    }
}

TEST(Befehl, BadFlightsAreRefusedWithTheirLine)
{
    struct Fall {
        const char* Flug;
        const char* Meldung;
    };
    const Fall faelle[] = {
        {"0 vx=-0.3\nbald vx=-0.5\n", "flug.txt:2: a time in seconds expected"},
        {"1 vx=-0.3\n0.5 vx=-0.5\n", "flug.txt:2: the time 0.5 is before the line above"},
        {"0 vx=-1.5\n", "flug.txt:1: key \"vx\", value \"-1.5\""},
        {"0 vx\n", "flug.txt:1: KEY=VALUE expected"},
        {"0 Gross=n\n", "flug.txt:1: the flight sets Gross itself"},
        {"0 vx=-0.7\n0.1 vy=0.8\n", "flug.txt:2: vx, vy, vz"},
        {"# leer\n", "flug.txt: the flight has no key frame"},
        {"0 vx=-0.3\n5000 vx=-0.5\n", "the flight makes 125001 frames, more than 100000; --frames bounds them"},
    };
    for (const Fall& f : faelle) {
        const Verzeichnis v;
        QFile flug(v.Pfad(QStringLiteral("flug.txt")));
        ASSERT_TRUE(flug.open(QIODevice::WriteOnly));
        flug.write(f.Flug);
        flug.close();
        const Lauf lauf = Ausfuehren(v.Pfad(), {"--lang", "en", "--flight", "flug.txt", "-o", "aus"});
        EXPECT_EQ(lauf.Status, 1) << f.Flug;
        EXPECT_TRUE(lauf.Fehler.contains(QLatin1String(f.Meldung))) << lauf.Fehler.toStdString();
        EXPECT_TRUE(GifInhalte(v.Pfad(QStringLiteral("aus"))).empty()) << f.Flug;
    }
}

// --probe: one pixel's values, checked against the textbook formulas for light
// from a body moving with β = 0.9 along x: aberration
// cos θ′ = (cos θ − β)/(1 − β cos θ), D = 1/(γ(1 − β cos θ)), brightness D²,
// travel time = distance / c, and the body moving on by u·t meanwhile.
TEST(Befehl, ProbeOfAPixelGivesTheTextbookValues)
{
    const Verzeichnis v;
    const double beta = 0.9, gamma = 1 / std::sqrt(1 - beta * beta);
    const auto vektor = [](const QJsonValue& w) {
        const QJsonArray a = w.toArray();
        return std::array<double, 3>{a[0].toDouble(), a[1].toDouble(), a[2].toDouble()};
    };
    struct Fall {
        const char* Pixel;
        const char* Trifft;
        QStringList Mehr;
    };
    const Fall faelle[] = {
        {"350,227", "portrait, front", {}},
        {"350,400", "floor", {}},
        {"10,227", "portrait, back face", {"--set", "x=5"}},
    };
    for (const Fall& f : faelle) {
        const Lauf lauf = Ausfuehren(v.Pfad(), QStringList{"--lang", "en", "--probe", f.Pixel, "--json", "--set",
                                                           "Farbig=n", "--set", "Doppler=j"} + f.Mehr);
        ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(lauf.Ausgabe.toUtf8()).object();
        EXPECT_EQ(o["hits"].toString().toStdString(), f.Trifft) << f.Pixel;
        // The light travels along n = −from; the world moves with u = (β, 0, 0) relative to the camera.
        const double cosTheta = -vektor(o["from_camera"])[0], cosRuhe = -vektor(o["from_rest"])[0];
        EXPECT_NEAR(cosRuhe, (cosTheta - beta) / (1 - beta * cosTheta), 1e-12) << f.Pixel;
        const double d = 1 / (gamma * (1 - beta * cosTheta));
        EXPECT_NEAR(o["doppler_factor"].toDouble() / d, 1, 1e-12) << f.Pixel;
        EXPECT_NEAR(o["wavelength_ratio"].toDouble() * d, 1, 1e-12) << f.Pixel;
        EXPECT_NEAR(o["brightness_factor"].toDouble() / (d * d), 1, 1e-12) << f.Pixel;
        const auto ab = vektor(o["emission_point"]), jetzt = vektor(o["hit_point"]);
        const double weg = std::hypot(ab[0], ab[1], ab[2]);
        EXPECT_NEAR(o["light_path"].toDouble(), weg, 1e-9 * weg) << f.Pixel;
        EXPECT_NEAR(o["light_travel_time_ns"].toDouble(), weg / 0.299792458, 1e-9 * weg) << f.Pixel;
        EXPECT_NEAR(jetzt[0] - ab[0], beta * weg, 1e-9 * weg) << f.Pixel;
    }

    // The sky has no source; a pixel outside the picture is refused.
    const Lauf himmel = Ausfuehren(v.Pfad(), {"--lang", "en", "--probe", "350,3"});
    EXPECT_EQ(himmel.Status, 0);
    EXPECT_TRUE(himmel.Ausgabe.contains(QLatin1String("hits: nothing (sky)\n"))) << himmel.Ausgabe.toStdString();
    EXPECT_FALSE(himmel.Ausgabe.contains(QLatin1String("doppler_factor")));
    const Lauf draussen = Ausfuehren(v.Pfad(), {"--lang", "en", "--probe", "701,0"});
    EXPECT_EQ(draussen.Status, 1);
    EXPECT_TRUE(draussen.Fehler.contains(QStringLiteral("outside the picture of 701×")))
        << draussen.Fehler.toStdString();
    EXPECT_EQ(v.Inhalt().size(), 2) << "no file written";
}

// The numbers the prepared scenes' explanations name, against the textbook: light
// arriving square to a motion of 0.6 c has D = 1/γ = 0.8 (classically D = 1), and
// straight ahead of a camera approaching at 0.9 c the brightness factor is
// D² = (1 + β)/(1 − β) = 19.
TEST(Befehl, PreparedScenesShowWhatTheirExplanationsSay)
{
    const Verzeichnis v;
    struct Fall {
        const char* Szene;
        const char* Schluessel;
        double Wert;
    };
    const Fall faelle[] = {
        {"3-vorbeiflug-doppler.ini", "doppler_factor", std::sqrt(1 - 0.36)},
        {"4-vorbeiflug-klassisch.ini", "doppler_factor", 1.0},
        {"5-suchscheinwerfer.ini", "brightness_factor", 1.9 / 0.1},
    };
    for (const Fall& f : faelle) {
        // The centre column looks straight along −x, square to a sideways motion.
        const Lauf lauf = Ausfuehren(v.Pfad(), {"--lang", "en", "--probe", "350,227", "--json",
                                                QStringLiteral(LK_QUELLDATEN "/szenen/") + QLatin1String(f.Szene)});
        ASSERT_EQ(lauf.Status, 0) << lauf.Fehler.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(lauf.Ausgabe.toUtf8()).object();
        EXPECT_NEAR(o[QLatin1String(f.Schluessel)].toDouble(), f.Wert, 0.01 * f.Wert) << f.Szene;
    }
}

// The files each case below starts from: parameter files and flights a user keeps.
const std::map<QString, QByteArray> Eingabedateien = {
    {"mine.ini", "Einzelbild=n\nxMax=-50\n"},
    {"p.ini", "Gross=j\nBildname=p.ini\n"},
    {"ok.flug", "0 vx=-0.3\n0.1 vx=-0.5\n"},
    {"x.flug", "0 x=-70\n0.1 x=-60\n"},
    {"bad.flug", "0 vx=-0.3\n0.1 vx=-1.5\n"},
    {"lang.flug", "0 vx=-0.3\n1e308 vx=-0.5\n"},
};

// No output may be an input or a frame of the same run, in the batch command and
// in flights alike: refused before anything is written, the inputs unchanged,
// no directory made.
TEST(Befehl, OutputsThatAreInputsOrFramesOfTheRunAreRefused)
{
    const Fehlerfall faelle[] = {
        // --animation took the parameter file's name.
        {{"--animation", "mine.ini"}, 1, "mine.ini: exists and is no GIF file; --replace replaces it"},
        {{"--flight", "ok.flug", "--animation", "ok.flug"}, 1, "ok.flug: would overwrite ok.flug, which this run reads"},
        {{"p.ini"}, 1, "p.ini: would overwrite p.ini, which this run reads"},
        // Compared as files: a link, another spelling, a shipped portrait.
        {{"p.ini", "--set", "Bildname=zeiger.gif"}, 1, "zeiger.gif: would overwrite p.ini"},
        {{"mine.ini", "-o", "aus", "--animation", "./aus/../mine.ini"}, 1, "would overwrite mine.ini"},
        {{"--replace", "--animation", "vestrand.bmp"}, 1, "would overwrite vestrand.bmp"},
        // A flight's frame and the animation, checked as the batch command checks them.
        {{"--flight", "ok.flug", "-o", "fc", "--animation", "fc/Flug0001.gif"}, 1, "fc/Flug0001.gif: is also the file of frame 1"},
        {{"mine.ini", "-o", "aus/neu", "--animation", "aus/neu/WoRK0002.gif"}, 1, "is also the file of frame 2"},
        // --list checks what drawing checks.
        {{"--flight", "ok.flug", "--list", "--animation", "ok.flug"}, 1, "would overwrite ok.flug"},
        {{"--flight", "bad.flug", "--list"}, 1, "bad.flug:2: key \"vx\", value \"-1.5\""},
        {{"--set", "vx=0.8", "--set", "vy=0.8", "--flight", "x.flug", "--list"}, 1, "x.flug:1: vx, vy, vz"},
        // What a GIF and one run can hold.
        {{"--flight", "ok.flug", "--fps", "101", "--animation", "f.gif"}, 1, "--fps 101: a GIF animation shows each frame for whole hundredths"},
        {{"--flight", "lang.flug"}, 1, "the flight makes far more than 100000 frames; --frames bounds them"},
        {{"--flight", "lang.flug", "--frames", "0-2147483647"}, 1, "--frames 0-2147483647: more than 100000 frames in one run"},
        {{"-", "--flight", "-"}, 1, "--flight -: standard input is already the parameter file"},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.Argumente.join(' ').toStdString());
        const Verzeichnis v;
        for (const auto& [name, inhalt] : Eingabedateien) {
            QFile datei(v.Pfad(name));
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(inhalt);
        }
        ASSERT_TRUE(QFile::link("p.ini", v.Pfad("zeiger.gif")));
        const QStringList vorher = v.Inhalt();
        const Lauf lauf = Ausfuehren(v.Pfad(), f.Argumente + QStringList{"--lang", "en", "-q", "--window", "200x150"},
                                     {{}, "0 vx=-0.3\n", {}});
        EXPECT_EQ(lauf.Status, f.Status);
        EXPECT_TRUE(lauf.Fehler.contains(f.Meldung)) << lauf.Fehler.toStdString();
        EXPECT_EQ(v.Inhalt(), vorher);
        for (const auto& [name, inhalt] : Eingabedateien) {
            QFile datei(v.Pfad(name));
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            EXPECT_EQ(datei.readAll(), inhalt) << name.toStdString();
        }
    }
    // Said so, a file that is no GIF is replaced.
    const Verzeichnis v;
    QFile notiz(v.Pfad("notiz.txt"));
    ASSERT_TRUE(notiz.open(QIODevice::WriteOnly));
    notiz.write("keep?\n");
    notiz.close();
    EXPECT_EQ(Ausfuehren(v.Pfad(), {"--replace", "--animation", "notiz.txt", "-q"}).Status, 0);
    EXPECT_EQ(LiesAnimation(v.Pfad("notiz.txt").toStdString()).Kennung, "GIF89a");
}

// A named pipe nobody reads, as a frame or as the animation: SIGINT, SIGTERM and
// SIGHUP end the wait and the run by their signal; no temporary file stays, and
// the message names what was not written.
TEST(Befehl, SignalEndsAWaitForAPipesReader)
{
    struct Fall {
        int Signal;
        QStringList Argumente;
        const char* Pipe;
    };
    const Fall faelle[] = {
        {SIGINT, Animation + QStringList{"--animation", "film.gif"}, "WoRK0001.gif"},
        {SIGTERM, {"--flight", "ok.flug", "--window", "200x150", "--animation", "film.gif"}, "Flug0001.gif"},
        {SIGHUP, {"--flight", "ok.flug", "--window", "200x150", "--animation", "film.gif"}, "Flug0001.gif"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Signal);
        const Verzeichnis v;
        QFile flug(v.Pfad("ok.flug"));
        ASSERT_TRUE(flug.open(QIODevice::WriteOnly));
        flug.write(Eingabedateien.at("ok.flug"));
        flug.close();
        ASSERT_EQ(::mkfifo(QFile::encodeName(v.Pfad(QLatin1String(f.Pipe))).constData(), 0600), 0);
        QProcess prozess;
        prozess.setWorkingDirectory(v.Pfad());
        prozess.setReadChannel(QProcess::StandardError);
        prozess.start(QStringLiteral(LK_RENDER), f.Argumente + QStringList{"-j", "1", "--lang", "en"});
        // Frame 0 is written; frame 1 waits for the pipe's reader.
        while (!prozess.canReadLine())
            ASSERT_TRUE(prozess.waitForReadyRead(60000));
        ::kill(static_cast<pid_t>(prozess.processId()), f.Signal);
        if (!prozess.waitForFinished(60000)) {
            prozess.kill();
            prozess.waitForFinished();
            FAIL() << "the run waits on after the signal";
        }
        EXPECT_EQ(Shellstatus(prozess), 128 + f.Signal);
        const QString fehler = QString::fromUtf8(prozess.readAllStandardError());
        EXPECT_TRUE(fehler.contains("interrupted; finished frames stay; not written: ")) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QLatin1String(f.Pipe) + ", ")) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains("the animation film.gif")) << fehler.toStdString();
        EXPECT_TRUE(QDir(v.Pfad()).entryList({QStringLiteral(".lk~*")}, QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(QFile::exists(v.Pfad("film.gif")));
    }
}

} // namespace
} // namespace lk::test
