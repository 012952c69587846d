#pragma once
// A GIF file decoded whole by giflib, the independent reader the tests trust.

#include <gif_lib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace lk::test {

using GiflibDatei = std::unique_ptr<GifFileType, void (*)(GifFileType*)>;

// Opens and slurps the file; throws with giflib's reason when it cannot.
inline GiflibDatei GiflibEinlesen(const std::filesystem::path& pfad)
{
    int fehler = 0;
    GiflibDatei gif(DGifOpenFileName(pfad.c_str(), &fehler), [](GifFileType* d) { DGifCloseFile(d, nullptr); });
    if (!gif)
        throw std::runtime_error(std::string("giflib cannot open: ") + GifErrorString(fehler));
    if (DGifSlurp(gif.get()) != GIF_OK)
        throw std::runtime_error(std::string("giflib cannot decode: ") + GifErrorString(gif->Error));
    return gif;
}

} // namespace lk::test
