// The moving bodies where a textbook puts them: every sampled point of the
// portrait and the floor, Lorentz-transformed from its rest frame into the
// camera's frame at the picture's moment, followed along its light to the film,
// is what the probe of that pixel reports to have hit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "renderer/Strahlprobe.h"
#include "renderer/Testszene.h"

namespace lk {
namespace {

struct D3 {
    double x = 0, y = 0, z = 0;
};
D3 operator+(D3 a, D3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
D3 operator-(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
D3 operator*(double f, D3 a) { return {f * a.x, f * a.y, f * a.z}; }
double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Len(D3 a) { return std::sqrt(Dot(a, a)); }

// An event at rest position r' and rest time t' of a frame moving with u through
// the camera's frame (origins together at t = t' = 0), in the camera's frame:
//   t = γ(t' + u·r'),   r = r' + (γ − 1)(r'·û)û + γ u t'.
// The rest time is chosen so that t = 0: the body as the camera's frame sees it
// at the picture's moment.
D3 ImKamerasystemBeiNull(D3 rRuhe, D3 u)
{
    const double beta = Len(u);
    if (beta == 0)
        return rRuhe;
    const double gamma = 1 / std::sqrt(1 - beta * beta);
    const D3 e = (1 / beta) * u;
    const double tRuhe = -Dot(u, rRuhe);
    return rRuhe + (gamma - 1) * Dot(rRuhe, e) * e + gamma * tRuhe * u;
}

// The direction of travel of the light that reaches the aperture at t = 0 from the
// point at x then, moving with u: it left x − uT at −T, with |x − uT| = T.
D3 Ankunftsrichtung(D3 x, D3 u)
{
    const double a = 1 - Dot(u, u), b = 2 * Dot(x, u), c = -Dot(x, x);
    const double t = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    return (-1 / t) * (x - t * u);
}

struct Fall {
    const char* Name;
    bool KameraBewegt;
    Wert3 V;
    Wert3 Mitte;  // the portrait's centre as entered: where the light shows it inside the picture
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.Name; }

class KontraktionTest : public test::SzenenTest, public ::testing::WithParamInterface<Fall> {
protected:
    static constexpr double Breite = 24, Hoehe = 18;  // the 241 x 181 portrait at magnification 0.1
    const D3 Mitte{GetParam().Mitte.X, GetParam().Mitte.Y, GetParam().Mitte.Z};

    void SetUp() override
    {
        SzenenTest::SetUp();
        const Fall& f = GetParam();
        p.AntwortKamera = f.KameraBewegt ? u'j' : u'n';
        p.AntwortGross = u'j';
        p.AntwortEinzelbild = u'n';
        p.Werte.Kamerageschwindigkeit = p.Werte.Portraitgeschwindigkeit = f.V;
        p.Werte.Portraitort = GetParam().Mitte;
        p.Werte.Vergroesserung = 0.1;
        Aufbauen(800, 600);
        lage = Lage();
        const Wert3& v = f.V;
        // The velocity of the moving bodies relative to the camera.
        u = f.KameraBewegt ? D3{-v.X, -v.Y, -v.Z} : D3{v.X, v.Y, v.Z};
    }

    // Where the camera's frame sees the rest point r of the portrait (or of the floor) at t = 0.
    D3 Erwartet(D3 r, bool portrait) const
    {
        if (GetParam().KameraBewegt)
            return ImKamerasystemBeiNull(r, u);  // the world, its origin at the camera at t = 0
        if (!portrait)
            return r;  // the floor rests with the camera
        return Mitte + ImKamerasystemBeiNull(r - Mitte, u);  // the portrait, about its centre
    }

    // The pixel nearest to where light travelling along n meets the inverted film;
    // false where it misses the picture.
    bool Pixel(D3 n, int& spalte, int& zeile) const
    {
        const double f = p.Werte.Brennweite;
        const double w = -f * n.y / n.x, h = -f * n.z / n.x;
        if (n.x <= 0 || std::fabs(w) > 0.0175 || std::fabs(h) > WeltY(s.Film, s.Bild.Oben + 1))
            return false;
        const auto naechste = [](int von, int bis, auto welt, double ziel) {
            int beste = von;
            for (int i = von; i <= bis; ++i)
                if (std::fabs(welt(i) - ziel) < std::fabs(welt(beste) - ziel))
                    beste = i;
            return beste;
        };
        spalte = naechste(s.Bild.Links, s.Bild.Rechts, [&](int i) { return WeltX(s.Film, i); }, w);
        zeile = naechste(s.Bild.Oben, s.Bild.Unten, [&](int i) { return WeltY(s.Film, i); }, h);
        return true;
    }

    D3 Treffpunkt(int spalte, int zeile, Strahlziel& ziel) const
    {
        const Strahlprobe probe = StrahlProben({s, lage, p.Werte, bild}, zeile, spalte);
        ziel = probe.Ziel;
        return {probe.Treffpunkt.X, probe.Treffpunkt.Y, probe.Treffpunkt.Z};
    }

    // The rest point r, seen: the probe of its pixel hits ziel within the pixel's
    // own footprint of r's place in the camera's frame. Returns whether r is in the picture.
    bool Pruefen(D3 r, Strahlziel ziel, const char* was)
    {
        const D3 x = Erwartet(r, ziel != Strahlziel::Boden);
        int spalte = 0, zeile = 0;
        if (!Pixel(Ankunftsrichtung(x, u), spalte, zeile))
            return false;
        Strahlziel getroffen{}, nebenan{};
        const D3 treffer = Treffpunkt(spalte, zeile, getroffen);
        const double fussabdruck = std::max(Len(Treffpunkt(spalte + 1, zeile, nebenan) - treffer),
                                            Len(Treffpunkt(spalte, zeile + 1, nebenan) - treffer));
        EXPECT_EQ(getroffen, ziel) << was << " at pixel " << spalte << ", " << zeile;
        EXPECT_LT(Len(treffer - x), 1.5 * fussabdruck)
            << was << ": expected (" << x.x << ", " << x.y << ", " << x.z << "), hit (" << treffer.x << ", "
            << treffer.y << ", " << treffer.z << "), a pixel covers " << fussabdruck;
        return true;
    }

    Bildlage lage;
    D3 u;
};

TEST_P(KontraktionTest, PortraitAndFloorStandWhereTheLorentzTransformationPutsThem)
{
    // Points of the portrait's front face, 5 mm before its centre plane.
    int portrait = 0;
    for (const double a : {-0.7, -0.35, 0.0, 0.35, 0.7})
        for (const double b : {-0.7, 0.0, 0.7})
            portrait += Pruefen(Mitte + D3{0.005, a * Breite / 2, b * Hoehe / 2}, Strahlziel::PortraitVorn, "portrait");
    EXPECT_GE(portrait, 4) << "portrait points in the picture";
    // Points of the floor before the portrait's foot, where a moving camera sees it contracted.
    if (!GetParam().KameraBewegt)
        return;
    const double boden = Mitte.z - Hoehe / 2;
    int flur = 0;
    for (const double x : {-15.0, -25.0, -35.0})
        for (const double y : {-10.0, 0.0, 10.0})
            flur += Pruefen({x, y, boden}, Strahlziel::Boden, "floor");
    EXPECT_GE(flur, 3) << "floor points in the picture";
}

// Each portrait stands where the light that shows it comes from in front of the camera.
const Fall Faelle[] = {
    {"CameraAlongX", true, {-0.8, 0, 0}, {-40, 3, 2}},
    {"CameraOblique", true, {-0.6, 0.6, 0}, {-40, 3, 2}},
    {"CameraAlongZ", true, {0, 0, 0.8}, {-40, 0, -53}},
    {"CameraOutOfThePlane", true, {-0.5, -0.3, 0.5}, {-40, 3, 2}},
    {"PortraitAlongY", false, {0, 0.8, 0}, {-40, 32, 2}},
    {"PortraitOblique", false, {0.5, -0.4, 0}, {-40, -32, 2}},
    {"PortraitAlongZ", false, {0, 0, -0.8}, {-40, 0, -32}},
};

INSTANTIATE_TEST_SUITE_P(Bewegungen, KontraktionTest, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<Fall>& info) { return info.param.Name; });

} // namespace
} // namespace lk
