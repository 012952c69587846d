// Lorentzkamera as a user meets it: start-up as the program does it, the real main
// window and input dialog on the offscreen screen, the language chosen, then one
// single large picture computed row by row, shown and written as a GIF file.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "flow/Ablaufumgebung.h"
#include "flow/Bildberechnung.h"
#include "flow/Programmstart.h"
#include "flow/Startdialog.h"
#include "shell/Dialogbeantworter.h"
#include "shell/EingabeDialog.h"
#include "shell/Grundfenster.h"
#include "support/Animationsleser.h"
#include "support/Arbeitsverzeichnis.h"

namespace lk::test {
namespace {

const QString Sprachfrage = QStringLiteral("deutsch (1)  /  english (2) ? ");
const QString Ortsueberschrift =
    QStringLiteral(" Ort des Portraits relativ zur Kamera (Ursprung im \"Objektiv\"): ");
const QString Kameraueberschrift =
    QStringLiteral(" Kamerageschwindigkeit als Vielfaches der Lichtgeschwindigkeit: ");

// One showing of the input dialog: the prompt it must show, what the user types
// (nothing: Enter confirms the preset) and what Panel2 shows meanwhile.
struct Dialogschritt {
    QString Frage;
    std::optional<QString> Antwort;
    QString Panel2;
};

// The defaults, but a single large picture named gross.gif.
const std::vector<Dialogschritt> Startdialog = {
    {QStringLiteral(" Vergrößerungsfaktor = "), std::nullopt, {}},
    {QStringLiteral(" Soll nur ein einzelnes Bild berechnet werden (j/n)? "), QStringLiteral("j"), {}},
    {QStringLiteral(" Soll farbig gezeichnet werden (j/n)? "), std::nullopt, {}},
    {QStringLiteral(" Soll ein grosses Bild gezeichnet werden (j/n)? "), QStringLiteral("j"), {}},
    {QStringLiteral(" Soll ein relativistisches Bild gezeichnet werden (j/n)? "), std::nullopt, {}},
    {QStringLiteral(" Soll die Kamera bewegt werden (j/n)? "), std::nullopt, {}},
    {QStringLiteral(" Soll der Doppler-Effekt berücksichtigt werden (j/n)? "), std::nullopt, {}},
    {QStringLiteral(" x-Koordinate (Portrait vor der Kam: x < 0): "), std::nullopt, Ortsueberschrift},
    {QStringLiteral(" y-Koordinate (Portrait links von der Kamera: y < 0): "), std::nullopt, Ortsueberschrift},
    {QStringLiteral(" z-Koordinate (Portrait unter der Kamera: z < 0): "), std::nullopt, Ortsueberschrift},
    {QStringLiteral(" Abstand zwischen Blende u. Film (Brennweite): "), std::nullopt, {}},
    {QStringLiteral(" Soll die Kamera nachgeführt werden (j/n)? "), std::nullopt, {}},
    {QStringLiteral(" Geschwindigkeit in x-Richtung (-1<vx<1): "), std::nullopt, Kameraueberschrift},
    {QStringLiteral(" Geschwindigkeit in y-Richtung (-1<vy<1): "), std::nullopt, Kameraueberschrift},
    {QStringLiteral(" Geschwindigkeit in z-Richtung (-1<vz<1): "), std::nullopt, Kameraueberschrift},
    {QStringLiteral(" Bildname"), QStringLiteral("gross.gif"), {}},
};

std::string Zeilen(const QStringList& liste)
{
    return liste.join(QLatin1Char('\n')).toStdString();
}

// Answers the input dialog from inside its modal loop as a user would. A tick
// comes first, since the timer keeps firing while a prompt waits; then the answer
// is typed over the selected preset and "OK" clicked, or Enter confirms the preset.
class Benutzer {
public:
    Benutzer(TGrundfenster& fenster, std::function<void()> tick) : fenster_(fenster), tick_(std::move(tick)) {}

    void Antworte(const std::vector<Dialogschritt>& schritte)
    {
        skript_ = schritte;
        naechster_ = 0;
        Fragen.clear();
        Panels.clear();
        Titel.clear();
    }

