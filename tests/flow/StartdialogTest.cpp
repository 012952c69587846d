// The start dialogue: which prompts "Start" asks, in which order, with which
// presets and headings, and what it leaves for the first tick.

#include "Ablaufumgebung.h"

namespace lk::test {
namespace {

using Startdialog = Ablauf;

// The heading Panel2 shows while the x, y and z prompts are open; the default table pairs it with
// exactly those three rows, and Kamerageschw with the three velocity rows.
const QString Ort = QStringLiteral(" Ort des Portraits relativ zur Kamera (Ursprung im \"Objektiv\"): ");
const QString Kamerageschw =
    QStringLiteral(" Kamerageschwindigkeit als Vielfaches der Lichtgeschwindigkeit: ");

// Start is run without scripted answers, so every prompt is expected to come up with the preset
// listed below, and those presets are what end up in the parameters.
TEST_F(Startdialog, DefaultsInGermanAskEveryPromptInOrderWithItsPresetAndHeading)
{
    Starten();

    // One expected prompt: its text, the preset in the answer field, and the Panel2 heading shown
    // meanwhile; an empty Panel2 means no heading.
    struct Erwartet {
        QString Frage, Vorgabe, Panel2;
    };
    const std::vector<Erwartet> erwartet = {
        {QStringLiteral(" Vergrößerungsfaktor = "), "0.3", ""},
        {QStringLiteral(" Soll nur ein einzelnes Bild berechnet werden (j/n)? "), "j", ""},
        {QStringLiteral(" Soll farbig gezeichnet werden (j/n)? "), "j", ""},
        {QStringLiteral(" Soll ein grosses Bild gezeichnet werden (j/n)? "), "n", ""},
        {QStringLiteral(" Soll ein relativistisches Bild gezeichnet werden (j/n)? "), "j", ""},
        {QStringLiteral(" Soll die Kamera bewegt werden (j/n)? "), "j", ""},
        {QStringLiteral(" Soll der Doppler-Effekt berücksichtigt werden (j/n)? "), "n", ""},
        {QStringLiteral(" x-Koordinate (Portrait vor der Kam: x < 0): "), "-70", Ort},
        {QStringLiteral(" y-Koordinate (Portrait links von der Kamera: y < 0): "), "0", Ort},
        {QStringLiteral(" z-Koordinate (Portrait unter der Kamera: z < 0): "), "0", Ort},
        {QStringLiteral(" Abstand zwischen Blende u. Film (Brennweite): "), "0.025", ""},
        {QStringLiteral(" Soll die Kamera nachgeführt werden (j/n)? "), "n", ""},
        {QStringLiteral(" Geschwindigkeit in x-Richtung (-1<vx<1): "), "-0.9", Kamerageschw},
        {QStringLiteral(" Geschwindigkeit in y-Richtung (-1<vy<1): "), "0.0", Kamerageschw},
        {QStringLiteral(" Geschwindigkeit in z-Richtung (-1<vz<1): "), "0.0", Kamerageschw},
    };
    // Asserted first so the indexed loop stays in range; on a mismatch the message lists every
    // prompt actually asked, joined by '|'.
    ASSERT_EQ(fenster.Fragen.size(), erwartet.size()) << fenster.Fragetexte().join('|').toStdString();
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fenster.Fragen[i].Frage, erwartet[i].Frage);
        EXPECT_EQ(fenster.Fragen[i].Vorgabe, erwartet[i].Vorgabe);
        EXPECT_EQ(fenster.Fragen[i].Panel2, erwartet[i].Panel2);
        // Every prompt of the dialogue carries the same window title, taken from the run state
        // when the prompt opened.
        EXPECT_EQ(fenster.Fragen[i].Titel, QStringLiteral("lorentzkamera:  Eingabe der Parameter "));
    }

    // Handed over to the first tick.
    EXPECT_TRUE(p.Lauf.BerechnungLaeuft);
    EXPECT_TRUE(p.Lauf.SchrittFreigabe);
    // The first tick starts drawing at the picture's top row.
    EXPECT_EQ(p.Treiber.Bildzeile, p.Szenerie.Bild.Oben);
    EXPECT_EQ(p.Lauf.Phasentext, QStringLiteral(" Erzeugung der Grafik "));
    EXPECT_TRUE(p.Lauf.Panel2Text.isEmpty());
    // The presets "j" for single picture and "j" for colour show up as Einzelbild true and
    // Schwarzweiss false.
    EXPECT_TRUE(p.Parameter.Werte.Einzelbild);
    EXPECT_FALSE(p.Parameter.Werte.Schwarzweiss);
}

