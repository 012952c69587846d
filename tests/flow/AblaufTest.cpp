// The step procedure: the language choice, one row per tick, the frame's start
// and end, the continue-or-stop rule, ESC, "Start" during a calculation, and the
// stop after an error.

#include <string>

#include "Ablaufumgebung.h"
#include "flow/Bildberechnung.h"
#include "flow/Bildrahmen.h"
#include "flow/Startdialog.h"

namespace lk::test {
namespace {

using Rechenschritt = Ablauf;

const QString Sprachfrage = QStringLiteral("deutsch (1)  /  english (2) ? ");

// The rectangle a label covers, with a margin, in picture coordinates.
QRect Beschriftungsflaeche(const Programm& p)
{
    QRect r;
    const QFont& schrift = p.Kern.Zeichenflaeche->Schrift;
    for (const Beschriftung& b : Beschriftungen(p.Szenerie, p.Kern.Text, p.Ablauf)) {
        const int breite = Textbreite(schrift, b.Text);
        const int hoehe = Texthoehe(schrift, b.Text);
        r |= QRect(b.X - 2, b.Y - hoehe - 2, breite + 4, hoehe + 4);
    }
    return r.translated(-p.Szenerie.Bild.Links, -p.Szenerie.Bild.Oben);
}

// Nested ticks arrive while the prompt and the viewer are open; neither asks again.
TEST_F(Rechenschritt, LanguageIsAskedUntilOneOrTwoAndEnglishPresetsTheYesAnswers)
{
    p.Lauf.Sprache.reset();
    fenster.Skript = {Tippe(Sprachfrage, "3"), Tippe(Sprachfrage, "zwei"), Tippe(Sprachfrage, "2")};
    int verschachtelt = 0;
    fenster.WaehrendDerFrage = [&] {
        ++verschachtelt;
        Ticken();
        Ticken();
    };
    fenster.WaehrendDesTextes = [&] { Ticken(); };

    Ticken();

    ASSERT_EQ(fenster.Fragen.size(), 3u);
    EXPECT_EQ(fenster.Fragen[0].Vorgabe, "1");
    EXPECT_EQ(fenster.Fragen[1].Vorgabe, "3");
    EXPECT_EQ(fenster.Fragen[2].Vorgabe, "zwei");
    EXPECT_EQ(verschachtelt, 3);
    EXPECT_EQ(p.Lauf.Sprache, Sprache::Englisch);
    const Parametersatz& par = p.Parameter;
    for (const QChar a : {par.AntwortKamera, par.AntwortRelativ, par.AntwortFarbig, par.AntwortEinzelbild})
        EXPECT_EQ(a, QChar('y'));
    EXPECT_EQ(par.AntwortGross, QChar('n'));
    EXPECT_EQ(par.AntwortDoppler, QChar('n'));
    EXPECT_EQ(p.Ablauf.Textdatei, "eOstrelin.txt");
    ASSERT_EQ(fenster.Textdateien.size(), 1u);
    EXPECT_EQ(fenster.Textdateien[0], std::make_pair(QStringLiteral("eOstrelin.txt"), 12));

    // Idle from now on.
    Ticken();
    EXPECT_EQ(fenster.Fragen.size(), 3u);
    EXPECT_EQ(fenster.Textdateien.size(), 1u);
    EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
}

TEST_F(Rechenschritt, GermanKeepsTheDefaultAnswersAndShowsTheGermanText)
{
    p.Lauf.Sprache.reset();
    fenster.Skript = {Enter(Sprachfrage)};
    Ticken();

    EXPECT_EQ(p.Lauf.Sprache, Sprache::Deutsch);
    EXPECT_EQ(p.Parameter.AntwortKamera, QChar('j'));
    ASSERT_EQ(fenster.Textdateien.size(), 1u);
    EXPECT_EQ(fenster.Textdateien[0], std::make_pair(QStringLiteral("Ostrelin.txt"), 12));
}

TEST_F(Rechenschritt, SinglePictureStopsAfterItsLastRowWithThePositionAdvanced)
{
    Starten();
    EXPECT_EQ(BisZumEnde(), Bildhoehe());

    EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
    EXPECT_TRUE(p.Lauf.Panel2Text.isEmpty());
    EXPECT_TRUE(p.Lauf.Panel3Text.isEmpty());
    EXPECT_EQ(p.Lauf.Phasentext, QStringLiteral(" Berechnung des Bildes "));
    EXPECT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Oben);
    // The camera moves: the contracted position advanced by the contracted step,
    // and the shown position is the entered one plus the entered step; what was
    // entered and the scene stay as they were.
    const double gamma = p.Szenerie.Gamma.X;
    EXPECT_NEAR(p.Treiber.Ort.Portraitort.X, -60.0 / gamma, 1e-9);
    EXPECT_EQ(p.Treiber.Ort.Anzeigeort.X, -60.0);
    EXPECT_EQ(p.Parameter.Werte.Portraitort.X, -70.0);
    EXPECT_NEAR(p.Szenerie.Portraitort.X, -70.0 / gamma, 1e-9);
    EXPECT_EQ(p.Treiber.Bildnummer, 1);
    EXPECT_EQ(p.Treiber.Bildname, "WoRK0000.gif");

