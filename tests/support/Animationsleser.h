/*
 * Loads the file with GiflibEinlesen and reads its six signature bytes separately. It copies the
 * global colour table, looks for an endless loop, and then composites every frame onto one screen
 * buffer that starts filled with the background index. For each frame it records the screen after
 * drawing, the frame's rectangle and its delay in parallel lists. Disposal is applied only after
 * the snapshot, so it affects the next frame. A frame without a graphic control extension, one
 * reaching beyond the screen, or one with its own colour table raises std::runtime_error.
 */
#pragma once
// Reads an animated GIF back with giflib and shows its frames as a viewer does:
// each image drawn onto the screen, the screen taken as the frame, then the
// frame's disposal applied.

#include "Giflib.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace lk::test {

using Bild = std::vector<std::uint8_t>;

// A frame's place on the screen, printed as width x height + left + top, for example 10x5+2+3.
struct Rechteck {
    int Links, Oben, Breite, Hoehe;
    bool operator==(const Rechteck&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rechteck& r)
{
    return os << r.Breite << "x" << r.Hoehe << "+" << r.Links << "+" << r.Oben;
}

// Bilder, Lagen and Verzoegerungen each hold one entry per frame in file order; Farben holds 256
// RGB triples.
struct Gelesen {
    std::string Kennung;
    int Breite = 0, Hoehe = 0;
    std::array<std::uint8_t, 768> Farben{};
    bool Endlos = false;  // NETSCAPE2.0 with loop count 0 before the first image
    std::vector<Bild> Bilder;
    std::vector<Rechteck> Lagen;
    std::vector<int> Verzoegerungen;
};

inline bool IstEndlosschleife(const SavedImage& bild)
{
    // The Netscape application block is followed by a three-byte sub-block: id 1, then a
    // little-endian loop count whose value 0 means forever.
    for (int i = 0; i + 1 < bild.ExtensionBlockCount; ++i) {
        const ExtensionBlock& a = bild.ExtensionBlocks[i];
        const ExtensionBlock& b = bild.ExtensionBlocks[i + 1];
        if (a.Function == APPLICATION_EXT_FUNC_CODE && a.ByteCount == 11 &&
            std::memcmp(a.Bytes, "NETSCAPE2.0", 11) == 0 && b.Function == CONTINUE_EXT_FUNC_CODE &&
            b.ByteCount == 3 && b.Bytes[0] == 1 && b.Bytes[1] == 0 && b.Bytes[2] == 0)
            return true;
    }
    return false;
}

inline Gelesen LiesAnimation(const std::filesystem::path& pfad)
{
    const GiflibDatei gif = GiflibEinlesen(pfad);

    Gelesen g;
    std::ifstream ein(pfad, std::ios::binary);
    // The six signature bytes, such as "GIF89a", are read straight from the file.
    g.Kennung.resize(6);
    ein.read(g.Kennung.data(), 6);
    g.Breite = gif->SWidth;
    g.Hoehe = gif->SHeight;
    // At most 256 colours fit the 768 bytes; a smaller table leaves the rest zero.
    for (int i = 0; i < std::min(gif->SColorMap->ColorCount, 256); ++i) {
        g.Farben[static_cast<std::size_t>(3 * i)] = gif->SColorMap->Colors[i].Red;
        g.Farben[static_cast<std::size_t>(3 * i + 1)] = gif->SColorMap->Colors[i].Green;
        g.Farben[static_cast<std::size_t>(3 * i + 2)] = gif->SColorMap->Colors[i].Blue;
    }
    g.Endlos = gif->ImageCount > 0 && IstEndlosschleife(gif->SavedImages[0]);

    // The screen starts as the background index in every pixel, one byte per pixel, row by row.
    Bild schirm(static_cast<std::size_t>(g.Breite) * g.Hoehe, static_cast<std::uint8_t>(gif->SBackGroundColor));
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& bild = gif->SavedImages[i];
        const GifImageDesc& d = bild.ImageDesc;
        GraphicsControlBlock steuerung{};
        if (DGifSavedExtensionToGCB(gif.get(), i, &steuerung) != GIF_OK)
            throw std::runtime_error("frame " + std::to_string(i) + " has no graphic control extension");
        if (d.Left + d.Width > g.Breite || d.Top + d.Height > g.Hoehe || d.ColorMap)
            throw std::runtime_error("frame " + std::to_string(i) + " leaves the screen or has its own colours");
        // This copy is kept so that DISPOSE_PREVIOUS can restore the screen as it was before this
        // frame.
        const Bild vorher = schirm;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const std::uint8_t n = bild.RasterBits[y * d.Width + x];
                // Transparent indices leave the screen's pixel as it was.
                if (n != steuerung.TransparentColor)
                    schirm[static_cast<std::size_t>((d.Top + y) * g.Breite + d.Left + x)] = n;
            }
        // The snapshot is taken after drawing but before disposal.
        g.Bilder.push_back(schirm);
        g.Lagen.push_back({d.Left, d.Top, d.Width, d.Height});
        // The GIF delay is counted in hundredths of a second.
        g.Verzoegerungen.push_back(steuerung.DelayTime);
        // Background disposal clears only this frame's rectangle, not the whole screen.
        if (steuerung.DisposalMode == DISPOSE_BACKGROUND)
            for (int y = 0; y < d.Height; ++y)
                std::fill_n(schirm.begin() + (d.Top + y) * g.Breite + d.Left, d.Width,
                            static_cast<std::uint8_t>(gif->SBackGroundColor));
        if (steuerung.DisposalMode == DISPOSE_PREVIOUS)
            schirm = vorher;
    }
    return g;
}

} // namespace lk::test
