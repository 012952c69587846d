#include "Portraitbild.h"

#include <algorithm>
#include <cmath>

#include "Rampe.h"
#include "errors/Fehler.h"

namespace lk {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t Dateikopfgroesse = 14;
constexpr std::size_t Infokopfgroesse = 40;

std::uint32_t LiesU32(Bytes d, std::size_t ort)
{
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(d[ort + i]); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

std::int32_t LiesI32(Bytes d, std::size_t ort) { return static_cast<std::int32_t>(LiesU32(d, ort)); }

std::uint16_t LiesU16(Bytes d, std::size_t ort) { return static_cast<std::uint16_t>(d[ort] | d[ort + 1] << 8); }

[[noreturn]] void Verweigern(const std::string& dateiname, const std::string& grund)
{
    throw DateiFehler(dateiname, grund);
}

// The header fields the store needs, refused unless the rows are 8-bit grey
// levels the store can hold.
struct Bildkopf {
    std::size_t Datenbeginn = 0;
    int Breite = 0;
    int Hoehe = 0;
};

Bildkopf LiesBildkopf(Bytes d, const std::string& dateiname)
{
    if (d.size() < Dateikopfgroesse + Infokopfgroesse)
        Verweigern(dateiname, "file ends inside the BMP header");
    // Without the signature and an info header of the usual size the fields below mean nothing.
    if (d[0] != 'B' || d[1] != 'M' || LiesU32(d, Dateikopfgroesse) < Infokopfgroesse)
        Verweigern(dateiname, "not a BMP file");
    const std::int32_t breite = LiesI32(d, 18);
    const std::int32_t hoehe = LiesI32(d, 22);
    const std::uint16_t bits = LiesU16(d, 28);
    const std::uint32_t kompression = LiesU32(d, 30);
    if (hoehe < 0)
        Verweigern(dateiname, "top-down BMP rows are not supported");
    if (breite < 1 || hoehe < 1 || breite > Portraitbild::GroessteSeite || hoehe > Portraitbild::GroessteSeite)
        Verweigern(dateiname, "picture of " + std::to_string(breite) + " x " + std::to_string(hoehe) +
                                  " pixels is outside 1..1280 x 1..1280");
    if (bits != 8)
        Verweigern(dateiname, "picture has " + std::to_string(bits) + " bits per pixel, not 8");
    if (kompression != 0)
        Verweigern(dateiname, "picture is compressed");
    return Bildkopf{LiesU32(d, 10), breite, hoehe};
}

} // namespace

void PortraitLeeren(Portraitbild& bild)
{
    bild.Pixel.clear();
    bild.LetzteSpalte = 0;
    bild.LetzteZeile = 0;
}

void PortraitAusBytes(Portraitbild& bild, std::span<const std::uint8_t> d, const std::string& dateiname)
{
    const Bildkopf kopf = LiesBildkopf(d, dateiname);
    // Each stored row is padded to a multiple of 4 bytes; the last row's padding may be missing.
    const std::size_t schritt = (static_cast<std::size_t>(kopf.Breite) * 8 + 31) / 32 * 4;
    const std::size_t ende = kopf.Datenbeginn + static_cast<std::size_t>(kopf.Hoehe - 1) * schritt +
                             static_cast<std::size_t>(kopf.Breite);
    // The data offset is the file's own number: compare without overflow.
    if (kopf.Datenbeginn > d.size() || ende > d.size())
        Verweigern(dateiname, "file ends before the last pixel row");

    // Read into fresh storage so a refused file leaves the previous picture whole.
    std::vector<std::uint8_t> pixel(static_cast<std::size_t>(kopf.Breite) * static_cast<std::size_t>(kopf.Hoehe));
    for (int k = 0; k < kopf.Hoehe; ++k) {
        // The file holds the bottom row first.
        const std::uint8_t* quelle =
            d.data() + kopf.Datenbeginn + static_cast<std::size_t>(kopf.Hoehe - 1 - k) * schritt;
        std::copy(quelle, quelle + kopf.Breite, pixel.begin() + static_cast<std::ptrdiff_t>(k) * kopf.Breite);
    }
    bild.Pixel = std::move(pixel);
    bild.LetzteSpalte = kopf.Breite - 1;
    bild.LetzteZeile = kopf.Hoehe - 1;
}

int PortraitFarbe(const Portraitbild& bild, const geometrie::TTreffer& treffer, int seitennummer, double breite,
                  double hoehe)
{
    // The side faces show their own colour.
    if (seitennummer > 2)
        return treffer.Farbe;
    const int w = bild.LetzteSpalte;
    const int h = bild.LetzteZeile;
    // A picture of one column or row has no extent in the world and is never hit.
    if (w < 1 || h < 1)
        return 0;

    double x = (treffer.U / breite + 0.5) * w;
    const double y = (-treffer.V / hoehe + 0.5) * h;
    // The back face shows the picture as seen through the slab.
    if (seitennummer == 2)
        x = w - x;

    int ix = static_cast<int>(x);
    int iy = static_cast<int>(y);
    const double fx = x - ix;
    const double fy = y - iy;
    // Keep ix + 1 and iy + 1 inside the picture; the fractions stay as they were.
    ix = std::min(std::max(ix, 0), w - 1);
    iy = std::min(std::max(iy, 0), h - 1);

    const std::uint8_t* oben = bild.Zeile(iy);
    const std::uint8_t* unten = bild.Zeile(iy + 1);
    const double g = (1 - fy) * ((1 - fx) * oben[ix] + fx * oben[ix + 1]) +
                     fy * ((1 - fx) * unten[ix] + fx * unten[ix + 1]);
    const int c = static_cast<int>(std::lrint(0.245 * g));
    return seitennummer == 2 ? c + rampe::Rueckseite : c;
}

} // namespace lk