    Ticken();
    EXPECT_TRUE(fenster.Skript.empty());
    EXPECT_EQ(fenster.Fragen.size(), 15u);
}

// Both limits are inclusive: a frame whose shown position lands on a limit is drawn.
TEST_F(Rechenschritt, AnimationGoesOnWhileThePositionIsWithinItsLimits)
{
    struct Fall {
        const char* xMax;
        const char* yMin;
        const char* deltay;
        int bilder;
    };
    const Fall faelle[] = {
        {"-50", "0", "0", 3},
        {"-50.5", "0", "0", 2},
        {"-200", "0", "0", 1},
        {"1000", "-10", "-5", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.xMax + std::string(" ") + f.yMin);
        for (const QString& name : Gifdateien())
            QFile::remove(name);
        Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "n"), Enter(), Enter(), Enter(), Enter(),
                 Tippe(T().TextKamera.Deutsch, "n"), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(),
                 Tippe("xMax = ", f.xMax), Enter("deltax = "), Tippe("yMin = ", f.yMin), Tippe("deltay = ", f.deltay)});
        EXPECT_EQ(BisZumEnde(), f.bilder * Bildhoehe());
        EXPECT_EQ(Gifdateien().size(), f.bilder);
        EXPECT_TRUE(p.Lauf.Panel2Text.isEmpty());
        EXPECT_TRUE(p.Lauf.Panel3Text.isEmpty());
    }
}

// The limits go by the positions as entered: the contraction of a moving camera's
// scene does not lose the frame that lands exactly on xMax.
TEST_F(Rechenschritt, TheFrameCountIsTheSameWhateverMovesAndWhateverTheContraction)
{
    struct Fall {
        const char* deltax;
        const char* xMax;
        int bilder;
    };
    const char* arten[][2] = {{"j", "j"}, {"n", "j"}, {"j", "n"}};  // camera moving, relativistic
    for (const Fall& f : {Fall{"0.5", "-67.5", 6}, Fall{"10", "170", 25}})
        for (const auto& art : arten) {
            SCOPED_TRACE(std::string(f.deltax) + " " + art[0] + art[1]);
            for (const QString& name : Gifdateien())
                QFile::remove(name);
            Parametersatz& par = p.Parameter;
            par.AntwortEinzelbild = u'n';
            par.AntwortKamera = QChar::fromLatin1(art[0][0]);
            par.AntwortRelativ = QChar::fromLatin1(art[1][0]);
            par.AntwortDeltaX = f.deltax;
            par.AntwortXMax = f.xMax;
            Starten();
            EXPECT_EQ(BisZumEnde(), f.bilder * Bildhoehe());
            EXPECT_EQ(Gifdateien().size(), f.bilder);
            EXPECT_EQ(p.Treiber.Ort.Anzeigeort.X, std::stod(f.xMax) + std::stod(f.deltax));
        }
}