    // What the dialog and the window showed at each prompt.
    QStringList Fragen, Panels, Titel;

private:
    void Beantworte(TEingabeDialog& dialog)
    {
        tick_();
        Fragen << dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        Panels << fenster_.findChild<QLabel*>(QStringLiteral("Panel2"))->text();
        Titel << fenster_.windowTitle();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit"));
        if (naechster_ < skript_.size()) {
            const std::optional<QString>& antwort = skript_[naechster_++].Antwort;
            if (antwort) {
                QTest::keyClicks(edit, *antwort);
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
            } else {
                QTest::keyClick(edit, Qt::Key_Return);
            }
        } else if (Fragen.size() > 3 * static_cast<qsizetype>(skript_.size())) {
            // A prompt that keeps coming back would never let the test end.
            ADD_FAILURE() << "endless prompts";
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("EscBtn")), Qt::LeftButton);
        } else {
            ADD_FAILURE() << "unexpected prompt: " << Fragen.last().toStdString();
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    TGrundfenster& fenster_;
    std::function<void()> tick_;
    std::vector<Dialogschritt> skript_;
    std::size_t naechster_ = 0;
    Dialogbeantworter dialog_{[this](TEingabeDialog& d) { Beantworte(d); }};
};

// Start-up as the program does it, in a working directory of its own holding the
// shipped portraits and texts; the window's client area 800 × 600. The test makes
// the ticks itself and records every message box.
class Programmlauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        Programmvorbereitung(p, QCoreApplication::applicationFilePath());
        fenster = std::make_unique<TGrundfenster>(p);
        fenster->GrafikinBitmapClick();
        fenster->GrafikloeschenClick();
        HakenEinsetzen(p, *fenster);
        timer = fenster->findChild<QTimer*>(QStringLiteral("Timer"));
        ASSERT_NE(timer, nullptr);
        timer->stop();
        fenster->Warnung = [this](const QString& ueberschrift, const QString& text) {
            Meldungen << ueberschrift + QLatin1Char('\n') + text;
        };
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        QWidget* klient = fenster->centralWidget();
        fenster->resize(fenster->size() + QSize(800, 600) - klient->size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return klient->size() == QSize(800, 600); }, 2000));
        ASSERT_EQ(fenster->Grafikhoehe(), 578);
    }

    void Tick() const { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

    Arbeitsverzeichnis arbeitsverzeichnis;
    std::unique_ptr<Programm> programm = std::make_unique<Programm>();
    Programm& p = *programm;
    std::unique_ptr<TGrundfenster> fenster;
    QTimer* timer = nullptr;
    QStringList Meldungen;  // headline and text of every message box
};

// Pixels of the drawing above the status bar that are not white.
int Nichtweiss(const Zeichenkern& k, const Oberflaeche& fenster)
{
    int n = 0;
    for (int y = 0; y < fenster.Grafikhoehe(); ++y)
        for (int x = 0; x < fenster.Grafikbreite(); ++x)
            n += LiesPunkt(k, x, y) != k.Farben.Weiss;
    return n;
}

