// The installed command as a shell calls it: --help and --version with no display
// at all, the language after the environment's locale, refused arguments.

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Aufruf {
    QStringList Argumente;
    std::vector<std::pair<QString, QString>> Umgebung;
    int Status;
    std::string Ausgabe;  // expected in standard output
    std::string Fehler;   // expected in standard error
};

struct Ergebnis {
    int Status;
    std::string Ausgabe;
    std::string Fehler;
};

// Runs the program with nothing but the given variables: no DISPLAY and no
// QT_QPA_PLATFORM, so anything that needs a window fails.
Ergebnis Starte(const Aufruf& aufruf)
{
    QProcessEnvironment umgebung;
    for (const auto& [name, wert] : aufruf.Umgebung)
        umgebung.insert(name, wert);
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(LK_PROGRAMM), aufruf.Argumente);
    EXPECT_TRUE(prozess.waitForFinished(30000));
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    return {prozess.exitCode(), prozess.readAllStandardOutput().toStdString(),
            prozess.readAllStandardError().toStdString()};
}

const QString De = QStringLiteral("de_DE.UTF-8");
const QString En = QStringLiteral("en_GB.UTF-8");
const QStringList Offscreen = {QStringLiteral("-platform"), QStringLiteral("offscreen")};

TEST(Befehlszeile, AntwortetOhneAnzeigeInDerSpracheDerUmgebung)
{
    const std::vector<Aufruf> faelle = {
        {{QStringLiteral("--version")}, {}, 0, "lorentzkamera " LK_VERSION "\n", ""},
        {{QStringLiteral("-v")}, {{QStringLiteral("LANG"), En}}, 0, "lorentzkamera " LK_VERSION "\n", ""},
        {{QStringLiteral("--help")}, {}, 0, "Aufruf: lorentzkamera [Optionen]", ""},
        {{QStringLiteral("-h")}, {{QStringLiteral("LANG"), En}}, 0, "Usage: lorentzkamera [options]", ""},
        {{QStringLiteral("--help")}, {{QStringLiteral("LANG"), QStringLiteral("C")}}, 0, "Aufruf:", ""},
        // LC_ALL before LC_MESSAGES before LANG.
        {{QStringLiteral("--help")}, {{QStringLiteral("LANG"), De}, {QStringLiteral("LC_ALL"), En}}, 0, "Usage:", ""},
        {{QStringLiteral("--help")}, {{QStringLiteral("LANG"), En}, {QStringLiteral("LC_MESSAGES"), De}}, 0,
         "Aufruf:", ""},
        {{QStringLiteral("--help")}, {{QStringLiteral("LC_MESSAGES"), En}, {QStringLiteral("LC_ALL"), De}}, 0,
         "Aufruf:", ""},
        // Qt's own options do not hide the answer.
        {Offscreen + QStringList{QStringLiteral("--version")}, {}, 0, "lorentzkamera " LK_VERSION "\n", ""},
    };
    for (const Aufruf& fall : faelle) {
        SCOPED_TRACE(fall.Argumente.join(QLatin1Char(' ')).toStdString());
        const Ergebnis ergebnis = Starte(fall);
        EXPECT_EQ(ergebnis.Status, fall.Status);
        EXPECT_EQ(ergebnis.Ausgabe.rfind(fall.Ausgabe, 0), 0u) << ergebnis.Ausgabe;
        EXPECT_EQ(ergebnis.Fehler, fall.Fehler);
    }
}

TEST(Befehlszeile, WeistFremdeArgumenteMitStatusEinsAb)
{
    const std::vector<Aufruf> faelle = {
        {Offscreen + QStringList{QStringLiteral("--gibtsnicht")}, {}, 1, "",
         "lorentzkamera: unbekannte Option: --gibtsnicht\nHilfe: lorentzkamera --help\n"},
        {Offscreen + QStringList{QStringLiteral("-x")}, {{QStringLiteral("LANG"), En}}, 1, "",
         "lorentzkamera: unknown option: -x\nHelp: lorentzkamera --help\n"},
        {Offscreen + QStringList{QStringLiteral("bild.ini")}, {{QStringLiteral("LANG"), En}}, 1, "",
         "lorentzkamera: unexpected argument: bild.ini\n"},
        // The explorer takes one scene file, no more.
        {Offscreen + QStringList{QStringLiteral("--explore"), QStringLiteral("a.ini"), QStringLiteral("b.ini")},
         {{QStringLiteral("LANG"), En}}, 1, "", "lorentzkamera: unexpected argument: b.ini\n"},
    };
    for (const Aufruf& fall : faelle) {
        SCOPED_TRACE(fall.Argumente.join(QLatin1Char(' ')).toStdString());
        const Ergebnis ergebnis = Starte(fall);
        EXPECT_EQ(ergebnis.Status, fall.Status);
        EXPECT_EQ(ergebnis.Ausgabe, fall.Ausgabe);
        // Qt may warn about the bare environment first; the message ends the output.
        EXPECT_NE(ergebnis.Fehler.find(fall.Fehler), std::string::npos) << ergebnis.Fehler;
    }
}

} // namespace
