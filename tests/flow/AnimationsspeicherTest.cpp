// The frames of the last finished animation, kept by the program flow and saved
// as one looping GIF file.

#include "Ablaufumgebung.h"
#include "flow/Animationsspeicher.h"
#include "support/Animationsleser.h"

namespace lk::test {
namespace {

using AnimationImAblauf = Ablauf;

// The defaults as an animation that ends at xMax: -45 gives three frames, -55 two.
std::vector<Eingabe> Animation(const QString& xMax)
{
    // The script answers the first prompt with Enter and then types "n" at the single-picture
    // prompt, so an animation is calculated instead of one picture.
    std::vector<Eingabe> skript = {Enter(), Tippe(QStringLiteral(" Soll nur ein einzelnes Bild berechnet werden (j/n)? "),
                                                  QStringLiteral("n"))};
    // Eleven Enters keep the presets of the next eleven prompts. xMax is then the last scripted
    // answer, and Starten lets every prompt after it confirm its preset.
    skript.insert(skript.end(), 11, Enter());
    skript.push_back(Tippe(QStringLiteral("xMax = "), xMax));
    return skript;
}

TEST_F(AnimationImAblauf, TheSavedAnimationShowsEveryFrameFileInALoop)
{
    // No animation has finished before the first run.
    EXPECT_FALSE(FertigeAnimation(p));
    Starten(Animation(QStringLiteral("-45")));
    BisZumEnde();
    const QStringList einzelbilder = Gifdateien();
    // The frame files count up from 0000. Sorted by name they stand in frame order, which the loop
    // below relies on when it pairs film.Bilder[i] with the i-th file.
    ASSERT_EQ(einzelbilder, QStringList({"WoRK0000.gif", "WoRK0001.gif", "WoRK0002.gif"}));
    ASSERT_TRUE(FertigeAnimation(p));
    EXPECT_EQ(Animationsvorschlag(p), QStringLiteral("WoRK-Animation.gif"));

    // The name holds a space and an umlaut, so it checks that a non-ASCII name reaches the writer
    // and can be read back through Dateiname.
    AnimationSpeichern(p, QStringLiteral("Film ä.gif"));
    const Gelesen film = LiesAnimation(Dateiname(QStringLiteral("Film ä.gif")));
    EXPECT_EQ(film.Kennung, "GIF89a");
    EXPECT_TRUE(film.Endlos);
    EXPECT_EQ(film.Verzoegerungen, (std::vector<int>{10, 10, 10}));
    ASSERT_EQ(film.Bilder.size(), 3u);
    // Later frames write only what changed.
    EXPECT_LT(film.Lagen[1].Breite * film.Lagen[1].Hoehe, film.Breite * film.Hoehe);
    for (int i = 0; i < 3; ++i) {
        const QString& name = einzelbilder[i];
        SCOPED_TRACE(name.toStdString());
        const Gifbild einzeln = LiesGif(name);
        ASSERT_EQ(film.Breite, einzeln.Breite);
        ASSERT_EQ(film.Hoehe, einzeln.Hoehe);
        // Each single frame must carry 256 colour entries. The film keeps its table as flat red,
        // green, blue triples, so entry n starts at index 3n.
        for (std::size_t n = 0; n < 256; ++n) {
            const GifColorType& farbe = einzeln.Farben[n];
            ASSERT_EQ(film.Farben[3 * n], farbe.Red) << n;
            ASSERT_EQ(film.Farben[3 * n + 1], farbe.Green) << n;
            ASSERT_EQ(film.Farben[3 * n + 2], farbe.Blue) << n;
        }
        // Each film frame must hold exactly the colour indices of the frame file with the same
        // number.
        EXPECT_EQ(film.Bilder[static_cast<std::size_t>(i)], Bild(einzeln.Index.begin(), einzeln.Index.end()));
    }
}

// A single picture, an animation stopped with ESC and one that failed leave the
// saved animation as it was; the next one that runs to its end replaces it.
TEST_F(AnimationImAblauf, OnlyAnAnimationThatRunsToItsEndReplacesTheLastOne)
{
    // This first complete three-frame animation is the reference that the stopped and the failed
    // runs must leave in place.
    Starten(Animation(QStringLiteral("-45")));
    BisZumEnde();
    const gif::Bildfolge erste = p.Animation.Fertig;
    ASSERT_EQ(erste.Bilder.size(), 3u);

    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "j")});
    BisZumEnde();
    Starten(Animation(QStringLiteral("-25")));
    for (int i = 0; i < Bildhoehe() + 5; ++i)
        Ticken();
    // ESC is appended while the -25 animation is still running, so this run stops before its end.
    TasteAnhaengen(p.Tasten, TasteEsc);
    BisZumEnde();
    ASSERT_TRUE(QFile::remove(QStringLiteral("WoRK0001.gif")));
    // A directory in place of the second frame file makes writing that frame fail, so the next run
    // throws DateiFehler.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("WoRK0001.gif")));
    Starten(Animation(QStringLiteral("-25")));
    EXPECT_THROW(BisZumEnde(), DateiFehler);
    EXPECT_EQ(p.Animation.Fertig.Bilder, erste.Bilder);
    EXPECT_EQ(Animationsvorschlag(p), QStringLiteral("WoRK-Animation.gif"));

    // Classical, two frames.
    Starten({Enter(), Tippe(T().TextEinzelbild.Deutsch, "n"), Enter(), Enter(), Enter(), Tippe(T().TextRelativ.Deutsch, "n"),
             Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Enter(), Tippe(QStringLiteral("xMax = "), "-55")});
    BisZumEnde();
    // With Relativ answered "n", the frame prefix becomes WoKK, and this complete run replaces the
    // reference.
    EXPECT_EQ(p.Animation.Fertig.Bilder.size(), 2u);
    EXPECT_EQ(Animationsvorschlag(p), QStringLiteral("WoKK-Animation.gif"));
}

TEST_F(AnimationImAblauf, AnUnwritableAnimationNamesTheFileAndLeavesNothing)
{
    // A finished two-frame animation is needed so that there is something to save.
    Starten(Animation(QStringLiteral("-55")));
    BisZumEnde();
    try {
        // The directory "fehlt" is never created, so the file cannot be opened for writing.
        AnimationSpeichern(p, QStringLiteral("fehlt/film.gif"));
        FAIL() << "no DateiFehler";
    } catch (const DateiFehler& e) {
        // The error carries the name exactly as it was passed.
        EXPECT_EQ(e.Datei(), "fehlt/film.gif");
    }
    // A failed save leaves no partial file starting with "film".
    EXPECT_EQ(QDir().entryList({QStringLiteral("film*")}), QStringList());
}

} // namespace
} // namespace lk::test
