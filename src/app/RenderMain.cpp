// lorentzkamera-render: the calculation without a window. Reads the start
// dialogue's answers from a parameter file and the command line, draws every
// frame on all cores and writes the files the window writes.

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <QSet>
#include <cerrno>
#include <functional>
#include <cstdio>
#include <cstring>
#include <new>
#include <system_error>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

#include "export/Unterbrechung.h"
#include "flow/Ausgabeschutz.h"
#include "flow/Erkundung.h"
#include "flow/Flug.h"
#include "flow/Parameterdatei.h"
#include "flow/Probenzeilen.h"
#include "flow/Rechenschritt.h"
#include "flow/Stapellauf.h"
#include "errors/Fehler.h"
#include "kernel/Sichtbar.h"
#include "kernel/Sprache.h"

namespace {

using namespace lk;

// Exit statuses; an interrupted run ends by its signal, as the shell expects
// (128 + its number: 129 for SIGHUP, 130 for SIGINT, 143 for SIGTERM).
enum Status { Erfolg = 0, FalscheParameter = 1, Dateifehler = 2 };

// A bad option: the message names it, its value and why.
class OptionFehler : public std::runtime_error {
public:
    explicit OptionFehler(const QString& meldung) : std::runtime_error(meldung.toStdString()) {}
};

// Carries the run's language and picks one of two literal texts per message. It is fixed once in
// main and passed to every function, so all messages of a run share one language.
struct Meldungssprache {
    Sprache Wahl = Sprache::Deutsch;
    // Callers chain .arg on the result, so both versions of a text must hold the same placeholders
    // in the same order.
    QString operator()(const char* deutsch, const char* englisch) const { return Text(Wahl, deutsch, englisch); }
};

// Every message, error or notice alike, goes through here with the program's name in front and is
// converted to the locale's encoding after Sichtbar.
void Fehlerausgabe(const QString& text)
{
    std::fprintf(stderr, "lorentzkamera-render: %s\n", Sichtbar(text).toLocal8Bit().constData());
}

// Bytes on standard output, refused as a file error when they cannot all be
// written (a full disk, a closed pipe): a truncated list must not look complete.
void Ausgeben(const QByteArray& bytes, const Meldungssprache& t)
{
    // Clearing errno first means a failure that sets no code is reported as EIO rather than with a
    // stale code from an earlier call.
    errno = 0;
    const std::size_t geschrieben = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    // The flush belongs to the check: bytes can sit in stdio's buffer after fwrite succeeds, and a
    // closed pipe or full disk may only show when they are pushed out. A short write skips the
    // flush.
    if (geschrieben != static_cast<std::size_t>(bytes.size()) || std::fflush(stdout) != 0)
        throw DateiFehler(t("Standardausgabe", "standard output").toStdString(),
                          std::strerror(errno != 0 ? errno : EIO));
}

// The language must be known before any message, the help text included: the
// locale's, unless --lang names one.
Meldungssprache SpracheAus(const QStringList& argumente)
{
    // Starts from the environment's language, and each later --lang overrides it: with "--lang en
    // --lang de" the last one wins and the run uses German.
    Meldungssprache s{SpracheAusUmgebung()};
    // Any value other than "en" gives German here. Ausfuehren refuses values other than de and en
    // later, but by then the message already uses this choice.
    const auto wahl = [](const QString& wert) { return wert == QLatin1String("en") ? Sprache::Englisch : Sprache::Deutsch; };
    // Index 0 is the program name. The scan runs before QCommandLineParser because the parser's
    // help and error texts already need the language.
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        // A trailing "--lang" without a value changes nothing here; the parser reports the missing
        // value.
        if (a == QLatin1String("--lang") && i + 1 < argumente.size())
            s.Wahl = wahl(argumente[i + 1]);
        else if (a.startsWith(QLatin1String("--lang=")))
            s.Wahl = wahl(a.mid(7));
    }
    return s;
}

// Holds every option the command accepts. Names and value names are fixed here, and the
// descriptions are set in the constructor in the run's language. Options with a fourth argument
// carry a default, which parser.value returns when the option is absent.
struct Optionen {
    QCommandLineOption Set{"set", "", "KEY=VALUE"};
    QCommandLineOption Standardwerte{"print-defaults", ""};
    // This default text is what FensterAus parses when --window is absent, so the size always
    // passes through the same check.
    QCommandLineOption Fenster{"window", "", "WxH", "800x578"};
    QCommandLineOption Ziel{"o", "", "DIR"};
    QCommandLineOption Threads{"j", "", "N"};
    QCommandLineOption Bereich{"frames", "", "A-B"};
    QCommandLineOption Liste{"list", ""};
    QCommandLineOption Leise{"q", ""};
    QCommandLineOption Lang{"lang", "", "de|en"};
    QCommandLineOption Animation{"animation", "", "FILE.gif"};
    // The default "100" is checked by Ganzzahl on every run, with or without --animation.
    QCommandLineOption Verzoegerung{"delay", "", "MS", "100"};
    QCommandLineOption Flugdatei{"flight", "", "FILE"};
    // Only FlugAusfuehren reads this value; without --flight it is ignored.
    QCommandLineOption Bildrate{"fps", "", "N", "25"};
    QCommandLineOption Probe{"probe", "", "COL,ROW"};
    QCommandLineOption Json{"json", ""};
    QCommandLineOption Ersetzen{"replace", ""};
    QCommandLineOption Unbeschriftet{"no-labels", ""};

