/*
 * Reads the program's own command-line options, with every function parsing the argument list
 * afresh through its own parser. The three options are shared constants, so Lies, which registers
 * them, and the isSet checks always refer to the same objects. HilfeOderVersion prints help or
 * version text and gives an exit status. FremdeArgumente writes a refusal to standard error, while
 * ErkundenAufruf hands back the scene file named after --explore. Messages are in German or
 * English, chosen by SpracheAusUmgebung each time they are built.
 */
#include "Befehlszeile.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

#include "kernel/Sprache.h"

namespace lk {
namespace {

// File-scope options, added to each parser by Lies and then queried with isSet in the functions
// below. Only the short names "h" and "v" have a one-dash form.
const QCommandLineOption Hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption Version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
// Has a long name only. The scene file after it is read as a positional argument, not as an option
// value.
const QCommandLineOption Erkunden(QStringList{QStringLiteral("explore")});

// Long options only with two dashes, so "-platform" is not read as -p -l -a ...
void Lies(QCommandLineParser& leser, const QStringList& argumente)
{
    leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    leser.addOption(Hilfe);
    leser.addOption(Version);
    leser.addOption(Erkunden);
    // Uses parse() rather than process(), so an unknown option never ends the program here. It
    // stays in unknownOptionNames for FremdeArgumente to report. No help option of Qt's own is
    // added, so Qt never prints help itself.
    leser.parse(argumente);
}

QString Hilfetext(Sprache sprache)
{
    // Text picks the German or English string for the language, and %1 in the chosen string
    // becomes the data directory fixed at build time.
    return Text(sprache,
                "Aufruf: lorentzkamera [Optionen]\n"
                "        lorentzkamera --explore [SZENE.ini]\n"
                "\n"
                "Zeigt, was eine Lochkamera von einem Portrait auf einem karierten Boden sieht,\n"
                "wenn sich Kamera oder Portrait fast mit Lichtgeschwindigkeit bewegen.\n"
                "Das Programm öffnet ein Fenster; \"Aktion\" > \"Start\" fragt die Parameter ab.\n"
                "Bilder schreibt es als GIF-Dateien ins Arbeitsverzeichnis.\n"
                "\n"
                "Optionen:\n"
                "  --explore      stattdessen das Erkunden-Fenster öffnen: das große Bild\n"
                "                 folgt den Parametern live; SZENE.ini im Format von\n"
                "                 lorentzkamera-render (Sprache nach LANG)\n"
                "  -h, --help     diese Hilfe zeigen und beenden\n"
                "  -v, --version  die Version zeigen und beenden\n"
                "Qts eigene Optionen (etwa -platform offscreen) gelten ebenfalls.\n"
                "\n"
                "Portraits und Texte werden im Arbeitsverzeichnis, neben dem Programm\n"
                "(../share/lorentzkamera) und in %1 gesucht.\n"
                "Die Sprache dieser Hilfe folgt LC_ALL, LC_MESSAGES und LANG.\n"
                "Mehr in lorentzkamera(1).\n",
                "Usage: lorentzkamera [options]\n"
                "       lorentzkamera --explore [SCENE.ini]\n"
                "\n"
                "Shows what a pinhole camera sees of a portrait on a chequered floor when the\n"
                "camera or the portrait moves at nearly the speed of light.\n"
                "The program opens a window; \"Aktion\" > \"Start\" asks for the parameters.\n"
                "It writes its pictures as GIF files into the working directory.\n"
                "\n"
                "Options:\n"
                "  --explore      open the Explore window instead: the large picture\n"
                "                 follows the parameters live; SCENE.ini in the format of\n"
                "                 lorentzkamera-render (language after LANG)\n"
                "  -h, --help     show this help and exit\n"
                "  -v, --version  show the version and exit\n"
                "Qt's own options (such as -platform offscreen) apply as well.\n"
                "\n"
                "Portraits and texts are looked up in the working directory, beside the\n"
                "program (../share/lorentzkamera) and in %1.\n"
                "The language of this help follows LC_ALL, LC_MESSAGES and LANG.\n"
                "More in lorentzkamera(1).\n")
        .arg(QStringLiteral(LK_DATENVERZEICHNIS));
}

void Ausgeben(FILE* strom, const QString& text)
{
    // The temporary stream writes the text and flushes when it is destroyed at the end of this
    // statement.
    QTextStream(strom) << text;
}

} // namespace

std::optional<int> HilfeOderVersion(const QStringList& argumente)
{
    QCommandLineParser leser;
    Lies(leser, argumente);
    // Help is checked first, so "-h -v" prints only the help and returns 0.
    if (leser.isSet(Hilfe)) {
        Ausgeben(stdout, Hilfetext(SpracheAusUmgebung()));
        return 0;
    }
    if (leser.isSet(Version)) {
        Ausgeben(stdout, QStringLiteral("lorentzkamera " LK_VERSION "\n"));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> FremdeArgumente(const QStringList& argumente)
{
    QCommandLineParser leser;
    Lies(leser, argumente);
    const Sprache sprache = SpracheAusUmgebung();
    QString meldung;
    if (!leser.unknownOptionNames().isEmpty()) {
        // Only the first unknown option is named. A one-letter name is shown with one dash and a
        // longer one with two, so "x" becomes "-x" and "foo" becomes "--foo".
        const QString name = leser.unknownOptionNames().first();
        meldung = Text(sprache, "unbekannte Option: %1", "unknown option: %1")
                      .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    else if (leser.positionalArguments().size() > (leser.isSet(Erkunden) ? 1 : 0))
        meldung = Text(sprache, "unerwartetes Argument: %1", "unexpected argument: %1")
                      .arg(leser.positionalArguments().last());
    else
        return std::nullopt;
    // The message and the hint to --help are written in one call, both in the same language.
    Ausgeben(stderr, QStringLiteral("lorentzkamera: ") + meldung + QLatin1Char('\n') +
                         Text(sprache, "Hilfe: lorentzkamera --help\n", "Help: lorentzkamera --help\n"));
    return 1;
}

std::optional<QString> ErkundenAufruf(const QStringList& argumente)
{
    QCommandLineParser leser;
    Lies(leser, argumente);
    if (!leser.isSet(Erkunden))
        return std::nullopt;
    // value(0) gives an empty string when no scene file follows --explore. That empty string is
    // how "no file" is signalled.
    return leser.positionalArguments().value(0);
}

} // namespace lk
