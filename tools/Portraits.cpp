// Draws the two shipped portraits, vestrand.bmp (relativistic pictures) and
// karmino.bmp (classical pictures), into a directory:
//
//     portraits <directory>
//
// Everything is drawn with integer geometry and the program's own stroke letters,
// never with a system font or a maths library, so the files come out byte for
// byte the same on every machine. Straight lines, a frame, a grid, a face and
// lettering that reads wrong when mirrored let aberration, contraction and the
// back face show at a glance.

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Breite = 241;  // LetzteSpalte 240
constexpr int Hoehe = 181;   // LetzteZeile 180

// Grey levels: the pixel value is the grey level.
using Grau = std::uint8_t;

struct Leinwand {
    std::vector<Grau> Pixel = std::vector<Grau>(static_cast<std::size_t>(Breite * Hoehe), 0);

    void Setze(int x, int y, Grau g)
    {
        // Strokes near the edge may reach past it.
        if (x < 0 || y < 0 || x >= Breite || y >= Hoehe)
            return;
        Pixel[static_cast<std::size_t>(y * Breite + x)] = g;
    }
};

struct Punkt {
    int X, Y;
};

void Rechteck(Leinwand& l, int links, int oben, int rechts, int unten, Grau g)
{
    for (int y = oben; y <= unten; ++y)
        for (int x = links; x <= rechts; ++x)
            l.Setze(x, y, g);
}

// A frame of the given thickness, inside the rectangle.
void Rahmen(Leinwand& l, int links, int oben, int rechts, int unten, int dicke, Grau g)
{
    Rechteck(l, links, oben, rechts, oben + dicke - 1, g);
    Rechteck(l, links, unten - dicke + 1, rechts, unten, g);
    Rechteck(l, links, oben, links + dicke - 1, unten, g);
    Rechteck(l, rechts - dicke + 1, oben, rechts, unten, g);
}

// A filled disc; radius 0 is a single pixel.
void Scheibe(Leinwand& l, int mx, int my, int r, Grau g)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r + r)
                l.Setze(mx + dx, my + dy, g);
}

// Bresenham's line, every point stamped with a disc of radius r.
void Linie(Leinwand& l, Punkt a, Punkt b, int r, Grau g)
{
    const int dx = b.X > a.X ? b.X - a.X : a.X - b.X;
    const int dy = b.Y > a.Y ? a.Y - b.Y : b.Y - a.Y;
    const int sx = a.X < b.X ? 1 : -1;
    const int sy = a.Y < b.Y ? 1 : -1;
    int fehler = dx + dy;
    for (;;) {
        Scheibe(l, a.X, a.Y, r, g);
        if (a.X == b.X && a.Y == b.Y)
            return;
        const int f2 = 2 * fehler;
        if (f2 >= dy) {
            fehler += dy;
            a.X += sx;
        }
        if (f2 <= dx) {
            fehler += dx;
            a.Y += sy;
        }
    }
}

void Linienzug(Leinwand& l, std::initializer_list<Punkt> punkte, int r, Grau g)
{
    const Punkt* vorher = nullptr;
    for (const Punkt& p : punkte) {
        if (vorher)
            Linie(l, *vorher, p, r, g);
        vorher = &p;
    }
}

// Midpoint circle; only the octant points that pass the filter are stamped, so
// that arcs (a mouth, a brow) come from the same routine.
template <typename Filter>
void Kreisbogen(Leinwand& l, int mx, int my, int radius, int r, Grau g, Filter nimm)
{
    int x = radius;
    int y = 0;
    int fehler = 1 - radius;
    while (x >= y) {
        const Punkt achtel[8] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const Punkt& p : achtel)
            if (nimm(p.X, p.Y))
                Scheibe(l, mx + p.X, my + p.Y, r, g);
        ++y;
        if (fehler < 0) {
            fehler += 2 * y + 1;
        } else {
            --x;
            fehler += 2 * (y - x) + 1;
        }
    }
}

void Kreis(Leinwand& l, int mx, int my, int radius, int r, Grau g)
{
    Kreisbogen(l, mx, my, radius, r, g, [](int, int) { return true; });
}

// --- Stroke letters ----------------------------------------------------------
// Each letter is a set of polylines on a grid 4 units wide and 6 high, y down.

struct Strich {
    std::vector<Punkt> Punkte;
};