    explicit Optionen(const Meldungssprache& t)
    {
        Set.setDescription(t("Setzt einen Schlüssel der Parameterdatei (wiederholbar).",
                             "Sets a key of the parameter file (repeatable)."));
        Standardwerte.setDescription(t("Schreibt eine vollständige Parameterdatei mit allen Vorgaben.",
                                       "Writes a complete parameter file with every default."));
        Fenster.setDescription(t("Größe der Zeichenfläche des Fensters (Vorgabe 800x578).",
                                 "Size of the window's drawing area (default 800x578)."));
        Ziel.setDescription(t("Verzeichnis für die Bilddateien (Vorgabe: das Arbeitsverzeichnis).",
                              "Directory for the picture files (default: the working directory)."));
        Threads.setDescription(t("So viele Bilder gleichzeitig (Vorgabe: Zahl der Kerne).",
                                 "So many frames at once (default: the number of cores)."));
        Bereich.setDescription(t("Nur die Bilder A bis B der Animation (ab 0 gezählt).",
                                 "Only frames A to B of the animation (counted from 0)."));
        Liste.setDescription(t("Listet Nummer, Ort des Portraits und Dateiname jedes Bildes, ohne zu rechnen.",
                               "Lists index, portrait position and file name of every frame without drawing."));
        Leise.setDescription(t("Kein Fortschritt auf der Standardfehlerausgabe.", "No progress on standard error."));
        Lang.setDescription(t("Sprache der Meldungen: de oder en (Vorgabe: nach LC_ALL, LC_MESSAGES, LANG).",
                              "Language of the messages: de or en (default: after LC_ALL, LC_MESSAGES, LANG)."));
        Animation.setDescription(t("Schreibt zusätzlich alle Bilder als eine endlos laufende GIF-Animation.",
                                   "Also writes all frames as one looping GIF animation."));
        Verzoegerung.setDescription(t("Anzeigedauer eines Animationsbildes in ms (Vorgabe 100, bei --flight 1000/fps).",
                                      "Display time of an animation frame in ms (default 100, with --flight 1000/fps)."));
        Flugdatei.setDescription(t("Rechnet einen aufgenommenen Flug Bild für Bild: große Einzelbilder Flug0000.gif, ...",
                                   "Renders a recorded flight frame by frame: large single pictures Flug0000.gif, ..."));
        Bildrate.setDescription(t("Bilder je Sekunde des Flugs (1 bis 1000, Vorgabe 25; mit --animation bis 100).",
                                  "Frames per second of the flight (1 to 1000, default 25; with --animation up to 100)."));
        Ersetzen.setDescription(t("Ersetzt auch eine vorhandene Datei, die kein GIF ist, durch die Animation.",
                                  "Replaces with the animation even an existing file that is no GIF."));
        Probe.setDescription(t("Schreibt die Strahlprobe eines Pixels des großen Einzelbilds (Spalte, Zeile ab 0 "
                               "von links oben), eine Zeile \"Schlüssel: Wert\" je Wert, ohne Dateien.",
                               "Prints the ray probe of one pixel of the large single picture (column, row from 0 "
                               "at the top left), one line \"key: value\" per value, writing no file."));
        Json.setDescription(t("Mit --probe: die Werte als JSON-Objekt.", "With --probe: the values as a JSON object."));
        Unbeschriftet.setDescription(t("Zeichnet weder Kopf noch Ortsangaben ins Bild: nur die Pixel der Szene, "
                                       "wie die Webseite ein Bild speichert.",
                                       "Draws neither the header nor the position labels into the picture: the "
                                       "scene's pixels alone, as the web page saves a picture."));
    }

    // Registers all options at once. An option left out here would be refused as unknown on the
    // command line.
    void Eintragen(QCommandLineParser& parser) const
    {
        parser.addOptions({Set, Standardwerte, Fenster, Ziel, Threads, Bereich, Liste, Leise, Lang, Animation,
                           Verzoegerung, Flugdatei, Bildrate, Ersetzen, Probe, Json, Unbeschriftet});
    }
};

// A whole number from min to max, or an error naming the option.
int Ganzzahl(const QString& option, const QString& text, int min, int max, const Meldungssprache& t)
{
    // toInt leaves ok false for non-numbers and for values beyond int, and both get the same
    // message as an out-of-range value. Ganzzahl("-j", "0", 1, 1024, t) throws "-j 0: a whole
    // number from 1 to 1024 expected".
    bool ok = false;
    const int wert = text.toInt(&ok);
    if (!ok || wert < min || wert > max)
        throw OptionFehler(QStringLiteral("%1 %2: %3").arg(option, text,
                                                           t("ganze Zahl von %1 bis %2 erwartet",
                                                             "a whole number from %1 to %2 expected")
                                                               .arg(min)
                                                               .arg(max)));
    return wert;
}

// Frame indices, inclusive at both ends. The default end Hoechstzahl is passed to lauf.Bilder when
// --frames is absent.
struct Bildbereich {
    int Von = 0;
    int Bis = Stapellauf::Hoechstzahl;
};