// Every frame of an animation is written with its label, and apart from the label
// it holds exactly the pixels the headless renderer draws for that position.
TEST_F(Rechenschritt, AnimationFramesAreWrittenAsTheHeadlessRendererDrawsThem)
{
    // The defaults as an animation whose third frame is its last.
    std::vector<Eingabe> skript = {Enter(), Tippe(T().TextEinzelbild.Deutsch, "n")};
    skript.insert(skript.end(), 11, Enter());
    skript.push_back(Tippe("xMax = ", "-45"));
    Starten(skript);
    EXPECT_EQ(BisZumEnde(), 3 * Bildhoehe());
    ASSERT_EQ(Gifdateien(), QStringList({"WoRK0000.gif", "WoRK0001.gif", "WoRK0002.gif"}));
    const QRect beschriftung = Beschriftungsflaeche(p);

    Flaeche andereFlaeche = NeueFlaeche(Flaechenbreite, Flaechenhoehe);
    Programm q;
    ProgrammEinrichten(q, andereFlaeche);
    Skriptfenster anderesFenster(q.Lauf);
    anderesFenster.Skript.assign(skript.begin(), skript.end());
    anderesFenster.RestBestaetigen = true;
    Parametereingabe(q, anderesFenster);
    ASSERT_EQ(q.Szenerie.Bild.Links, p.Szenerie.Bild.Links);
    ASSERT_EQ(q.Szenerie.Bild.Oben, p.Szenerie.Bild.Oben);

    for (const QString& name : Gifdateien()) {
        SCOPED_TRACE(name.toStdString());
        const Gifbild gif = LiesGif(name);
        ASSERT_EQ(gif.Breite, 160);
        ASSERT_EQ(gif.Hoehe, 112);
        ASSERT_EQ(gif.Farben.size(), 256u);
        for (int n = 0; n < 256; ++n) {
            const QRgb farbe = AlsRgb(q.Kern.Farben.Farbtabelle[static_cast<std::size_t>(n)]);
            const GifColorType g = gif.Farben[static_cast<std::size_t>(n)];
            ASSERT_EQ(qRgb(g.Red, g.Green, g.Blue), qRgb(qRed(farbe), qGreen(farbe), qBlue(farbe))) << n;
        }

        BildBerechnen(q.Szenerie, q.Parameter.Werte, q.Treiber.Ort, q.Kern, q.Portrait);
        int verschieden = 0;
        int weissImEtikett = 0;
        for (int y = 0; y < gif.Hoehe; ++y)
            for (int x = 0; x < gif.Breite; ++x) {
                if (beschriftung.contains(x, y))
                    weissImEtikett += gif.An(x, y) == q.Kern.Farben.Weiss;
                else
                    verschieden += gif.An(x, y) != LiesPunkt(q.Kern, q.Szenerie.Bild.Links + x, q.Szenerie.Bild.Oben + y);
            }
        EXPECT_EQ(verschieden, 0);
        EXPECT_GT(weissImEtikett, 10);
        q.Treiber.Ort = NaechsterBildort(q.Treiber.Ort, q.Szenerie, q.Parameter.Werte);
    }
}

// Keys are taken one per row and dropped; only the ESC itself stops the frame,
// which then stays as drawn, unlabelled and unsaved.
TEST_F(Rechenschritt, EscapeStopsTheCalculationWhenItIsTakenFromTheBuffer)
{
    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "n")});
    for (int i = 0; i < 5; ++i)
        Ticken();
    TasteAnhaengen(p.Tasten, u'a');
    TasteAnhaengen(p.Tasten, u'b');
    TasteAnhaengen(p.Tasten, TasteEsc);
    Ticken();
    Ticken();
    EXPECT_TRUE(p.Lauf.BerechnungLaeuft);
    EXPECT_EQ(p.Lauf.Panel2Text, QStringLiteral(" Abbruch mit ESC-Taste !"));
    Ticken();

    EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
    EXPECT_EQ(p.Lauf.Panel2Text, QStringLiteral(" Berechnung abgebrochen "));
    EXPECT_TRUE(p.Lauf.Panel3Text.isEmpty());
    EXPECT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Oben + 8);
    EXPECT_EQ(p.Treiber.Bildnummer, 0);
    Ticken();
    EXPECT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Oben + 8);
    EXPECT_TRUE(Gifdateien().isEmpty());
}