TEST_F(Programmlauf, ASingleLargePictureFromStartUpToItsGifFile)
{
    TGrundfenster& fenster = *this->fenster;
    const auto tick = [this] { Tick(); };
    Benutzer benutzer(fenster, tick);

    // The first tick asks for the language and shows the German text until a key.
    benutzer.Antworte({{Sprachfrage, QStringLiteral("1"), {}}});
    tick();
    EXPECT_EQ(Zeilen(benutzer.Fragen), Zeilen({Sprachfrage}));
    EXPECT_EQ(p.Lauf.Sprache, Sprache::Deutsch);
    EXPECT_GT(Nichtweiss(p.Kern, fenster), 100);
    QTest::keyClick(&fenster, Qt::Key_A);
    EXPECT_EQ(Nichtweiss(p.Kern, fenster), 0);
    tick();
    EXPECT_EQ(benutzer.Fragen.size(), 1);

    // "Start" asks for every parameter.
    benutzer.Antworte(Startdialog);
    fenster.findChild<QAction*>(QStringLiteral("EingabeItem"))->trigger();
    QStringList fragen, panels;
    for (const Dialogschritt& s : Startdialog) {
        fragen << s.Frage;
        panels << s.Panel2;
    }
    EXPECT_EQ(Zeilen(benutzer.Fragen), Zeilen(fragen));
    EXPECT_EQ(Zeilen(benutzer.Panels), Zeilen(panels));
    const QString eingabetitel = p.Lauf.Programmname + QStringLiteral(":  Eingabe der Parameter ");
    EXPECT_EQ(benutzer.Titel.count(eingabetitel), static_cast<qsizetype>(Startdialog.size()));

    // The whole window below the header, one row per tick.
    const Laufzustand& lauf = p.Lauf;
    const Bildrechteck& rechteck = p.Szenerie.Bild;
    ASSERT_TRUE(lauf.BerechnungLaeuft);
    ASSERT_EQ(p.Treiber.Bildzeile, rechteck.Oben);
    EXPECT_EQ(QRect(QPoint(rechteck.Links, rechteck.Oben), QPoint(rechteck.Rechts, rechteck.Unten)),
              QRect(QPoint(50, 6 * p.Kern.Text.Zeilenhoehe), QPoint(750, 568)));
    const int breite = rechteck.Rechts - rechteck.Links + 1;
    const int hoehe = rechteck.Unten - rechteck.Oben + 1;
    int ticks = 0;
    while (lauf.BerechnungLaeuft && ticks <= hoehe) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, hoehe);
    // The next tick shows what the last row left in the caption and the panels.
    tick();
    EXPECT_TRUE(fenster.windowTitle().endsWith(QStringLiteral(" Berechnung des Bildes ")))
        << fenster.windowTitle().toStdString();
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Panel2"))->text(), QString());
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Panel3"))->text(), QString());

    // The file holds the picture as the backing bitmap has it, label included.
    ASSERT_TRUE(QFile::exists(QStringLiteral("gross.gif")));
    const Gifbild gif = LiesGif(QStringLiteral("gross.gif"));
    ASSERT_EQ(gif.Breite, std::min(breite, 1280));
    ASSERT_EQ(gif.Hoehe, std::min(hoehe, 1024));
    ASSERT_EQ(gif.Farben.size(), 256u);
    for (std::size_t n = 0; n < 256; ++n) {
        const QRgb farbe = AlsRgb(p.Kern.Farben.Farbtabelle[n]);
        const GifColorType g = gif.Farben[n];
        EXPECT_EQ(qRgb(g.Red, g.Green, g.Blue), qRgb(qRed(farbe), qGreen(farbe), qBlue(farbe))) << n;
    }

    // The same answers drawn without a window, on a surface of the window's size.
    auto ohneFenster = std::make_unique<Programm>();
    Programm& q = *ohneFenster;
    Flaeche flaeche = NeueFlaeche(800, 600);
    ProgrammEinrichten(q, flaeche);
    // The viewer left its font's measure in the text cell; the picture's top follows it.
    q.Kern.Text.Zeilenhoehe = p.Kern.Text.Zeilenhoehe;
    Skriptfenster festesMass(q.Lauf);
    festesMass.Breite = fenster.Grafikbreite();
    festesMass.Hoehe = fenster.Grafikhoehe();
    for (const Dialogschritt& s : Startdialog)
        festesMass.Skript.push_back({s.Frage, s.Antwort});
    Parametereingabe(q, festesMass);
    ASSERT_EQ(q.Szenerie.Bild.Links, rechteck.Links);
    ASSERT_EQ(q.Szenerie.Bild.Oben, rechteck.Oben);
    ASSERT_EQ(q.Szenerie.Bild.Rechts, rechteck.Rechts);
    ASSERT_EQ(q.Szenerie.Bild.Unten, rechteck.Unten);
    BildBerechnen(q.Szenerie, q.Parameter.Werte, q.Treiber.Ort, q.Kern, q.Portrait);

    // The label lies in the picture's top rows; below them every pixel is the renderer's.
    const int etikettEnde = rechteck.Oben + 2 * p.Kern.Text.Zeilenhoehe + 20;
    int andersAlsBitmap = 0, andersAlsGerendert = 0, etikett = 0;
    for (int y = 0; y < gif.Hoehe; ++y)
        for (int x = 0; x < gif.Breite; ++x) {
            const int n = gif.An(x, y);
            const int sx = rechteck.Links + x, sy = rechteck.Oben + y;
            andersAlsBitmap += n != LiesPunkt(p.Kern, sx, sy);
            const bool gerendert = n == LiesPunkt(q.Kern, sx, sy);
            if (sy < etikettEnde)
                etikett += !gerendert;
            else
                andersAlsGerendert += !gerendert;
        }
    EXPECT_EQ(andersAlsBitmap, 0);
    EXPECT_EQ(andersAlsGerendert, 0);
    EXPECT_GT(etikett, 10);
    EXPECT_EQ(Zeilen(Meldungen), "");
}

