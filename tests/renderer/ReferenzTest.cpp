// Every pixel of a few small frames against a compact tracer written straight
// from the model: plain doubles, no geometry library, none of the renderer's code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "renderer/Testszene.h"

namespace lk {
namespace {

struct D3 {
    double x = 0, y = 0, z = 0;
};
D3 operator-(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
D3 operator+(D3 a, D3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
D3 operator*(double f, D3 a) { return {f * a.x, f * a.y, f * a.z}; }
double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Len(D3 a) { return std::sqrt(Dot(a, a)); }
D3 Unit(D3 a)
{
    const double l = Len(a);
    return {a.x / l, a.y / l, a.z / l};
}

constexpr double Pi = 3.14159265358979323846;

// A scene as the user answers it.
struct Modell {
    const char* Name;
    bool Relativ, Kamera, Farbig, Doppler, Nachfuehren;
    D3 V;    // velocity of whichever moves
    D3 Ort;  // portrait centre as entered
    double Vergroesserung;
    bool Rueckseite = false;  // the frame shows the portrait's back face
};

void PrintTo(const Modell& m, std::ostream* os) { *os << m.Name; }

// The whole model for one frame of the small window, from the answers alone.
//
// A relativistic picture sees the moving bodies contracted by 1/γ along the
// motion v̂ and not across it: the world about the camera's place when the camera
// moves, the portrait about its centre when it moves. Along x or y alone that is
// one axis's contraction, and the contracted box and floor are hit directly. Any
// other motion is followed in the bodies' rest coordinates: every ray is
// stretched by γ along v̂ about the same point and hits the bodies at rest.
class Referenz {
public:
    Referenz(const Modell& m, int fensterbreite, int fensterhoehe) : m_(m)
    {
        W_ = 240;
        H_ = 180;
        g_ = {1, 1, 1};
        const bool achse = m.V.z == 0 && (m.V.x == 0 || m.V.y == 0);
        if (m.Relativ && achse)
            g_ = {1 / std::sqrt(1 - m.V.x * m.V.x), 1 / std::sqrt(1 - m.V.y * m.V.y), 1};
        gestreckt_ = m.Relativ && !achse;
        breite_ = W_ * m.Vergroesserung / g_.y;
        hoehe_ = H_ * m.Vergroesserung / g_.z;
        quader_ = {10, 50, hoehe_};
        if (m.Relativ)
            quader_ = {quader_.x / g_.x, quader_.y / g_.y, quader_.z / g_.z};
        u_ = m.Kamera ? D3{-m.V.x, -m.V.y, -m.V.z} : m.V;
        betragU_ = Len(u_);
        gammaU_ = m.Relativ ? 1 / std::sqrt(1 - betragU_ * betragU_) : 1.0;
        ort_ = m.Ort;
        if (m.Relativ && m.Kamera) {
            ort_.x /= g_.x;
            ort_.y /= g_.y;
        }
        e_ = Unit(m.V);
        kameraOrt_ = ort_;
        if (gestreckt_ && m.Kamera)
            kameraOrt_ = Dehne(ort_, 1 / gammaU_);
        if (gestreckt_ && !m.Kamera)
            aufpunkt_ = ort_ + Dehne(D3{-ort_.x, -ort_.y, -ort_.z}, gammaU_);
        bodenZ_ = ort_.z - quader_.z / 2;
        bodenMitte_ = m.Kamera ? D3{-ort_.x, -ort_.y, bodenZ_} : D3{0, 0, bodenZ_};

        links_ = (fensterbreite - 159) / 2;
        rechts_ = links_ + 159;
        oben_ = (fensterhoehe - 111) / 2;
        unten_ = oben_ + 111;
        const double filmhoehe = 0.018 * 112 / 160;
        massstabX_ = (rechts_ - links_) / (0.018 - -0.018);
        massstabY_ = (unten_ - oben_) / (filmhoehe - -filmhoehe);
        filmOben_ = filmhoehe;

        if (m.Nachfuehren)
            drehung_ = Drehung();
    }

    int Links() const { return links_; }
    int Rechts() const { return rechts_; }
    int Oben() const { return oben_; }
    int Unten() const { return unten_; }

    enum class Quelle { Vorderseite, Rueckseite, Boden, Himmel };

    // Colour number of one pixel, and where its light came from.
    int Pixel(int spalte, int zeile, Quelle& quelle) const
    {
        const double w = -0.018 + (spalte - links_) / massstabX_;
        const double h = filmOben_ + (oben_ - zeile) / massstabY_;
        D3 n = Unit({0.025, -w, -h});
        if (m_.Nachfuehren) {
            const double c = std::cos(drehung_), s = std::sin(drehung_);
            n = {c * n.x - s * n.y, s * n.x + c * n.y, n.z};
        }
        const double i = m_.Farbig ? 1.0 : Intensitaet(n);
        const double d = Dopplerfaktor(n);

        int farbe = 0;
        quelle = Quelle::Himmel;
        if (const int seite = Portrait(n, farbe)) {
            quelle = seite == 1 ? Quelle::Vorderseite : Quelle::Rueckseite;
            if (!m_.Farbig)
                farbe = Hell(farbe, i);
        } else if (Boden(n, farbe)) {
            quelle = Quelle::Boden;
            if (!m_.Farbig && m_.Kamera)
                farbe = Hell(farbe, i);
        }
        if (m_.Doppler)
            farbe = Verschoben(farbe, d);
        return std::clamp(farbe, 0, 255);
    }

private:
    // r scaled by f along the motion, kept across it.
    D3 Dehne(D3 r, double f) const
    {
        const double laengs = (f - 1) * Dot(r, e_);
        return {r.x + laengs * e_.x, r.y + laengs * e_.y, r.z + laengs * e_.z};
    }

    // Turn about z toward where the portrait centre stood when its light left it.
    double Drehung() const
    {
        const double mm = Len(kameraOrt_);
        double t = mm;
        if (!(m_.Kamera && !m_.Relativ)) {
            // (1 − u²) t² + 2 (M·u) t − M² = 0, larger root.
            const double a = 1 - betragU_ * betragU_, b = 2 * Dot(kameraOrt_, u_), c = -mm * mm;
            t = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
        }
        const D3 p = kameraOrt_ - t * u_;
        return std::atan2(p.y, p.x) + Pi;
    }

    // Relativistic: the searchlight law D², D = 1/(γ(1 − u·n)). Classical: x²/w with
    // w = √(1 − β² sin² θ) and x = β cos θ + w, the speed of light along n seen
    // from a classically moving camera.
    double Intensitaet(D3 n) const
    {
        if (betragU_ == 0)
            return 1;
        if (m_.Relativ) {
            const double k = gammaU_ * (1 - Dot(u_, n));
            return 1 / (k * k);
        }
        const double mu = std::clamp(Dot(u_, n) / betragU_, -1.0, 1.0);
        const double w = std::sqrt(1 - betragU_ * betragU_ * (1 - mu) * (1 + mu));
        const double x = betragU_ * mu + w;
        return x * x / w;
    }

    double Dopplerfaktor(D3 n) const
    {
        const double un = Dot(u_, n);
        if (m_.Relativ)
            return gammaU_ * (1 - un);
        return m_.Kamera ? 1 / (1 + un) : 1 - un;
    }

    // Direction of the light in the frame of an object moving with v; false when
    // classical light cannot reach a camera that fast.
    bool Lichtrichtung(D3 n, D3 v, D3& ergebnis) const
    {
        double x = 1;
        if (m_.Kamera && !m_.Relativ) {
            const double un = Dot(v, n), disk = un * un - (Dot(v, v) - 1);
            if (disk < 0)
                return false;
            x = un + std::sqrt(disk);
        }
        ergebnis = Unit(x * n - v);
        return true;
    }

    // The face the light left, 1 front or 2 back, or 0.
    int Portrait(D3 n, int& farbe) const
    {
        D3 l = n;
        if (betragU_ != 0 && !Lichtrichtung(n, u_, l))
            return 0;
        if (gestreckt_)
            l = Dehne(l, gammaU_);
        const D3 a = aufpunkt_;
        if (breite_ * hoehe_ == 0)
            return 0;
        // Front face at x = ort.x + 0.005 facing +x, back face at ort.x − 0.005 facing −x.
        for (const int seite : {1, 2}) {
            const double ebene = ort_.x + (seite == 1 ? 0.005 : -0.005);
            const double richtung = seite == 1 ? l.x : -l.x;
            if (richtung <= 0)
                continue;
            const double t = (ebene - a.x) / l.x;
            if (t >= 0)
                continue;
            const D3 p{a.x + l.x * t, a.y + l.y * t, a.z + l.z * t};
            const double uu = (seite == 1 ? 1 : -1) * (p.y - ort_.y), vv = p.z - ort_.z;
            if (std::fabs(uu) > breite_ / 2 || std::fabs(vv) > hoehe_ / 2)
                continue;
            farbe = Textur(uu, vv, seite);
            return seite;
        }
        return 0;
    }

    int Textur(double uu, double vv, int seite) const
    {
        double x = (uu / breite_ + 0.5) * W_;
        const double y = (-vv / hoehe_ + 0.5) * H_;
        if (seite == 2)
            x = W_ - x;
        const int ix0 = int(x), iy0 = int(y);
        const double fx = x - ix0, fy = y - iy0;
        const int ix = std::clamp(ix0, 0, W_ - 1), iy = std::clamp(iy0, 0, H_ - 1);
        auto g = [](int r, int c) { return double(test::Portraitmuster(r, c)); };
        const double grau = (1 - fy) * ((1 - fx) * g(iy, ix) + fx * g(iy, ix + 1)) +
                            fy * ((1 - fx) * g(iy + 1, ix) + fx * g(iy + 1, ix + 1));
        const int c = int(std::nearbyint(0.245 * grau));
        return seite == 2 ? c + 193 : c;
    }

    bool Boden(D3 n, int& farbe) const
    {
        // The floor moves with the world when the camera moves, else it rests with the camera.
        const D3 v = m_.Kamera ? u_ : D3{};
        D3 l = n;
        if (!Lichtrichtung(n, v, l))
            l = n;
        if (gestreckt_ && m_.Kamera)
            l = Dehne(l, gammaU_);
        // Seen from above only.
        if (l.z <= 0)
            return false;
        const double t = bodenZ_ / l.z;
        if (t >= 0)
            return false;
        const D3 p = t * l;
        if (std::fabs(p.y - bodenMitte_.y) > 100000 || std::fabs(p.x - bodenMitte_.x) > 200000)
            return false;

        const bool kontrahiert = m_.Relativ && m_.Kamera;
        const double sx = kontrahiert ? 20 / g_.x : 20, sy = kontrahiert ? 20 / g_.y : 20;
        const double ox = kontrahiert ? 100000 / g_.x : 100000, oy = kontrahiert ? 100000 / g_.y : 100000;
        double px = 0, py = 0;
        if (m_.Kamera) {
            px = u_.x != 0 ? ort_.x : 0;
            py = u_.x == 0 || u_.y != 0 ? ort_.y : 0;
        }
        const long i = long(std::fabs((p.x - ox - px) / sx)), j = long(std::fabs((p.y - oy - py) / sy));
        farbe = (i % 2 + j % 2 == 1) ? 100 : 110;

        if (m_.Kamera && u_.x != 0 && u_.y == 0) {
            if (std::fabs(p.x - ort_.x) < 0.1)
                farbe = 63;
            if (std::fabs(p.x) / quader_.x < 0.15 && std::fabs(p.y) / (quader_.y / 5) < 0.15)
                farbe = 0;
        }
        return true;
    }

    int Hell(int c, double i) const
    {
        const double r = std::nearbyint(c * i / 8);
        return r > 255 && !m_.Doppler ? 255 : int(std::min(r, 1e9));
    }

    int Verschoben(int c, double d) const
    {
        if (c == 0 || c == 63)
            return c;
        if (!m_.Kamera && (c == 100 || c == 110))
            return c;
        if (!m_.Farbig)
            return int(std::min(std::nearbyint(c / d), 255.0));
        const double lambda = (c * (400.0 / 255) + 380) * d;
        const double k = std::nearbyint((lambda - 380) / 400 * 255);
        return k < 0 || k > 252 ? 0 : int(k);
    }

    Modell m_;
    int W_, H_;
    D3 g_, quader_, u_, ort_, bodenMitte_;
    bool gestreckt_ = false;
    D3 e_, kameraOrt_, aufpunkt_;
    double breite_, hoehe_, betragU_, gammaU_, bodenZ_;
    int links_, rechts_, oben_, unten_;
    double massstabX_, massstabY_, filmOben_;
    double drehung_ = 0;
};

// The ramp palette shows 64, 128 and 192 as the same black as 0.
int Sichtbar(int c) { return c % 64 == 0 ? 0 : c; }

class ReferenzTest : public test::SzenenTest, public ::testing::WithParamInterface<Modell> {};

TEST_P(ReferenzTest, EveryPixelAsTheModelGivesIt)
{
    const Modell& m = GetParam();
    p.AntwortRelativ = m.Relativ ? u'j' : u'n';
    p.AntwortKamera = m.Kamera ? u'j' : u'n';
    p.AntwortFarbig = m.Farbig ? u'j' : u'n';
    p.AntwortDoppler = m.Doppler ? u'j' : u'n';
    p.AntwortNachfuehren = m.Nachfuehren ? u'j' : u'n';
    FlagsAusAntworten(p);
    p.Werte.Kamerageschwindigkeit = p.Werte.Portraitgeschwindigkeit = {m.V.x, m.V.y, m.V.z};
    p.Werte.Portraitort = {m.Ort.x, m.Ort.y, m.Ort.z};
    p.Werte.Vergroesserung = m.Vergroesserung;
    Aufbauen();
    BildBerechnen(s, p.Werte, ErsterBildort(s), k, bild);

    const Referenz ref(m, Fensterbreite, Fensterhoehe);
    ASSERT_EQ(s.Bild.Links, ref.Links());
    ASSERT_EQ(s.Bild.Oben, ref.Oben());
    int anzahl[4] = {0, 0, 0, 0};
    int abweichungen = 0;
    std::ostringstream erste;
    for (int zeile = ref.Oben(); zeile <= ref.Unten(); ++zeile)
        for (int spalte = ref.Links(); spalte <= ref.Rechts(); ++spalte) {
            Referenz::Quelle quelle;
            const int erwartet = Sichtbar(ref.Pixel(spalte, zeile, quelle));
            ++anzahl[static_cast<int>(quelle)];
            const int ist = LiesPunkt(k, spalte, zeile);
            if (ist != erwartet && ++abweichungen <= 5)
                erste << " (" << spalte << ", " << zeile << "): " << ist << " instead of " << erwartet << ";";
        }
    EXPECT_EQ(abweichungen, 0) << erste.str();
    // The frame shows what it is meant to test.
    EXPECT_GT(anzahl[0] + anzahl[1], 100) << "portrait pixels";
    EXPECT_GT(anzahl[2], 100) << "floor pixels";
    EXPECT_EQ(anzahl[1] > 100, m.Rueckseite) << "back face pixels";
}

const Modell Modelle[] = {
    {"RelativisticCameraMoving", true, true, true, false, false, {-0.9, 0, 0}, {-70, 0, 0}, 0.3},
    {"PortraitSidewaysWithDoppler", true, false, true, true, false, {0, 0.6, 0}, {-40, 0, -2}, 0.1},
    {"PortraitBehindTheMovingCamera", true, true, true, false, false, {-0.9, 0, 0}, {4, -20, 0}, 0.1, true},
    {"ClassicalCameraMoving", false, true, true, false, false, {-0.9, 0, 0}, {-70, 0, 0}, 0.3},
    {"ClassicalCameraRecedingWithDoppler", false, true, true, true, false, {0.2, 0, 0}, {-70, 0, 0}, 0.3},
    {"BlackAndWhiteObliqueCamera", true, true, false, false, false, {-0.5, 0.3, 0.1}, {-40, 5, 0}, 0.1},
    {"BlackAndWhiteClassicalPortraitWithDoppler", false, false, false, true, false, {0.3, 0.2, 0}, {-40, 0, 0}, 0.1},
    {"FollowingASidewaysPortrait", true, false, true, true, true, {0, 0.6, 0}, {-30, 15, 0}, 0.1},
    {"FollowingFromAClassicalCamera", false, true, true, false, true, {0, -0.5, 0}, {-30, 15, -3}, 0.1},
};

INSTANTIATE_TEST_SUITE_P(Bilder, ReferenzTest, ::testing::ValuesIn(Modelle),
                         [](const ::testing::TestParamInfo<Modell>& info) { return info.param.Name; });

} // namespace
} // namespace lk