TEST_F(Rechenschritt, EscapeOnTheLastRowLeavesTheFrameUnlabelledAndUnsavedButAdvancesThePosition)
{
    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "n")});
    for (int i = 1; i < Bildhoehe(); ++i)
        Ticken();
    ASSERT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Unten);
    const QRect beschriftung = Beschriftungsflaeche(p).translated(p.Szenerie.Bild.Links, p.Szenerie.Bild.Oben);
    TasteAnhaengen(p.Tasten, TasteEsc);
    Ticken();

    EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
    EXPECT_EQ(p.Lauf.Panel2Text, QStringLiteral(" Berechnung abgebrochen "));
    EXPECT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Oben);
    EXPECT_TRUE(Gifdateien().isEmpty());
    EXPECT_EQ(p.Treiber.Bildnummer, 0);
    EXPECT_NEAR(p.Treiber.Ort.Anzeigeort.X, -60.0, 1e-9);
    int weiss = 0;
    for (int y = beschriftung.top(); y <= beschriftung.bottom(); ++y)
        for (int x = beschriftung.left(); x <= beschriftung.right(); ++x)
            weiss += LiesPunkt(p.Kern, x, y) == p.Kern.Farben.Weiss;
    EXPECT_EQ(weiss, 0);
}

// "Start" replaces a running calculation; no tick of the old one runs meanwhile.
TEST_F(Rechenschritt, StartDuringACalculationBeginsANewOne)
{
    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "n")});
    for (int i = 0; i < 10; ++i)
        Ticken();
    const int alteZeile = p.Treiber.Bildzeile;
    fenster.WaehrendDerFrage = [&] {
        Ticken();
        EXPECT_EQ(p.Treiber.Bildzeile, alteZeile);
    };

    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "j")});
    fenster.WaehrendDerFrage = nullptr;
    EXPECT_TRUE(p.Lauf.BerechnungLaeuft);
    EXPECT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Oben);
    EXPECT_EQ(BisZumEnde(), Bildhoehe());
    EXPECT_TRUE(Gifdateien().isEmpty());
}

// An error out of a row is reported once: the calculation stops in a state from
// which "Start" begins afresh, instead of failing again on every tick.
TEST_F(Rechenschritt, AnErrorInARowStopsTheCalculationOnce)
{
    // The camera turn at the frame's start finds no light travel time at the
    // speed of light across the line of sight.
    Starten();
    p.Parameter.Werte.Nachfuehren = true;
    p.Szenerie.Relativgeschwindigkeit = geometrie::Vektor(0.0, 1.0, 0.0);

    EXPECT_THROW(Ticken(), GleitkommaFehler);
    EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
    EXPECT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Oben);
    EXPECT_TRUE(p.Lauf.Panel2Text.isEmpty());
    EXPECT_TRUE(p.Lauf.Panel3Text.isEmpty());
    EXPECT_NO_THROW(Ticken());

    Starten();
    EXPECT_EQ(BisZumEnde(), Bildhoehe());
}

// The name of a large single picture is tried when it is given: one that cannot
// take the file stops the start with the error naming it, before any row.
TEST_F(Rechenschritt, AnUnusablePictureNameIsRefusedBeforeTheFirstRow)
{
    QFile nurLesen(QStringLiteral("alt.gif"));
    ASSERT_TRUE(nurLesen.open(QIODevice::WriteOnly));
    nurLesen.close();
    ASSERT_TRUE(nurLesen.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QStringList vorher = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const char* name : {"", ".", "fehlt/bild.gif", "alt.gif"}) {
        SCOPED_TRACE(name);
        try {
            Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "j"), Enter(), Tippe(T().TextGross.Deutsch, "j"), Enter(),
                     Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(),
                     Tippe(T().TextBildname.Deutsch, name)});
            ADD_FAILURE() << "the calculation started";
        } catch (const DateiFehler& e) {
            EXPECT_EQ(e.Datei(), name);
            EXPECT_FALSE(e.Grund().empty());
        }
        EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
        EXPECT_TRUE(p.Lauf.Phasentext.isEmpty());
        EXPECT_EQ(BisZumEnde(), 0);
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), vorher);
    }
}

