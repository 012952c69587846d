#pragma once
// A row's colour numbers worked out several pixels per instruction: the portrait
// and floor hits, the texels and squares, brightness and Doppler shift, with the
// same IEEE operations in the same order as the row calculator's pixel-by-pixel
// path, so each pixel has the same bits. The widest vectors the processor offers
// are chosen when the program runs; the program itself needs no more than the
// x86-64 baseline.

#include <cstddef>
#include <cstdint>

namespace lk {

// How many doubles the arrays handed over must hold beyond the row's width at
// most: the kernel reads and writes whole vectors.
inline constexpr std::size_t Vektorrand = 8;

// A face as the rays from one Aufpunkt meet it (TZielrechteck), in plain numbers.
struct Vektorrechteck {
    bool Gueltig = false;
    double AX = 0, AY = 0, AZ = 0;  // Aufpunkt
    double Abstand = 0;
    double NX = 0, NY = 0, NZ = 0;  // Normale
    double A1X = 0, A1Y = 0, A1Z = 0;
    double A2X = 0, A2Y = 0, A2Z = 0;
    double MX = 0, MY = 0, MZ = 0;  // Mitte
    double Halbachse1 = 0, Halbachse2 = 0;
    double Farbe = 0;
};

// A divisor the same for every pixel and its reciprocal (NaN unless normal).
struct Vektorteiler {
    double Wert = 1;
    double Kehrwert = 1;
};

// What every pixel of a row reads, the same for each.
struct Vektorwerte {
    // The portrait's front and back face and its picture.
    bool PortraitGueltig = false;
    Vektorrechteck Vorn, Hinten;
    const std::uint8_t* Texel = nullptr;
    double Zeilenlaenge = 0;  // bytes from one row of the picture to the next
    double LetzteSpalte = 0, LetzteZeile = 0;
    bool Texturiert = false;  // at least two columns and two rows
    double Portraitbreite = 0, Portraithoehe = 0;
    // The floor, its squares and its marks.
    Vektorrechteck Boden;
    bool BodenWieDasPortrait = false;  // else the arrival direction made unit(n − V)
    double VX = 0, VY = 0, VZ = 0;
    double OX = 0, OY = 0, PX = 0, PY = 0;
    Vektorteiler QuadratX, QuadratY;
    double Karofarbe = 0;
    bool Markiert = false;
    double MarkeX = 0;
    Vektorteiler Laenge, Breite;
    // Brightness and Doppler shift.
    bool Schwarzweiss = false;
    bool Doppler = false;
    bool KameraBewegt = false;
    bool Relativistisch = false;
    double UX = 0, UY = 0, UZ = 0;
    double Beta = 0;  // |U|
    double Gamma = 1;
    double Dopplerwurzel = 1;
    double Bodenfarbe = 0;  // the scene's floor colours, which a resting floor keeps
    double Szenenkarofarbe = 0;
};

// The row's unit arrival directions n and the directions d towards the moving bodies.
struct Vektorstrahlen {
    const double* NX;
    const double* NY;
    const double* NZ;
    const double* DX;
    const double* DY;
    const double* DZ;
};

// The steps before the colours, as Zeile.cpp's loops work them out, for i below
// anzahl rounded up to whole vectors. The film directions of a row's columns,
// −(WeltLinks + (Links + i − BildschirmLinks) / Massstab) across, made unit
// vectors n, with their lengths; false unless every length was positive:
struct Filmzeile {
    double WeltLinks = 0;
    double BildschirmLinks = 0;
    double Massstab = 1;
    double Links = 0;
    double Brennweite = 0;
    double Y0 = 0;
};
bool VektorNormieren(const Filmzeile& z, std::size_t anzahl, double* nx, double* ny, double* nz, double* laenge);
// n turned by the row-major matrix m.
void VektorDrehen(const double (&m)[3][3], std::size_t anzahl, double* nx, double* ny, double* nz);
// unit(n − u) and the length of n − u; false unless every length was positive.
bool VektorLichtrichtungen(double ux, double uy, double uz, std::size_t anzahl, const double* nx, const double* ny,
                           const double* nz, double* dx, double* dy, double* dz, double* laenge);
// d stretched by gamma along the unit direction e.
void VektorStrecken(double ex, double ey, double ez, double gamma, std::size_t anzahl, double* dx, double* dy,
                    double* dz);

// farben[i] for i below anzahl, rounded up to whole vectors: the pixel's colour
// number for light that arrives from the portrait's frame along d, or −1 where
// the pixel needs the careful path. True when there is such a pixel.
bool VektorFarben(const Vektorwerte& w, const Vektorstrahlen& r, std::size_t anzahl, std::int32_t* farben);

} // namespace lk
