#pragma once
// BMP files written on the spot for the tests that read them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace lk::test {

// An 8-bit BMP, bottom row first; grau(zeile, spalte) counts rows from the top.
struct BmpDatei {
    int Breite = 4;
    int Hoehe = 3;  // negative: written as a top-down file
    std::uint16_t Bits = 8;
    std::uint32_t Kompression = 0;
    std::function<std::uint8_t(int zeile, int spalte)> Grau = [](int, int) { return std::uint8_t{0}; };
    int Fehlende = 0;  // bytes cut off the end of the file
    const char* Signatur = "BM";
    std::uint32_t Infokopf = 40;  // the size the info header states
    int Farben = 256;             // colour table entries, grey levels 0, 1, 2, ...
    // The size the info header states instead of Breite x Hoehe, when not 0;
    // the pixel data stays that of Breite x Hoehe.
    int AngegebeneBreite = 0;
    int AngegebeneHoehe = 0;
};

inline void Schreibe32(QByteArray& d, std::uint32_t w)
{
    for (int i = 0; i < 4; ++i)
        d.append(static_cast<char>((w >> (8 * i)) & 0xFF));
}

inline void Schreibe16(QByteArray& d, std::uint16_t w)
{
    d.append(static_cast<char>(w & 0xFF));
    d.append(static_cast<char>(w >> 8));
}

inline QByteArray BmpBytes(const BmpDatei& b)
{
    const int zeilen = b.Hoehe < 0 ? -b.Hoehe : b.Hoehe;
    const int schritt = (b.Breite * 8 + 31) / 32 * 4;
    const std::uint32_t datenbeginn = 14 + 40 + static_cast<std::uint32_t>(b.Farben) * 4;
    QByteArray d;
    d.append(b.Signatur, 2);
    Schreibe32(d, datenbeginn + static_cast<std::uint32_t>(schritt * zeilen));
    Schreibe32(d, 0);
    Schreibe32(d, datenbeginn);
    Schreibe32(d, b.Infokopf);
    Schreibe32(d, static_cast<std::uint32_t>(b.AngegebeneBreite != 0 ? b.AngegebeneBreite : b.Breite));
    Schreibe32(d, static_cast<std::uint32_t>(b.AngegebeneHoehe != 0 ? b.AngegebeneHoehe : b.Hoehe));
    Schreibe16(d, 1);
    Schreibe16(d, b.Bits);
    Schreibe32(d, b.Kompression);
    Schreibe32(d, 0);  // image size
    Schreibe32(d, 0);  // pixels per metre
    Schreibe32(d, 0);
    Schreibe32(d, b.Farben == 256 ? 0 : static_cast<std::uint32_t>(b.Farben));  // colours used
    Schreibe32(d, 0);
    for (int i = 0; i < b.Farben; ++i)
        Schreibe32(d, static_cast<std::uint32_t>(i * 0x010101));
    for (int k = 0; k < zeilen; ++k) {
        const int zeile = b.Hoehe < 0 ? k : zeilen - 1 - k;
        for (int spalte = 0; spalte < schritt; ++spalte)
            d.append(spalte < b.Breite ? static_cast<char>(b.Grau(zeile, spalte)) : '\x7f');
    }
    d.chop(b.Fehlende);
    return d;
}

inline void SchreibeBmp(const QString& name, const BmpDatei& b)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(BmpBytes(b));
}

} // namespace lk::test