Bildbereich BereichAus(const QString& text, const Meldungssprache& t)
{
    // Accepts "A" or "A-B" of decimal digits only, with no sign or spaces. "7" becomes the range 7
    // to 7.
    static const QRegularExpression form(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
    const QRegularExpressionMatch m = form.match(text);
    const auto fehler = [&] {
        return OptionFehler("--frames " + text + ": " +
                            t("A-B mit ganzen Zahlen 0 ≤ A ≤ B erwartet", "A-B with whole numbers 0 ≤ A ≤ B expected"));
    };
    if (!m.hasMatch())
        throw fehler();
    // ok2 starts true because a single number has no second capture to convert.
    bool ok1 = false, ok2 = true;
    Bildbereich b;
    b.Von = m.captured(1).toInt(&ok1);
    b.Bis = m.captured(2).isEmpty() ? b.Von : m.captured(2).toInt(&ok2);
    // Digits that overflow int fail toInt, so "99999999999" gets the same message as a reversed
    // range such as "5-3".
    if (!ok1 || !ok2 || b.Von > b.Bis)
        throw fehler();
    return b;
}

QSize FensterAus(const QString& text, const Meldungssprache& t)
{
    // One to five digits per side keeps both numbers within int before the range check. Either 'x'
    // or 'X' separates them, so "1920X1080" is accepted.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch m = form.match(text);
    // Without a match the captures are empty and convert to 0, and the condition below refuses
    // that case together with the range.
    const int breite = m.captured(1).toInt();
    const int hoehe = m.captured(2).toInt();
    if (!m.hasMatch() || breite < 1 || hoehe < 1 || breite > 16384 || hoehe > 16384)
        throw OptionFehler("--window " + text + ": " +
                           t("BREITExHÖHE mit 1 bis 16384 Pixeln erwartet",
                             "WIDTHxHEIGHT with 1 to 16384 pixels expected"));
    return {breite, hoehe};
}

// COL,ROW: a pixel of the picture, counted from 0 at its top left.
QPoint PixelAus(const QString& text, const Meldungssprache& t)
{
    // Only the form is checked here: one to five digits, a comma, one to five digits. Whether the
    // pixel lies inside the picture is known only after the picture is computed in ProbeAusgeben.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5}),(\\d{1,5})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        throw OptionFehler("--probe " + text + ": " +
                           t("SPALTE,ZEILE mit ganzen Zahlen ab 0 erwartet", "COL,ROW with whole numbers from 0 expected"));
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// The ray probe of one pixel of the large single picture that the answers give
// for the drawing area, exactly as the explorer shows it, on standard output.
int ProbeAusgeben(const QString& text, bool json, const Antworten& antworten, QSize fenster, const Meldungssprache& t)
{
    // The pixel text is parsed before the costly computation, so a malformed --probe fails at
    // once.
    const QPoint pixel = PixelAus(text, t);
    // A pool local to this call, used by Rechnen for its work and destroyed on return.
    QThreadPool pool;
    Erkundung quelle;
    // The picture comes from the answers (parameter file plus --set) and the drawing area from
    // --window. No file is written on this path.
    const Erkundungsbild bild = quelle.Rechnen({AngabenAusAntworten(antworten, t.Wahl).Werte, fenster, t.Wahl}, pool);
    // An invalid picture carries its reason in Fehler. It is raised as a GleitkommaFehler, which
    // AusfuehrenUndMelden maps to exit status 1.
    if (!bild.Gueltig())
        throw GleitkommaFehler(bild.Fehler.toStdString());
    // Adding 0.5 on both axes samples the pixel's centre: pixel 3,2 is probed at 3.5,2.5.
    const std::optional<Strahlprobe> probe = Proben(bild, QPointF(pixel) + QPointF(0.5, 0.5));
    // An empty result means the point lies outside the picture. The message gives the valid
    // ranges; for 800×578 these are columns 0 to 799 and rows 0 to 577.
    if (!probe) {
        const QSize g = bild.Bildgroesse;
        throw OptionFehler("--probe " + text + ": " +
                           t("das Pixel liegt außerhalb des Bildes von %1×%2 Pixeln (Spalten 0 bis %3, Zeilen 0 bis %4)",
                             "the pixel lies outside the picture of %1×%2 pixels (columns 0 to %3, rows 0 to %4)")
                               .arg(g.width())
                               .arg(g.height())
                               .arg(g.width() - 1)
                               .arg(g.height() - 1));
    }
    const QList<Probenzeile> zeilen = Probenzeilen(*probe, pixel, t.Wahl);
    // Text and JSON are built from the same lines and written as UTF-8 whatever the locale.
    Ausgeben((json ? ProbeAlsJson(zeilen) : ProbeAlsText(zeilen)).toUtf8(), t);
    return Erfolg;
}

// The output directory, made when missing. What was made is removed again if
// it stays empty: a run refused after making it leaves nothing behind.
class Zielverzeichnis {
public:
    // An empty name stands for the working directory, which is neither made nor removed.
    explicit Zielverzeichnis(const QString& verzeichnis)
    {
        if (verzeichnis.isEmpty())
            return;
        // encodeName gives the bytes the file system uses for the name.
        const std::filesystem::path pfad(QFile::encodeName(verzeichnis).toStdString());
        std::error_code fehler;
        // Walks up from the full path and records each part that does not exist yet, deepest
        // first. For "a/b/c" with only "a" present, angelegt_ holds "a/b/c" and then "a/b".
        // Recording comes before creation, so the list holds only what this run makes.
        for (std::filesystem::path teil = pfad; !teil.empty() && !std::filesystem::exists(teil, fehler);
             teil = teil.parent_path())
            angelegt_.push_back(teil);
        // Makes every missing part. An existing file at the path is caught by the next check and
        // reported as not_a_directory.
        std::filesystem::create_directories(pfad, fehler);
        if (!fehler && !std::filesystem::is_directory(pfad, fehler))
            fehler = std::make_error_code(std::errc::not_a_directory);
        // Any error becomes a DateiFehler naming the directory as given, which AusfuehrenUndMelden
        // turns into exit status 2.
        if (fehler)
            throw DateiFehler(verzeichnis.toStdString(), fehler.message());
    }
    // rmdir removes only empty directories, and its result is ignored. A directory holding a
    // picture fails to go and stays, and each parent above it then stays too.
    ~Zielverzeichnis()
    {
        // Deepest first; a directory that holds a file stays.
        for (const std::filesystem::path& teil : angelegt_)
            ::rmdir(teil.c_str());
    }
    Zielverzeichnis(const Zielverzeichnis&) = delete;
    Zielverzeichnis& operator=(const Zielverzeichnis&) = delete;

private:
    // Directories not present before construction, deepest first.
    std::vector<std::filesystem::path> angelegt_;
};

// Frames done of all, frames per second and time left: a bar redrawn in place on
// a terminal, else one line per finished frame.
class Fortschritt {
public:
    // Whether standard error is a terminal is decided once, here. It chooses between the redrawn
    // bar and one line per frame.
    Fortschritt(int gesamt, bool leise, const Meldungssprache& t)
        : gesamt_(gesamt), leise_(leise), terminal_(isatty(STDERR_FILENO) == 1), t_(t)
    {
        uhr_.start();
    }

    // Called once per finished frame through the drawing callback. The name is recorded even with
    // -q, because NichtGeschrieben needs it after an interruption.
    void Bild(const Bildeintrag& bild)
    {
        ++fertig_;
        geschrieben_.insert(bild.Datei);
        if (leise_)
            return;
        if (!terminal_) {
            std::fprintf(stderr, "%d/%d %s\n", fertig_, gesamt_, Sichtbar(bild.Datei).toLocal8Bit().constData());
            return;
        }
        // Elapsed time counts as at least 1 ms, so the rate below never divides by zero.
        const double sekunden = static_cast<double>(std::max(uhr_.elapsed(), qint64(1))) / 1000.0;
        const double proSekunde = fertig_ / sekunden;
        // Time left is the frames remaining divided by the rate, rounded to whole seconds: 40 of
        // 100 frames in 20 s gives 2 frames/s and 30 s left.
        const int rest = static_cast<int>((gesamt_ - fertig_) / proSekunde + 0.5);
        constexpr int Breite = 30;
        // Integer share of the 30-character bar: 40 of 100 frames fills 12 characters and leaves
        // 18 dots.
        const int voll = Breite * fertig_ / gesamt_;
        const QString balken = QString(voll, u'#') + QString(Breite - voll, u'.');
        // The leading \r returns to the start of the line, so each call overwrites the previous
        // bar instead of adding a line.
        const QString zeile = t("\r[%1] %2/%3 Bilder  %4 Bilder/s  noch %5:%6 ",
                                "\r[%1] %2/%3 frames  %4 frames/s  %5:%6 left ")
                                  .arg(balken)
                                  .arg(fertig_)
                                  .arg(gesamt_)
                                  .arg(proSekunde, 0, 'f', 1)
                                  .arg(rest / 60)
                                  .arg(rest % 60, 2, 10, QChar(u'0'));
        // Flushed at once so the bar advances with each frame rather than when a buffer fills.
        std::fputs(zeile.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }

    // After a bar the cursor still sits on its line. One newline lets later messages start on a
    // fresh line; nothing is written when no bar was drawn.
    ~Fortschritt()
    {
        if (terminal_ && !leise_ && fertig_ > 0)
            std::fputs("\n", stderr);
    }

    // Tells whether a frame name was reported finished; NichtGeschrieben uses it after an
    // interruption.
    bool Geschrieben(const QString& datei) const { return geschrieben_.contains(datei); }

private:
    QSet<QString> geschrieben_;
    int gesamt_;
    int fertig_ = 0;
    bool leise_;
    bool terminal_;
    Meldungssprache t_;
    QElapsedTimer uhr_;

    QString t(const char* deutsch, const char* englisch) const { return t_(deutsch, englisch); }
};

// Formats with Ortsformat and trims surrounding whitespace, so the tab-separated columns of the
// list hold no blanks.
QString Ortstext(double wert)
{
    return ZahlAlsText(wert, Ortsformat).trimmed();
}

// One line per frame: index, the X, Y and Z of the portrait position, and the file name, separated
// by tabs. The whole list goes out in one Ausgeben call, so a failed write refuses all of it.
void Auflisten(const std::vector<Bildeintrag>& bilder, const Meldungssprache& t)
{
    QByteArray liste;
    for (const Bildeintrag& b : bilder)
        liste += QStringLiteral("%1\t%2\t%3\t%4\t")
                     .arg(b.Index)
                     .arg(Ortstext(b.Ort.X), Ortstext(b.Ort.Y), Ortstext(b.Ort.Z))
                     .toLocal8Bit() +
                 Sichtbar(b.Datei).toLocal8Bit() + '\n';
    Ausgeben(liste, t);
}

// A complete parameter file holding the dialogue's defaults in the chosen language, written as
// UTF-8.
void StandardwerteAusgeben(const Meldungssprache& t)
{
    Ausgeben(Standardparameterdatei(Dialogvorgaben(t.Wahl), t.Wahl).toUtf8(), t);
}

// With -o every picture goes into that directory: a picture name may name a
// file below it, never one above it or elsewhere.
void BildnameImZielPruefen(const Stapelauftrag& auftrag, const Meldungssprache& t)
{
    // Only the answer "Bildname" is checked, and only when -o is given. Without -o any name passes
    // here.
    const auto name = auftrag.Antworttexte.constFind(QStringLiteral("Bildname"));
    if (auftrag.Zielverzeichnis.isEmpty() || name == auftrag.Antworttexte.constEnd())
        return;
    // Refuses absolute names and any name with a ".." component: "sub/pic" passes, "../pic" and
    // "a/../b" fail. "a..b" passes, since only whole components are compared.
    const bool ausserhalb = QDir::isAbsolutePath(*name) || name->split(u'/').contains(QStringLiteral(".."));
    if (ausserhalb)
        throw OptionFehler(QStringLiteral("Bildname=%1: ").arg(*name) +
                           t("liegt nicht im Verzeichnis von -o", "lies outside the directory of -o"));
}

// What a run was to write and has not: up to three frame names and how many,
// and the animation file.
QString NichtGeschrieben(const QStringList& bilder, const Fortschritt& fortschritt, const QString& animation,
                         const Meldungssprache& t)
{
    // Frame names, in the given order, that Fortschritt never recorded as finished.
    QStringList fehlend;
    for (const QString& bild : bilder)
        if (!fortschritt.Geschrieben(bild))
            fehlend << bild;
    QStringList teile;
    // At most three names are shown: with five missing the text reads "a, b, c, … (5 frames)".
    if (!fehlend.isEmpty())
        teile << fehlend.mid(0, 3).join(QStringLiteral(", ")) +
                     (fehlend.size() > 3 ? t(", … (%1 Bilder)", ", … (%1 frames)").arg(fehlend.size()) : QString());
    // A requested animation is always listed as not written once the run is interrupted.
    if (!animation.isEmpty())
        teile << t("die Animation %1", "the animation %1").arg(animation);
    return teile.join(QStringLiteral(", "));
}

// Draws the frames named bilder with a progress display. SIGINT, SIGTERM and
// SIGHUP stop it after the frames being drawn (a wait for a pipe's reader ends
// too); the message then says what was not written, and the caller ends by the signal.
int Unterbrechbar(const QStringList& bilder, const QString& animation, bool leise, const Meldungssprache& t,
                  const std::function<void(Fortschritt&)>& zeichnen)
{
    // The handlers are installed before drawing starts, so a signal during the first frame is
    // already caught.
    UnterbrechungAbfangen();
    // The number of frame names is the bar's total, its 100 %.
    Fortschritt fortschritt(static_cast<int>(bilder.size()), leise, t);
    try {
        zeichnen(fortschritt);
    } catch (const DateiFehler&) {
        // A pipe's open or write ended by the signal.
        if (!Unterbrechung())
            throw;
    }
    if (!Unterbrechung())
        return Erfolg;
    const QString fehlend = NichtGeschrieben(bilder, fortschritt, animation, t);
    Fehlerausgabe(t("unterbrochen; fertige Bilder bleiben", "interrupted; finished frames stay") +
                  (fehlend.isEmpty() ? QString() : t("; nicht geschrieben: ", "; not written: ") + fehlend));
    // The status is 128 plus the signal's number, e.g. 130 after SIGINT. main then calls
    // UnterbrechungWeitergeben.
    return 128 + Unterbrechungssignal();
}

// The frame count of a flight is bounded: one run draws at most Hoechstzahl frames.
void FlugbereichPruefen(const QString& flugdatei, long long anzahl, bool bereichGegeben, long long von, long long bis,
                        const Meldungssprache& t)
{
    const QString grenze = QString::number(Stapellauf::Hoechstzahl);
    // Without --frames, a flight longer than Hoechstzahl is refused. A count at or beyond
    // FlugUnerreichbar is not printed as a number, only as "far more".
    if (anzahl > Stapellauf::Hoechstzahl && !bereichGegeben)
        throw OptionFehler("--flight " + flugdatei + ": " +
                           (anzahl < FlugUnerreichbar
                                ? t("der Flug ergibt %1 Bilder, mehr als %2; --frames begrenzt sie",
                                    "the flight makes %1 frames, more than %2; --frames bounds them")
                                      .arg(anzahl)
                                      .arg(grenze)
                                : t("der Flug ergibt weit mehr als %1 Bilder; --frames begrenzt sie",
                                    "the flight makes far more than %1 frames; --frames bounds them")
                                      .arg(grenze)));
    // Also applies with --frames: the span from von to bis, with bis already cut to the flight's
    // last frame by the caller, may hold at most Hoechstzahl frames.
    if (bis - von + 1 > Stapellauf::Hoechstzahl)
        throw OptionFehler(QStringLiteral("--frames %1-%2: ").arg(von).arg(bis) +
                           t("mehr als %1 Bilder in einem Lauf", "more than %1 frames in one run").arg(grenze));
}

// A GIF holds each frame's display time in hundredths of a second.
void BildrateFuerAnimationPruefen(int fps, const Meldungssprache& t)
{
    // 100 fps means one frame per hundredth of a second, the shortest time a GIF can hold. --fps
    // 120 would need 1000/120 = 8 ms, below one hundredth.
    constexpr int HoechsteGifrate = 100;
    if (fps <= HoechsteGifrate)
        return;
    throw OptionFehler(QStringLiteral("--fps %1: ").arg(fps) +
                       t("eine GIF-Animation zeigt jedes Bild ganze Hundertstelsekunden, also höchstens 100 Bilder "
                         "je Sekunde; weniger --fps oder --delay MS",
                         "a GIF animation shows each frame for whole hundredths of a second, so at most 100 frames "
                         "a second; fewer --fps or --delay MS"));
}

// The names of a flight's frames von to bis, in order.
std::vector<Bildeintrag> Flugbilder(long long von, long long bis)
{
    // One entry per frame number, with an empty position. von and bis never exceed int values from
    // --frames, so the cast keeps each number.
    std::vector<Bildeintrag> bilder;
    for (long long nummer = von; nummer <= bis; ++nummer)
        bilder.push_back({static_cast<int>(nummer), {}, Flugbildname(nummer)});
    return bilder;
}

// File names in frame order, used for the progress total and the message about unwritten frames.
QStringList Dateinamen(const std::vector<Bildeintrag>& bilder)
{
    QStringList namen;
    for (const Bildeintrag& b : bilder)
        namen << b.Datei;
    return namen;
}

// A recorded flight: every frame a large single picture of the answers in force
// at its time, the frames shared out among the threads.
int FlugAusfuehren(const QCommandLineParser& parser, const Optionen& o, const Stapelauftrag& stapel, int threads,
                   const QStringList& parameterdateien, const Meldungssprache& t)
{
    // The flight takes the batch job's answers and settings. Only the frame rate, the delay and
    // the path are its own.
    Flugauftrag auftrag;
    auftrag.Basis = stapel.Antworttexte;
    auftrag.Sprachwahl = stapel.Sprachwahl;
    auftrag.Breite = stapel.Breite;
    auftrag.Hoehe = stapel.Hoehe;
    auftrag.Zielverzeichnis = stapel.Zielverzeichnis;
    auftrag.Animationsdatei = stapel.Animationsdatei;
    auftrag.Beschriftet = stapel.Beschriftet;
    // --fps is always parsed here, default 25, within 1 to 1000.
    auftrag.BilderJeSekunde = Ganzzahl("--fps", parser.value(o.Bildrate), 1, 1000, t);
    // The GIF limit applies only when the delay is derived from --fps. With an explicit --delay,
    // any rate up to 1000 is accepted.
    if (!auftrag.Animationsdatei.isEmpty() && !parser.isSet(o.Verzoegerung))
        BildrateFuerAnimationPruefen(auftrag.BilderJeSekunde, t);
    // The derived delay rounds down: 25 fps gives 40 ms, 30 fps gives 33 ms.
    auftrag.Verzoegerung = parser.isSet(o.Verzoegerung) ? stapel.Verzoegerung : 1000 / auftrag.BilderJeSekunde;
    // Keys the flight sets for each frame may come neither from the parameter file nor from --set.
    for (const QString& schluessel : auftrag.Basis.keys())
        if (FlugSetztSelbst(schluessel))
            throw OptionFehler(schluessel + ": " + t("setzt der Flug selbst", "is set by the flight itself"));
    const QString flugdatei = parser.value(o.Flugdatei);
    // The file is read only after the option checks, so a bad option is reported before any file
    // is opened.
    auftrag.Weg = LiesFlug(flugdatei, t.Wahl);

    const long long anzahl = Flugbildzahl(auftrag.Weg, auftrag.BilderJeSekunde);
    const Bildbereich bereich = parser.isSet(o.Bereich) ? BereichAus(parser.value(o.Bereich), t) : Bildbereich{};
    const long long von = bereich.Von;
    // The end is cut to the flight's last frame: a flight of 50 frames with --frames 40-99 draws
    // 40 to 49. If von lies beyond the end, von > bis and nothing is drawn.
    const long long bis = std::min<long long>(bereich.Bis, anzahl - 1);
    // The count is checked before the names are built, so an overlong flight never fills a vector
    // with names.
    FlugbereichPruefen(flugdatei, anzahl, parser.isSet(o.Bereich), von, bis, t);
    // The parameter file and the flight file are passed to AusgabenPruefen together with the
    // frames, the target directory and the animation.
    const Ausgaben ausgaben{Flugbilder(von, bis), auftrag.Zielverzeichnis, auftrag.Animationsdatei,
                            parameterdateien + QStringList{flugdatei},
                            parser.isSet(o.Ersetzen) ? FremdeDateiErsetzen::Ja : FremdeDateiErsetzen::Nein};
    // Checked before --list as well, so a listing is refused exactly where a run would be.
    AusgabenPruefen(ausgaben, t.Wahl);
    if (parser.isSet(o.Liste)) {
        // A long flight takes a while to check: a signal ends the check.
        UnterbrechungAbfangen();
        // The check gets the interruption flag and can stop early. A signal then ends the listing
        // with 128 plus its number and no output.
        FlugPruefen(auftrag, von, bis, &Unterbrechung());
        if (Unterbrechung())
            return 128 + Unterbrechungssignal();
        QByteArray liste;
        // Only index and name are listed, since a flight's frame entries carry no position.
        for (const Bildeintrag& b : ausgaben.Bilder)
            liste += QStringLiteral("%1\t%2\n").arg(b.Index).arg(b.Datei).toLocal8Bit();
        Ausgeben(liste, t);
        return Erfolg;
    }
    // This happens when --frames starts after the flight's last frame. It is not an error: exit 0,
    // with a note unless -q is given.
    if (von > bis) {
        if (!parser.isSet(o.Leise))
            Fehlerausgabe(t("keine Bilder im Bereich %1", "no frames in the range %1").arg(parser.value(o.Bereich)));
        return Erfolg;
    }
    // Made only now, after every check and the --list branch, so a refused or listing run makes no
    // directory. It lives until return and then removes what it made if that is still empty.
    const Zielverzeichnis ziel(auftrag.Zielverzeichnis);
    return Unterbrechbar(Dateinamen(ausgaben.Bilder), auftrag.Animationsdatei, parser.isSet(o.Leise), t,
                         [&](Fortschritt& fortschritt) {
                             // Draws frames von to bis on the given number of threads. Each
                             // finished frame is reported with its number and file name.
                             FlugZeichnen(
                                 auftrag, von, bis, threads,
                                 [&](long long nummer, const QString& datei) {
                                     fortschritt.Bild({static_cast<int>(nummer), {}, datei});
                                 },
                                 &Unterbrechung());
                         });
}

int Ausfuehren(const QStringList& argumente, const Meldungssprache& t)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        t("Rechnet Bilder der Lorentzkamera ohne Fenster.", "Renders Lorentzkamera pictures without a window."));
    // Kept so that isSet can test for --help after parsing.
    const QCommandLineOption hilfe = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("PARAMS.ini"), t("Parameterdatei (INI)", "parameter file (INI)"),
                                 QStringLiteral("[PARAMS.ini]"));
    const Optionen o(t);
    o.Eintragen(parser);

    // Unknown options are named with one dash for a single letter and two otherwise ("-x",
    // "--foo"). Other failures, such as a missing value, use the parser's own text.
    if (!parser.parse(argumente)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty())
            throw OptionFehler(t("unbekannte Option ", "unknown option ") +
                               (unbekannt.front().size() == 1 ? "-" : "--") + unbekannt.front());
        throw OptionFehler(parser.errorText());
    }
    // Help and version are handled before --lang's value is checked, so "--help --lang fr" still
    // prints help, in German, since SpracheAus maps unknown values to German.
    if (parser.isSet(hilfe)) {
        Ausgeben(parser.helpText().toLocal8Bit(), t);
        return Erfolg;
    }
    if (parser.isSet(version)) {
        Ausgeben("lorentzkamera-render " + QCoreApplication::applicationVersion().toLocal8Bit() + '\n', t);
        return Erfolg;
    }
    const QString lang = parser.value(o.Lang);
    if (parser.isSet(o.Lang) && lang != QLatin1String("de") && lang != QLatin1String("en"))
        throw OptionFehler("--lang " + lang + ": " + t("de oder en erwartet", "de or en expected"));
    // --print-defaults needs no parameter file; every later option is ignored.
    if (parser.isSet(o.Standardwerte)) {
        StandardwerteAusgeben(t);
        return Erfolg;
    }

    const QStringList dateien = parser.positionalArguments();
    // Only one parameter file may be given; the second one is named in the refusal.
    if (dateien.size() > 1)
        throw OptionFehler(dateien[1] + ": " + t("nur eine Parameterdatei", "only one parameter file"));
    // Standard input can be read once.
    if (dateien.contains(QStringLiteral("-")) && parser.value(o.Flugdatei) == QLatin1String("-"))
        throw OptionFehler("--flight -: " +
                           t("die Standardeingabe ist schon die Parameterdatei",
                             "standard input is already the parameter file"));
    Stapelauftrag auftrag;
    auftrag.Sprachwahl = t.Wahl;
    // The window size is parsed for every mode, since the probe, the flight and the batch all use
    // it.
    const QSize fenster = FensterAus(parser.value(o.Fenster), t);
    auftrag.Breite = fenster.width();
    auftrag.Hoehe = fenster.height();
    // Without -j, Qt's ideal thread count is used, and at least 1 even if it reports 0 or less.
    const int threads = parser.isSet(o.Threads) ? Ganzzahl("-j", parser.value(o.Threads), 1, 1024, t)
                                                 : std::max(QThread::idealThreadCount(), 1);
    // Parsed before any file is read, so a malformed --frames is a parameter error (status 1). The
    // flight path parses it again for itself.
    const Bildbereich bereich = parser.isSet(o.Bereich) ? BereichAus(parser.value(o.Bereich), t) : Bildbereich{};
    // Checked on every run, even without --animation, against gif::GroessteVerzoegerung.
    auftrag.Verzoegerung = Ganzzahl("--delay", parser.value(o.Verzoegerung), 0, gif::GroessteVerzoegerung, t);
    auftrag.Animationsdatei = parser.value(o.Animation);
    auftrag.Beschriftet = !parser.isSet(o.Unbeschriftet);

    // Parameters first (exit status 1), files after (2).
    if (!dateien.isEmpty())
        auftrag.Antworttexte = LiesParameterdatei(dateien.front(), t.Wahl);
    // Each --set is applied in command-line order after the parameter file is read.
    for (const QString& zuweisung : parser.values(o.Set))
        SetzeAntwort(auftrag.Antworttexte, zuweisung, t.Wahl);
    auftrag.Zielverzeichnis = parser.value(o.Ziel);
    // --json without --probe is refused before anything is computed.
    if (parser.isSet(o.Json) && !parser.isSet(o.Probe))
        throw OptionFehler(t("--json gilt nur mit --probe", "--json goes with --probe only"));
    // The probe is handled before the flight and the batch: with --probe, options such as
    // --flight, -o and --animation are not used.
    if (parser.isSet(o.Probe))
        return ProbeAusgeben(parser.value(o.Probe), parser.isSet(o.Json), auftrag.Antworttexte, fenster, t);
    // The flight path skips BildnameImZielPruefen and handles the rest of the run itself.
    if (parser.isSet(o.Flugdatei))
        return FlugAusfuehren(parser, o, auftrag, threads, dateien, t);
    BildnameImZielPruefen(auftrag, t);

    // Made first, so that a picture name in it can be tried before the calculation.
    const std::optional<Zielverzeichnis> ziel =
        parser.isSet(o.Liste) ? std::nullopt : std::make_optional<Zielverzeichnis>(auftrag.Zielverzeichnis);
    Stapellauf lauf(auftrag);
    // Frames are requested up to bereich.Bis, then the first Von entries are erased. With a list
    // starting at frame 0, --frames 5-9 leaves frames 5 to 9.
    std::vector<Bildeintrag> bilder = lauf.Bilder(bereich.Bis);
    // The min keeps the erase inside the list when Von lies beyond the last frame; the list is
    // then empty.
    bilder.erase(bilder.begin(), bilder.begin() + std::min<std::size_t>(bereich.Von, bilder.size()));
    AusgabenPruefen({bilder, auftrag.Zielverzeichnis, auftrag.Animationsdatei, dateien,
                     parser.isSet(o.Ersetzen) ? FremdeDateiErsetzen::Ja : FremdeDateiErsetzen::Nein},
                    t.Wahl);
    if (parser.isSet(o.Liste)) {
        Auflisten(bilder, t);
        return Erfolg;
    }
    // The cut left no frames, e.g. --frames beyond the animation's end: exit 0, with a note unless
    // -q is given.
    if (bilder.empty()) {
        if (!parser.isSet(o.Leise))
            Fehlerausgabe(t("keine Bilder im Bereich %1", "no frames in the range %1").arg(parser.value(o.Bereich)));
        return Erfolg;
    }

    return Unterbrechbar(Dateinamen(bilder), auftrag.Animationsdatei, parser.isSet(o.Leise), t,
                         [&](Fortschritt& fortschritt) {
                             // lauf draws the remaining frames on the given number of threads and
                             // reports each finished one. The Bildlauf argument is not used here.
                             lauf.Zeichnen(
                                 bilder, threads,
                                 [&](const Bildeintrag& bild, const Bildlauf&) { fortschritt.Bild(bild); },
                                 &Unterbrechung());
                         });
}

