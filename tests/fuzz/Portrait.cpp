// The portrait reader: any bytes are refused with a file error or give a store
// that the sampler reads only inside, wherever a ray hits the face.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "errors/Fehler.h"
#include "renderer/Portraitbild.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static lk::Portraitbild bild;
    try {
        lk::PortraitAusBytes(bild, std::span(daten, groesse), "fuzz.bmp");
    } catch (const lk::DateiFehler&) {
        // Refused: the store keeps the previous picture, which is sampled below as well.
    }
    const std::size_t pixel = static_cast<std::size_t>(bild.LetzteSpalte + 1) * (bild.LetzteZeile + 1);
    if (bild.Pixel.size() != pixel && !(bild.Pixel.empty() && bild.LetzteSpalte == 0 && bild.LetzteZeile == 0)) {
        std::fprintf(stderr, "store holds %zu bytes for %d x %d\n", bild.Pixel.size(), bild.LetzteSpalte + 1,
                     bild.LetzteZeile + 1);
        std::abort();
    }
    // Hits on every face, edges included: the renderer asks only for points on the face.
    for (int seite = 1; seite <= 3; ++seite)
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                lk::geometrie::TTreffer treffer;
                treffer.Getroffen = true;
                treffer.U = i / 10.0 - 0.5;
                treffer.V = j / 10.0 - 0.5;
                treffer.Farbe = 7;
                const int farbe = lk::PortraitFarbe(bild, treffer, seite, 1.0, 1.0);
                if (farbe < 0 || farbe > 255) {
                    std::fprintf(stderr, "colour number %d on face %d\n", farbe, seite);
                    std::abort();
                }
            }
    return 0;
}