// Answering "n" to single picture adds the start-number prompt and the four limits xMax, deltax,
// yMin, deltay after the tracking question. For colour, "x" is taken as no and not asked again;
// for size and relativistic, "x" and "ja" are refused and the same prompt repeats.
TEST_F(Startdialog, AnimationAddsStartNumberAndLimitsAndInvalidLettersRepeatOrMeanNo)
{
    Starten({Enter(T().TextVergroesserung.Deutsch), Tippe(T().TextEinzelbild.Deutsch, "n"),
             Tippe(T().TextStartnummer.Deutsch, "7"), Tippe(T().TextFarbig.Deutsch, "x"), Tippe(T().TextGross.Deutsch, "x"),
             Tippe(T().TextGross.Deutsch, "n"), Tippe(T().TextRelativ.Deutsch, "ja"), Tippe(T().TextRelativ.Deutsch, "J")});

    const QStringList fragen = fenster.Fragetexte();
    const QStringList erwartet = {
        T().TextVergroesserung.Deutsch, T().TextEinzelbild.Deutsch, T().TextStartnummer.Deutsch, T().TextFarbig.Deutsch,
        T().TextGross.Deutsch,          T().TextGross.Deutsch,      T().TextRelativ.Deutsch,     T().TextRelativ.Deutsch,
        T().TextKamera.Deutsch,         T().TextDoppler.Deutsch,    T().TextX.Deutsch,           T().TextY.Deutsch,
        T().TextZ.Deutsch,              T().TextBrennweite.Deutsch, T().TextNachfuehren.Deutsch, "xMax = ",
        "deltax = ",               "yMin = ",             "deltay = ",            T().TextVx.Deutsch,
        T().TextVy.Deutsch,             T().TextVz.Deutsch};
    // 22 prompts: the 15 of the default run, plus the start number, the two repeats and the four
    // limits.
    EXPECT_EQ(fragen, erwartet);
    // The repeated question shows the refused letter again.
    EXPECT_EQ(fenster.Fragen[2].Vorgabe, "0");
    EXPECT_EQ(fenster.Fragen[5].Vorgabe, "x");
    // After "ja" was refused, the preset that comes back is "a", not the whole text.
    EXPECT_EQ(fenster.Fragen[7].Vorgabe, "a");
    // Indices 15 to 18 are the four limit prompts, which show no Panel2 heading.
    for (int i = 15; i < 19; ++i)
        EXPECT_TRUE(fenster.Fragen[static_cast<std::size_t>(i)].Panel2.isEmpty()) << i;
    EXPECT_EQ(fenster.Fragen[15].Vorgabe, "-200");
    EXPECT_EQ(fenster.Fragen[16].Vorgabe, "10");

    EXPECT_FALSE(p.Parameter.Werte.Einzelbild);
    EXPECT_EQ(p.Parameter.Werte.Startnummer, 7);
    // The driver's picture counter starts at the typed start number, 7.
    EXPECT_EQ(p.Treiber.Bildnummer, 7);
    // The "x" given to the colour question left the picture black and white.
    EXPECT_TRUE(p.Parameter.Werte.Schwarzweiss);
    EXPECT_EQ(p.Parameter.AntwortGross, QChar('n'));
    // The raw answers are kept as typed, including the capital 'J'.
    EXPECT_EQ(p.Parameter.AntwortRelativ, QChar('J'));
}

TEST_F(Startdialog, LargeSinglePictureAsksForItsNameLast)
{
    // "y" to the size question, after "j" to single picture, is what brings the name prompt.
    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "j"), Enter(), Tippe(T().TextGross.Deutsch, "y")});

    ASSERT_FALSE(fenster.Fragen.empty());
    const Gefragt& letzte = fenster.Fragen.back();
    EXPECT_EQ(letzte.Frage, QStringLiteral(" Bildname"));
    EXPECT_EQ(letzte.Vorgabe, "test.bmp");
    EXPECT_TRUE(letzte.Panel2.isEmpty());
    // The name is asked directly after the last velocity component.
    EXPECT_EQ(fenster.Fragen[fenster.Fragen.size() - 2].Frage, T().TextVz.Deutsch);
}

TEST_F(Startdialog, VelocityTypedWithCommaIsPresetAsTypedNextTimeAndSharedWithThePortrait)
{
    // Twelve presets are confirmed, then the decimal comma in "0,5" is read as 0.5.
    Starten({Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(),
             Enter(), Tippe(T().TextVx.Deutsch, "0,5")});
    EXPECT_DOUBLE_EQ(p.Parameter.Werte.Kamerageschwindigkeit.X, 0.5);

    fenster.Fragen.clear();
    // A second Start in the same fixture; "n" to moving the camera makes the portrait the mover,
    // with its own Panel2 heading.
    Starten({Enter(), Enter(), Enter(), Enter(), Enter(), Tippe(T().TextKamera.Deutsch, "n")});
    // Still 15 prompts: a moving portrait asks the same questions as a moving camera.
    ASSERT_EQ(fenster.Fragen.size(), 15u);
    const Gefragt& vx = fenster.Fragen[12];
    EXPECT_EQ(vx.Frage, T().TextVx.Deutsch);
    // The preset is the text typed last time, comma included, not a reformatted number.
    EXPECT_EQ(vx.Vorgabe, "0,5");
    EXPECT_EQ(vx.Panel2, QStringLiteral(" Wortgeschwindigkeit als Vielfaches der Lichtgeschwindigkeit: "));
    EXPECT_DOUBLE_EQ(p.Parameter.Werte.Portraitgeschwindigkeit.X, 0.5);
    EXPECT_EQ(p.Parameter.AntwortGeschwindigkeit.X, "0,5");
}