// Qt's notes about a missing runtime directory and the like are no concern of a
// user who asked for pictures; only its critical messages are passed on.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    // Debug, info and warning messages are dropped. Critical and fatal ones print with the
    // program's name, without Sichtbar.
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::fprintf(stderr, "lorentzkamera-render: %s\n", text.toLocal8Bit().constData());
}

// The file writer knows no language: its own reasons are given in the user's
// here; the system's reasons stay as the system gives them.
QString Grundtext(const std::string& grund, const Meldungssprache& t)
{
    // Only these two exact English reasons are translated; any other text passes through
    // unchanged.
    if (grund == "not a regular file")
        return t("keine gewöhnliche Datei", "not a regular file");
    if (grund == "no file name given")
        return t("kein Dateiname angegeben", "no file name given");
    return QString::fromStdString(grund);
}

// Runs the command; each refusal becomes its message and exit status.
int AusfuehrenUndMelden(const QStringList& argumente, const Meldungssprache& t)
{
    // Option, parameter and floating-point errors end with status 1; file, memory and system
    // errors end with 2. An interrupted run's status comes straight from Ausfuehren.
    try {
        return Ausfuehren(argumente, t);
    } catch (const OptionFehler& f) {
        Fehlerausgabe(QString::fromStdString(f.what()));
        return FalscheParameter;
    } catch (const ParameterFehler& f) {
        Fehlerausgabe(QString::fromStdString(f.what()));
        return FalscheParameter;
    } catch (const GleitkommaFehler& f) {
        Fehlerausgabe(QString::fromStdString(f.what()));
        return FalscheParameter;
    } catch (const DateiFehler& f) {
        // A file error prints the file's name followed by the reason in the user's language where
        // Grundtext knows one.
        Fehlerausgabe(QString::fromStdString(f.Datei()) + ": " + Grundtext(f.Grund(), t));
        return Dateifehler;
    } catch (const std::bad_alloc&) {
        Fehlerausgabe(t("nicht genug Speicher; fertige Bilder bleiben (weniger mit -j oder eine kleinere --window)",
                        "not enough memory; finished frames stay (try fewer with -j or a smaller --window)"));
        return Dateifehler;
    } catch (const std::system_error& f) {
        Fehlerausgabe(QString::fromLocal8Bit(f.what()));
        return Dateifehler;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // No display is needed, on a server or over ssh: surfaces and fonts work offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The handler is installed before QGuiApplication is built, so messages from its start-up are
    // already filtered.
    qInstallMessageHandler(QtMeldung);
    // The platform variable is set before this object is built, because the platform is chosen
    // when it starts.
    QGuiApplication anwendung(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lorentzkamera-render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LK_VERSION));
    const QStringList argumente = QCoreApplication::arguments();
    // The language is taken from the raw arguments before any parsing, so even the help text and
    // parse errors use it.
    const Meldungssprache t = SpracheAus(argumente);
    // Qt's own texts of the help ("Usage:", "Options:") in the same language.
    const auto qtTexte = QtTexte(t.Wahl);
    // By the time this returns, every object of the run is gone, the target directory's cleanup
    // included, before a caught signal is acted on below.
    const int status = AusfuehrenUndMelden(argumente, t);
    if (Unterbrechung())
        UnterbrechungWeitergeben();
    return status;
} 