std::vector<Strich> Buchstabe(char c)
{
    switch (c) {
    case 'A': return {{{{0, 6}, {2, 0}, {4, 6}}}, {{{1, 3}, {3, 3}}}};
    case 'D': return {{{{0, 0}, {0, 6}, {2, 6}, {4, 4}, {4, 2}, {2, 0}, {0, 0}}}};
    case 'E': return {{{{4, 0}, {0, 0}, {0, 6}, {4, 6}}}, {{{0, 3}, {3, 3}}}};
    case 'F': return {{{{4, 0}, {0, 0}, {0, 6}}}, {{{0, 3}, {3, 3}}}};
    case 'I': return {{{{2, 0}, {2, 6}}}, {{{1, 0}, {3, 0}}}, {{{1, 6}, {3, 6}}}};
    case 'K': return {{{{0, 0}, {0, 6}}}, {{{4, 0}, {0, 4}}}, {{{1, 3}, {4, 6}}}};
    case 'M': return {{{{0, 6}, {0, 0}, {2, 3}, {4, 0}, {4, 6}}}};
    case 'N': return {{{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}};
    case 'O': return {{{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}};
    case 'R': return {{{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}}, {{{2, 3}, {4, 6}}}};
    case 'S':
        return {{{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}};
    case 'T': return {{{{0, 0}, {4, 0}}}, {{{2, 0}, {2, 6}}}};
    case 'V': return {{{{0, 0}, {2, 6}, {4, 0}}}};
    case '1': return {{{{1, 1}, {2, 0}, {2, 6}}}, {{{1, 6}, {3, 6}}}};
    case '2': return {{{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}}};
    default: return {};
    }
}

// Text with its top-left corner at (x, y); mass is the length of one grid unit in pixels.
void Schrift(Leinwand& l, int x, int y, std::string_view text, int mass, int r, Grau g)
{
    for (const char c : text) {
        for (const Strich& s : Buchstabe(c))
            for (std::size_t i = 1; i < s.Punkte.size(); ++i)
                Linie(l, {x + s.Punkte[i - 1].X * mass, y + s.Punkte[i - 1].Y * mass},
                      {x + s.Punkte[i].X * mass, y + s.Punkte[i].Y * mass}, r, g);
        x += 6 * mass + r;
    }
}

// An arrow from a to b whose head at b has two barbs of the given length.
void PfeilRechts(Leinwand& l, Punkt a, Punkt b, int spitze, int r, Grau g)
{
    Linie(l, a, b, r, g);
    Linie(l, b, {b.X - spitze, b.Y - spitze}, r, g);
    Linie(l, b, {b.X - spitze, b.Y + spitze}, r, g);
}

void PfeilOben(Leinwand& l, Punkt a, Punkt b, int spitze, int r, Grau g)
{
    Linie(l, a, b, r, g);
    Linie(l, b, {b.X - spitze, b.Y + spitze}, r, g);
    Linie(l, b, {b.X + spitze, b.Y + spitze}, r, g);
}

// --- The two portraits ----------------------------------------------------------

// Light picture, dark drawing: a grid to show the bending of straight lines, a
// round face looking right, the name, and R, F and an arrow that all point right.
Leinwand Vestrand()
{
    Leinwand l;
    Rechteck(l, 0, 0, Breite - 1, Hoehe - 1, 225);
    for (int x = 20; x < Breite; x += 20)
        Rechteck(l, x, 0, x + 1, Hoehe - 1, 165);
    for (int y = 20; y < Hoehe; y += 20)
        Rechteck(l, 0, y, Breite - 1, y + 1, 165);
    Rahmen(l, 0, 0, Breite - 1, Hoehe - 1, 5, 25);

    Schrift(l, 25, 12, "VESTRAND", 4, 1, 20);

    // Face: head, eyes looking right, a raised left brow, a lopsided smile, one ear.
    Scheibe(l, 62, 110, 38, 245);
    Kreis(l, 62, 110, 38, 1, 40);
    Scheibe(l, 48, 98, 7, 255);
    Scheibe(l, 76, 98, 7, 255);
    Scheibe(l, 51, 98, 3, 10);
    Scheibe(l, 79, 98, 3, 10);
    Linie(l, {38, 84}, {56, 80}, 1, 40);
    Linie(l, {68, 86}, {86, 86}, 1, 40);
    Linienzug(l, {{62, 102}, {68, 116}, {60, 118}}, 1, 60);
    Kreisbogen(l, 66, 114, 20, 1, 30, [](int x, int y) { return y > 10 && x > -14; });
    Kreis(l, 100, 110, 7, 1, 40);

    Schrift(l, 128, 52, "R", 7, 2, 20);
    Schrift(l, 178, 52, "F", 7, 2, 20);
    PfeilRechts(l, {124, 132}, {218, 132}, 12, 2, 20);
    Schrift(l, 130, 146, "12", 3, 1, 60);
    return l;
}

// Dark picture, light drawing: diagonals and a target to show the contraction,
// a square face looking up, the name, and F and an arrow that point up.
Leinwand Karmino()
{
    Leinwand l;
    Rechteck(l, 0, 0, Breite - 1, Hoehe - 1, 50);
    for (int x = -Hoehe; x < Breite; x += 30)
        Linie(l, {x, Hoehe - 1}, {x + Hoehe - 1, 0}, 1, 85);
    Rahmen(l, 0, 0, Breite - 1, Hoehe - 1, 6, 240);
    Rahmen(l, 10, 10, Breite - 11, Hoehe - 11, 1, 160);

    // Target at the left, with a cross through its middle.
    for (int radius = 10; radius <= 40; radius += 10)
        Kreis(l, 56, 70, radius, 1, 210);
    Linie(l, {12, 70}, {100, 70}, 1, 210);
    Linie(l, {56, 26}, {56, 114}, 1, 210);

    // Face: a square head looking up, a mouth open to the right.
    Rechteck(l, 124, 28, 188, 98, 120);
    Rahmen(l, 124, 28, 188, 98, 3, 245);
    Rechteck(l, 136, 44, 150, 56, 250);
    Rechteck(l, 162, 44, 176, 56, 250);
    Rechteck(l, 140, 44, 146, 49, 0);
    Rechteck(l, 166, 44, 172, 49, 0);
    Linienzug(l, {{136, 82}, {176, 82}, {170, 88}, {142, 88}}, 1, 245);
    Linie(l, {156, 28}, {166, 12}, 1, 245);
    Scheibe(l, 166, 12, 4, 245);

    PfeilOben(l, {212, 92}, {212, 22}, 10, 2, 240);
    Schrift(l, 204, 104, "F", 4, 1, 240);
    Schrift(l, 37, 136, "KARMINO", 4, 1, 240);
    return l;
}

// --- BMP file -------------------------------------------------------------------

void Wort16(std::vector<std::uint8_t>& d, unsigned w)
{
    d.push_back(static_cast<std::uint8_t>(w & 0xFFu));
    d.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFFu));
}

void Wort32(std::vector<std::uint8_t>& d, unsigned w)
{
    Wort16(d, w & 0xFFFFu);
    Wort16(d, w >> 16);
}

// Uncompressed 8-bit BMP, rows bottom-up, a grey palette whose index is the grey level.
std::vector<std::uint8_t> AlsBmp(const Leinwand& l)
{
    const unsigned zeilenlaenge = (Breite + 3u) / 4u * 4u;
    const unsigned kopf = 14u + 40u + 256u * 4u;
    const unsigned pixelbytes = zeilenlaenge * Hoehe;
    std::vector<std::uint8_t> d;
    d.reserve(kopf + pixelbytes);
    // File header.
    d.push_back('B');
    d.push_back('M');
    Wort32(d, kopf + pixelbytes);
    Wort32(d, 0);
    Wort32(d, kopf);
    // Info header.
    Wort32(d, 40);
    Wort32(d, Breite);
    Wort32(d, Hoehe);
    Wort16(d, 1);
    Wort16(d, 8);
    Wort32(d, 0);  // no compression
    Wort32(d, pixelbytes);
    Wort32(d, 3780);  // 96 dpi
    Wort32(d, 3780);
    Wort32(d, 256);
    Wort32(d, 0);
    for (unsigned g = 0; g < 256; ++g) {
        for (int i = 0; i < 3; ++i)
            d.push_back(static_cast<std::uint8_t>(g));
        d.push_back(0);
    }
    for (int y = Hoehe - 1; y >= 0; --y) {
        for (int x = 0; x < Breite; ++x)
            d.push_back(l.Pixel[static_cast<std::size_t>(y * Breite + x)]);
        for (unsigned x = Breite; x < zeilenlaenge; ++x)
            d.push_back(0);
    }
    return d;
}

bool Schreiben(const std::string& name, const std::vector<std::uint8_t>& daten)
{
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) {
        std::perror(name.c_str());
        return false;
    }
    const bool ganz = std::fwrite(daten.data(), 1, daten.size(), f) == daten.size();
    const bool zu = std::fclose(f) == 0;
    if (!ganz || !zu)
        std::fprintf(stderr, "%s: could not be written completely\n", name.c_str());
    return ganz && zu;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    const std::string verzeichnis = std::string(argv[1]) + "/";
    const bool gut = Schreiben(verzeichnis + "vestrand.bmp", AlsBmp(Vestrand())) &&
                     Schreiben(verzeichnis + "karmino.bmp", AlsBmp(Karmino()));
    return gut ? 0 : 1;
}