// After an animation the name prompt offers the last frame's file: Enter there
// replaces it only after a yes; a no asks for the name again.
TEST_F(Rechenschritt, ALargePictureReplacesAnExistingFileOnlyAfterAYes)
{
    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "n"), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(),
             Enter(), Enter(), Enter(), Enter(), Enter(), Tippe(TextXMax, "-60")});
    BisZumEnde();
    ASSERT_EQ(Gifdateien(), (QStringList{"WoRK0000.gif", "WoRK0001.gif"}));
    QFile frame(QStringLiteral("WoRK0001.gif"));
    ASSERT_TRUE(frame.open(QIODevice::ReadOnly));
    const QByteArray vorher = frame.readAll();
    frame.close();

    const std::vector<Eingabe> grosses = {Enter(), Tippe(T().TextEinzelbild.Deutsch, "j"), Enter(),
                                          Tippe(T().TextGross.Deutsch, "j"), Enter(), Enter(), Enter(), Enter(), Enter(),
                                          Enter(), Enter(), Enter(), Enter(), Enter(), Enter()};
    std::vector<Eingabe> nein = grosses;
    nein.push_back(Enter(T().TextBildname.Deutsch));
    nein.push_back(Tippe(T().TextBildname.Deutsch, "neu.gif"));
    fenster.Bestaetigungen = {false};
    Starten(nein);
    EXPECT_EQ(fenster.Rueckfragen, QStringList{T().TextErsetzen.Deutsch.arg("WoRK0001.gif")});
    EXPECT_EQ(fenster.Fragen.back().Vorgabe, QStringLiteral("WoRK0001.gif"));
    BisZumEnde();
    ASSERT_TRUE(frame.open(QIODevice::ReadOnly));
    EXPECT_EQ(frame.readAll(), vorher);
    frame.close();
    EXPECT_TRUE(QFile::exists(QStringLiteral("neu.gif")));

    std::vector<Eingabe> ja = grosses;
    ja.push_back(Tippe(T().TextBildname.Deutsch, "WoRK0001.gif"));
    fenster.Rueckfragen.clear();
    fenster.Bestaetigungen = {true};
    Starten(ja);
    EXPECT_EQ(fenster.Rueckfragen.size(), 1);
    BisZumEnde();
    ASSERT_TRUE(frame.open(QIODevice::ReadOnly));
    EXPECT_NE(frame.readAll(), vorher);
}

// A frame file that cannot be written (its name is a directory) stops the
// calculation with the error naming the file.
TEST_F(Rechenschritt, AnUnwritableFrameStopsTheCalculation)
{
    struct Fall {
        std::vector<Eingabe> skript;
        std::string datei;
    };
    ASSERT_TRUE(QDir().mkdir("WoRK0000.gif"));
    fenster.Breite = 300;
    fenster.Hoehe = 200;
    const Fall faelle[] = {
        {{Enter(), Tippe(T().TextEinzelbild.Deutsch, "n")}, "WoRK0000.gif"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        Starten(f.skript);
        const int zeilen = Bildhoehe();
        int ticks = 0;
        try {
            while (p.Lauf.BerechnungLaeuft && ticks < zeilen) {
                ++ticks;
                Ticken();
            }
            ADD_FAILURE() << "no error";
        } catch (const DateiFehler& e) {
            EXPECT_EQ(e.Datei(), f.datei);
            EXPECT_FALSE(e.Grund().empty());
        }
        EXPECT_EQ(ticks, zeilen);
        EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
        EXPECT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Oben);
        EXPECT_TRUE(p.Lauf.Panel2Text.isEmpty());
        EXPECT_TRUE(p.Lauf.Panel3Text.isEmpty());
        EXPECT_NO_THROW(Ticken());
    }
}

} // namespace
} // namespace lk::test
