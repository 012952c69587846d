#include "Palette.h"

#include <algorithm>

namespace lk {

namespace {

// The sixteen colours of the default palette in 6-bit components (red, green, blue).
constexpr int Grundfarben[16][3] = {
    {0, 0, 0},    {0, 0, 40},   {0, 40, 0},  {0, 40, 40},  {40, 7, 7},   {40, 0, 40},  {40, 30, 0},   {49, 49, 49},
    {26, 26, 26}, {0, 0, 63},   {9, 63, 9},  {0, 63, 63},  {63, 10, 10}, {44, 0, 63},  {63, 63, 18},  {63, 63, 63},
};

// Colours of the named numbers for colour drawing, in the order Schwarz, Blau, ... Weiss.
constexpr int Namensfarben[16][3] = {
    {0, 0, 0},       {0, 0, 255},     {0, 128, 0},   {0, 0, 128},   {255, 0, 0},   {128, 0, 128},
    {128, 0, 0},     {192, 192, 192}, {128, 128, 128}, {0, 255, 255}, {0, 255, 0}, {128, 128, 0},
    {0, 128, 128},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
};

Farbwert Komponenten(int rot, int gruen, int blau)
{
    return static_cast<Farbwert>(rot + gruen * 256 + blau * 65536);
}

// Writes entry n of Farbtabelle and Rgb without rebuilding the reverse lookup.
void SetzeEintrag(Palette& p, int n, Farbwert farbe)
{
    p.Farbtabelle[n] = farbe;
    p.Rgb[n] = AlsRgb(farbe);
}

void SetzeBeideTabellen(Palette& p, int n, int faktor, int rot, int gruen, int blau)
{
    SetzeEintrag(p, n, Komponenten(faktor * rot, faktor * gruen, faktor * blau));
    p.QuadTabelle[n] = {static_cast<std::uint8_t>(faktor * blau), static_cast<std::uint8_t>(faktor * gruen),
                        static_cast<std::uint8_t>(faktor * rot), 0};
}

// Inserting in ascending number order and skipping colours already present
// makes every colour find its lowest number.
void BaueRueckschau(Palette& p)
{
    p.RueckNummer.fill(-1);
    for (int n = 0; n < 256; ++n) {
        const QRgb farbe = p.Rgb[n];
        int platz = Streuwert(farbe);
        while (p.RueckNummer[platz] >= 0 && p.RueckFarbe[platz] != farbe)
            platz = NaechsterPlatz(platz);
        if (p.RueckNummer[platz] >= 0)
            continue;
        p.RueckFarbe[platz] = farbe;
        p.RueckNummer[platz] = static_cast<std::int16_t>(n);
    }
}

} // namespace

Palette::Palette()
{
    StandardPalette(*this);
}

QRgb AlsRgb(Farbwert farbe)
{
    return qRgb(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                static_cast<int>((farbe >> 16) & 0xFF));
}

Farbwert AlsFarbwert(QRgb rgb)
{
    return Komponenten(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void SetzeFarbe(Palette& p, int n, int faktor, int rot, int gruen, int blau)
{
    SetzeBeideTabellen(p, n, faktor, rot, gruen, blau);
    BaueRueckschau(p);
}

void StandardPalette(Palette& p)
{
    for (int n = 0; n < 256; ++n) {
        const auto& f = Grundfarben[n % 16];
        SetzeBeideTabellen(p, n, 4, f[0], f[1], f[2]);
    }
    p.Schwarz = 0;
    p.Blau = 1;
    p.Gruen = 2;
    p.Dunkelblau = 3;
    p.Rot = 4;
    p.Violett = 5;
    p.Dunkelrot = 6;
    p.Hellgrau = 7;
    p.Grau = 8;
    p.Tuerkis = 9;
    p.Hellgruen = 10;
    p.Oliv = 11;
    p.Petrol = 12;
    p.Magenta = 13;
    p.Gelb = 14;
    p.Weiss = 15;
    // Pure white, the window's clearing colour, so that a cleared pixel reads back as
    // Weiss (4 · 63 gives only 252); the repeats of entry 15 keep 252.
    SetzeBeideTabellen(p, 15, 1, 255, 255, 255);
    p.Hintergrundfarbe = p.Weiss;
    BaueRueckschau(p);
}

void RampenPalette(Palette& p)
{
    // The colours come from the core, which the web edition shares.
    for (int n = 0; n < 256; ++n) {
        const rampe::Farbe8 f = rampe::Farbe(n);
        SetzeBeideTabellen(p, n, 1, f.Rot, f.Gruen, f.Blau);
    }
    p.Schwarz = rampe::Schwarz;
    p.Weiss = rampe::Weiss;
    p.Hintergrundfarbe = p.Weiss;
    BaueRueckschau(p);
}

void NamensFarben(Palette& p)
{
    if (!p.Farbig) {
        // Fixed numbers, whatever the named numbers hold.
        for (int n = 0; n < 15; ++n)
            SetzeEintrag(p, n, Komponenten(0, 0, 0));
        SetzeEintrag(p, 15, Komponenten(255, 255, 255));
    } else {
        const int nummern[16] = {p.Schwarz, p.Blau,  p.Gruen,     p.Dunkelblau, p.Rot,  p.Violett,
                                 p.Dunkelrot, p.Hellgrau, p.Grau, p.Tuerkis,    p.Hellgruen, p.Oliv,
                                 p.Petrol,  p.Magenta, p.Gelb,    p.Weiss};
        for (int i = 0; i < 16; ++i) {
            const auto& f = Namensfarben[i];
            SetzeEintrag(p, nummern[i], Komponenten(f[0], f[1], f[2]));
        }
    }
    BaueRueckschau(p);
}

} // namespace lk
