// The GIF writer as a round trip: any rectangle up to 1300 x 1040 with any colour
// numbers and colour table, read back with giflib, gives the same pixels and the
// same table.

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "export/Gif.h"

namespace {

[[noreturn]] void Verletzt(const char* was)
{
    std::fprintf(stderr, "%s\n", was);
    std::abort();
}

// Reads the input from its start on; past its end, zeros.
struct Eingabe {
    const std::uint8_t* Daten;
    std::size_t Groesse;
    std::size_t Ort = 0;

    std::uint8_t Byte() { return Ort < Groesse ? Daten[Ort++] : 0; }
    int Zahl(int bis)
    {
        const int hoch = Byte();
        return (hoch << 8 | Byte()) % bis;
    }
};

std::string Dateiname()
{
    const char* verzeichnis = std::getenv("TMPDIR");
    return std::string(verzeichnis ? verzeichnis : "/tmp") + "/lk-fuzz-gif-" + std::to_string(::getpid()) + ".gif";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const std::string name = Dateiname();

    Eingabe e{daten, groesse};
    const int breite = 1 + e.Zahl(1300);
    const int hoehe = 1 + e.Zahl(1040);
    const int links = e.Zahl(50) - 25;
    const int oben = e.Zahl(50) - 25;
    lk::gif::Farbtabelle farben{};
    for (std::uint8_t& f : farben)
        f = e.Byte();
    // The rest of the input, repeated, gives the colour numbers; none left: all 0.
    const std::size_t anfang = e.Ort;
    const auto farbnummer = [&](int x, int y) -> std::uint8_t {
        const std::size_t rest = groesse - std::min(anfang, groesse);
        if (rest == 0)
            return 0;
        const std::size_t i = static_cast<std::size_t>(y - oben) * static_cast<std::size_t>(breite) +
                              static_cast<std::size_t>(x - links);
        return static_cast<std::uint8_t>(daten[anfang + i % rest] + i / rest);
    };
    // Handed in row by row, as the program does.
    lk::gif::Bildschreiber schreiber(name, farben, breite, hoehe);
    std::vector<std::uint8_t> zeile(static_cast<std::size_t>(breite));
    for (int y = oben; y < oben + hoehe; ++y) {
        for (int x = links; x < links + breite; ++x)
            zeile[static_cast<std::size_t>(x - links)] = farbnummer(x, y);
        schreiber.ZeileAnhaengen(zeile);
    }
    schreiber.Abschliessen();

    int fehler = 0;
    GifFileType* gif = DGifOpenFileName(name.c_str(), &fehler);
    if (!gif)
        Verletzt("giflib cannot open the file");
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1 || !gif->SColorMap || gif->SColorMap->ColorCount != 256)
        Verletzt("giflib cannot decode the file");
    const SavedImage& bild = gif->SavedImages[0];
    const int w = breite;
    const int h = hoehe;
    if (bild.ImageDesc.Width != w || bild.ImageDesc.Height != h || gif->SWidth != w || gif->SHeight != h)
        Verletzt("wrong size");
    for (int n = 0; n < 256; ++n) {
        const GifColorType& c = gif->SColorMap->Colors[n];
        if (c.Red != farben[3 * n] || c.Green != farben[3 * n + 1] || c.Blue != farben[3 * n + 2])
            Verletzt("colour table differs");
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (bild.RasterBits[static_cast<std::size_t>(y) * w + x] != farbnummer(links + x, oben + y))
                Verletzt("pixel differs");
    DGifCloseFile(gif, &fehler);
    std::remove(name.c_str());
    return 0;
}