// A component of 1 or more has no Lorentz factor: refused like a text that is no
// number, the raw text preset again. A speed of 1 or more is explained in the
// user's language and all three components are asked again.
TEST_F(Startdialog, VelocitiesOfLightSpeedOrMoreAreRefused)
{
    for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        SCOPED_TRACE(sprache == Sprache::Englisch ? "English" : "German");
        p.Lauf.Sprache = sprache;
        fenster.Fragen.clear();
        fenster.Meldungen.clear();
        const Texte& t = T();
        // Trace: vx "1" and "-1,5" are refused one by one (indices 13 and 14 preset them again).
        // Then 0.8, 0.7, 0 gives a speed of √1.13 ≈ 1.063, so all three are asked again. 0.6,
        // -0.7, 0 gives √0.85 ≈ 0.922 and is accepted: 12 + 8 = 20 prompts.
        Starten({Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(),
                 Enter(), Tippe(t.TextVx[sprache], "1"), Tippe(t.TextVx[sprache], "-1,5"),
                 Tippe(t.TextVx[sprache], "0,8"), Tippe(t.TextVy[sprache], "0.7"), Tippe(t.TextVz[sprache], "0"),
                 Tippe(t.TextVx[sprache], "0,6"), Tippe(t.TextVy[sprache], "-0.7"), Tippe(t.TextVz[sprache], "0")});

        ASSERT_EQ(fenster.Fragen.size(), 20u);
        EXPECT_EQ(fenster.Fragen[13].Vorgabe, "1");
        EXPECT_EQ(fenster.Fragen[14].Vorgabe, "-1,5");
        EXPECT_EQ(fenster.Fragen[17].Vorgabe, "0,8");
        EXPECT_EQ(fenster.Fragen[18].Vorgabe, "0.7");
        // Index 17 opens the second round of components, under the camera-speed heading in the
        // chosen language.
        EXPECT_EQ(fenster.Fragen[17].Panel2, t.TextKamerageschw[sprache]);
        // Only the total speed produces a message; refused single components produce none.
        ASSERT_EQ(fenster.Meldungen.size(), 1);
        EXPECT_TRUE(fenster.Meldungen[0].contains(sprache == Sprache::Deutsch ? "Lichtgeschwindigkeit" : "speed of light"))
            << fenster.Meldungen[0].toStdString();

        EXPECT_DOUBLE_EQ(p.Parameter.Werte.Kamerageschwindigkeit.X, 0.6);
        EXPECT_DOUBLE_EQ(p.Parameter.Werte.Kamerageschwindigkeit.Y, -0.7);
        EXPECT_TRUE(p.Lauf.BerechnungLaeuft);
    }
}

// Keys typed before "Start" (the key that closed the introductory text, an ESC
// pressed minutes ago) must not stop the new calculation.
TEST_F(Startdialog, OldKeysDoNotReachTheNewCalculation)
{
    // An ESC and a letter are waiting in the key queue before Start.
    TasteAnhaengen(p.Tasten, TasteEsc);
    TasteAnhaengen(p.Tasten, u'a');
    Starten();
    EXPECT_FALSE(TasteGedrueckt(p.Tasten));

    // The run is expected to go on to Bildhoehe() rather than stop on the old ESC, and it numbers
    // its first picture 1.
    EXPECT_EQ(BisZumEnde(), Bildhoehe());
    EXPECT_FALSE(p.Treiber.Abgebrochen);
    EXPECT_EQ(p.Treiber.Bildnummer, 1);
}

TEST_F(Startdialog, MissingPortraitLeavesNoCalculationRunning)
{
    // Removing the portrait from the working directory must succeed, which shows the fixture had
    // provided it.
    ASSERT_TRUE(QFile::remove(QStringLiteral("vestrand.bmp")));
    // If Datenpfad resolves the name to another location, a copy there would still be found, so
    // the missing file cannot be provoked.
    if (Datenpfad(QStringLiteral("vestrand.bmp")) != QStringLiteral("vestrand.bmp"))
        GTEST_SKIP() << "an installed vestrand.bmp stands in for the missing one";

    EXPECT_THROW(Starten(), DateiFehler);
    EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
    // Stepping stays enabled, so later ticks are not blocked by the failed start.
    EXPECT_TRUE(p.Lauf.SchrittFreigabe);
    // The caption no longer claims that parameters are being entered.
    EXPECT_TRUE(p.Lauf.Phasentext.isEmpty()) << p.Lauf.Phasentext.toStdString();
    // With the phase text empty, the title falls back to the program name alone.
    EXPECT_EQ(Fenstertitel(p.Lauf), p.Lauf.Programmname);

    // The next ticks find nothing to do and ask nothing.
    const std::size_t gefragt = fenster.Fragen.size();
    // Two ticks after the failed start must neither prompt nor start a calculation.
    Ticken();
    Ticken();
    EXPECT_EQ(fenster.Fragen.size(), gefragt);
    EXPECT_FALSE(p.Lauf.BerechnungLaeuft);
}

} // namespace
} // namespace lk::test
