// Both GIF writers write through the temporary-file writer: whichever of them
// fails, the error names the file and the directory is left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "errors/Fehler.h"
#include "export/Animation.h"
#include "export/Gif.h"
#include "support/Tempordner.h"

namespace {

namespace fs = std::filesystem;
using Zwischendurch = std::function<void()>;

// Seite sets both width and height for each writer, so each Animation frame holds 100 * 100 =
// 10000 one-byte pixels.
constexpr int Seite = 100;

// A picture of Seite x Seite; zwischendurch runs once, after part of it was written.
void GifBild(const std::string& name, const Zwischendurch& zwischendurch)
{
    lk::gif::Bildschreiber s(name, lk::gif::Farbtabelle{}, Seite, Seite);
    std::vector<std::uint8_t> zeile(Seite);
    // At y == 50 the hook runs, so half of the rows have already been handed to the writer when
    // the directory changes.
    for (int y = 0; y < Seite; ++y) {
        if (y == Seite / 2)
            zwischendurch();
        // Each pixel is x XOR y, so rows differ from one another; with both below 100 the value
        // stays below 128 and fits the byte.
        for (int x = 0; x < Seite; ++x)
            zeile[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x ^ y);
        s.ZeileAnhaengen(zeile);
    }
    s.Abschliessen();
}

// Two frames; zwischendurch runs between them.
void Animation(const std::string& name, const Zwischendurch& zwischendurch)
{
    lk::gif::Animationsschreiber a(name, lk::gif::Farbtabelle{}, Seite, Seite, 100);
    // The two frames are filled with the indices 1 and 2, and the hook runs between them, after
    // the first frame has been appended.
    a.BildAnhaengen(std::vector<std::uint8_t>(Seite * Seite, 1));
    zwischendurch();
    a.BildAnhaengen(std::vector<std::uint8_t>(Seite * Seite, 2));
    a.Abschliessen();
}

class Zielfehler : public ::testing::Test {
protected:
    std::vector<std::string> Eintraege() const { return tempordner.Eintraege(); }

    std::string Lies(const fs::path& pfad) const
    {
        std::ifstream ein(pfad, std::ios::binary);
        // This reads the whole file as raw bytes; if the file cannot be opened, the stream fails
        // and the result is an empty string.
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }

    lk::test::Tempordner tempordner{"lk-zielfehler"};
    // This reference is bound during member initialization, which follows declaration order, so
    // tempordner must stay declared above it.
    const fs::path& ordner = tempordner.Pfad();
};

TEST_F(Zielfehler, EachWriterNamesTheFileAndLeavesTheDirectoryAsItWas)
{
    // Only read bits are set, so nobody may write the file.
    const auto nurLesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    struct Fall {
        const char* Name;
        const char* Datei;
        std::function<void(const fs::path&)> Vorher;   // the directory before writing
        std::function<void(const fs::path&)> Waehrend;  // a change while the picture is written
        std::string Grund;                              // empty: any reason
        std::vector<std::string> Danach;                // what the directory holds after
    };
    const auto nichts = [](const fs::path&) {};
    // The directory is created at the target path and holds one file, so Danach lists both the
    // directory and its entry.
    const auto verzeichnis = [](const fs::path& ziel) {
        fs::create_directory(ziel);
        std::ofstream(ziel / "inhalt") << "x";
    };
    // Each of the four cases runs once per writer, giving eight runs in all.
    const Fall faelle[] = {
        {"missing directory", "fehlt/bild.gif", nichts, nichts, std::strerror(ENOENT), {}},
        {"directory in its place", "bild.gif", verzeichnis, nichts, std::strerror(EISDIR), {"bild.gif", "bild.gif/inhalt"}},
        // Found only by the final rename, after all data was written.
        {"directory put in its place while writing", "bild.gif", nichts, verzeichnis, "",
         {"bild.gif", "bild.gif/inhalt"}},
        // Refused for every user, root too.
        {"read-only file",
         "bild.gif",
         [&](const fs::path& ziel) {
             std::ofstream(ziel) << "older picture";
             fs::permissions(ziel, nurLesen);
         },
         nichts,
         std::strerror(EACCES),
         {"bild.gif"}},
    };
    const struct {
        const char* Name;
        void (*Schreibe)(const std::string&, const Zwischendurch&);
    } schreiber[] = {{"GifSchreiben", GifBild}, {"Animationsschreiber", Animation}};

    for (const auto& s : schreiber) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << s.Name << ", " << f.Name);
            // Each run starts from an empty, recreated directory, so what one case leaves cannot
            // leak into the next case's Danach.
            fs::remove_all(ordner);
            fs::create_directory(ordner);
            const fs::path ziel = ordner / f.Datei;
            f.Vorher(ziel);
            // These are captured before writing so that, after the failure, an existing file's
            // bytes and permissions can be compared with what it held before.
            const bool altdatei = fs::is_regular_file(ziel);
            const auto rechte = fs::status(ziel).permissions();
            try {
                // The hook is wrapped so that each writer calls it mid-write with the target path.
                s.Schreibe(ziel.string(), [&] { f.Waehrend(ziel); });
                ADD_FAILURE() << "no DateiFehler";
            } catch (const lk::DateiFehler& e) {
                EXPECT_EQ(e.Datei(), ziel.string());
                // An empty Grund leaves the reason unchecked; only the case found at the final
                // rename uses it.
                if (!f.Grund.empty()) {
                    EXPECT_EQ(e.Grund(), f.Grund);
                }
            }
            // The whole directory listing is compared, so any temporary file left behind by a
            // writer would fail here.
            EXPECT_EQ(Eintraege(), f.Danach);
            if (altdatei) {
                EXPECT_EQ(Lies(ziel), "older picture");
                EXPECT_EQ(fs::status(ziel).permissions(), rechte);
            }
        }
    }
}

} // namespace