// The defaults as an animation of three small frames: x = -70, -60, -50 m.
std::vector<Dialogschritt> Animationsdialog()
{
    std::vector<Dialogschritt> schritte(20);
    schritte[1].Antwort = QStringLiteral("n");
    schritte[13].Antwort = QStringLiteral("-45");
    return schritte;
}

TEST_F(Programmlauf, AnAnimationIsSavedAsOneLoopingGifFromTheActionMenu)
{
    QAction* speichern = fenster->findChild<QAction*>(QStringLiteral("AnimationSpeichern"));
    ASSERT_NE(speichern, nullptr);
    QStringList vorschlaege;
    QString antwort = arbeitsverzeichnis.Pfad() + QStringLiteral("/film.gif");
    fenster->Animationsdialog = [&](const QString& vorschlag) {
        vorschlaege << vorschlag;
        return antwort;
    };
    Benutzer benutzer(*fenster, [this] { Tick(); });
    benutzer.Antworte({{Sprachfrage, QStringLiteral("1"), {}}});
    Tick();
    QTest::keyClick(fenster.get(), Qt::Key_A);

    // Before any animation: a message, no dialog, no file.
    speichern->trigger();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].startsWith(QStringLiteral("Es gibt noch keine fertige Animation."))) << Zeilen(Meldungen);
    EXPECT_TRUE(vorschlaege.isEmpty());

    benutzer.Antworte(Animationsdialog());
    fenster->findChild<QAction*>(QStringLiteral("EingabeItem"))->trigger();
    EXPECT_EQ(benutzer.Fragen.size(), 20);
    for (int ticks = 0; p.Lauf.BerechnungLaeuft && ticks < 1000; ++ticks)
        Tick();
    const QStringList frames = QDir().entryList({QStringLiteral("WoRK*.gif")}, QDir::Files, QDir::Name);
    ASSERT_EQ(frames, QStringList({"WoRK0000.gif", "WoRK0001.gif", "WoRK0002.gif"}));

    // Cancelling the dialog writes nothing; a name writes the file.
    const QString gewaehlt = antwort;
    antwort.clear();
    speichern->trigger();
    antwort = gewaehlt;
    speichern->trigger();
    EXPECT_EQ(vorschlaege, QStringList({"WoRK-Animation.gif", "WoRK-Animation.gif"}));
    EXPECT_EQ(Meldungen.size(), 1);
    Tick();
    EXPECT_EQ(fenster->findChild<QLabel*>(QStringLiteral("Panel3"))->text(), gewaehlt);

    const Gelesen film = LiesAnimation(Dateiname(gewaehlt));
    EXPECT_TRUE(film.Endlos);
    EXPECT_EQ(film.Verzoegerungen, (std::vector<int>{10, 10, 10}));
    ASSERT_EQ(film.Bilder.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Gifbild einzeln = LiesGif(frames[i]);
        ASSERT_EQ(film.Breite, einzeln.Breite);
        EXPECT_EQ(film.Bilder[static_cast<std::size_t>(i)], Bild(einzeln.Index.begin(), einzeln.Index.end()))
            << frames[i].toStdString();
    }

    // A file that cannot be written is reported as a file error and leaves nothing.
    antwort = arbeitsverzeichnis.Pfad() + QStringLiteral("/fehlt/film.gif");
    speichern->trigger();
    ASSERT_EQ(Meldungen.size(), 2);
    EXPECT_EQ(Meldungen[1], QStringLiteral("Dateifehler\nDatei: %1\nGrund: No such file or directory").arg(antwort));
}

} // namespace
} // namespace lk::test
