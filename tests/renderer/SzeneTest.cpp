/*
 * Builds scenes through the SzenenTest fixture from the answers and values in p and checks what
 * Aufbauen derives in s and k: Lorentz factors, contracted portrait place and step, portrait and
 * box sizes, the floor rectangle, colours, and the picture window with its film mapping. Each test
 * changes a few fields of the default answers before calling Aufbauen; values in p.Werte must stay
 * as entered while s holds the derived ones. Refusals arrive as GleitkommaFehler for speeds and
 * windows and as DateiFehler for a portrait file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "errors/Fehler.h"
#include "geometry/VektorVergleich.h"
#include "renderer/Testszene.h"

namespace lk {
namespace {

using geometrie::GleicherVektor;
using geometrie::Vektor;
using test::SchreibeBmp;
using test::SzenenTest;

constexpr double GammaNullNeun = 2.2941573387056;  // 1 / √(1 − 0.81)

// Per-axis factors and measures compared as vectors, their length included.
geometrie::TVektor AlsVektor(const Wert3& w) { return Vektor(w.X, w.Y, w.Z); }

using SzeneAufbauenTest = SzenenTest;

TEST_F(SzeneAufbauenTest, DefaultSceneContractsPositionAndStepAlongTheMotion)
{
    // The default: camera moving at −0.9 c along x, relativistic, portrait entered at (−70, 0, 0).
    Aufbauen();

    EXPECT_TRUE(s.KameraBewegt);
    EXPECT_TRUE(s.Relativistisch);
    EXPECT_TRUE(GleicherVektor(AlsVektor(s.Gamma), Vektor(GammaNullNeun, 1, 1), 1e-9)) << "Gamma";
    // −70 / 2.2941573 = −30.5123: the place is contracted along x about the camera.
    EXPECT_NEAR(s.Portraitort.X, -30.5122926048, 1e-9);
    EXPECT_EQ(s.Portraitort.Z, 0.0);
    // The x step 10 is contracted the same way: 10 / 2.2941573 = 4.3589.
    EXPECT_NEAR(s.deltax, 4.3588989435, 1e-9);
    // What the user entered stays as entered.
    EXPECT_EQ(p.Werte.Portraitort.X, -70.0);
    EXPECT_EQ(p.Werte.deltax, 10.0);
    EXPECT_EQ(s.Anzeigeort.X, -70.0);
    // The relative velocity is the camera's negated, the world's velocity as the camera sees it.
    EXPECT_TRUE(GleicherVektor(s.Relativgeschwindigkeit, Vektor(0.9, 0, 0), 1e-9)) << "Relativgeschwindigkeit";
    EXPECT_DOUBLE_EQ(s.Relativgeschwindigkeit.Betrag, 0.9);
    EXPECT_TRUE(GleicherVektor(s.Kamerageschwindigkeit, Vektor(-0.9, 0, 0), 1e-9)) << "Kamerageschwindigkeit";

    // The 241 x 181 portrait at magnification 0.3.
    EXPECT_DOUBLE_EQ(s.Portraitbreite, 72.0);
    // 240 × 0.3 = 72 and 180 × 0.3 = 54.
    EXPECT_DOUBLE_EQ(s.Portraithoehe, 54.0);
    // Only the box's x edge is contracted, 10 / γ = 4.359; its height follows the portrait's 54.
    EXPECT_TRUE(GleicherVektor(AlsVektor(s.Quadermass), Vektor(10 / GammaNullNeun, 50, 54), 1e-9)) << "Quadermass";

    // The floor rests in the world, centred under where the camera started, at the portrait's foot.
    EXPECT_TRUE(GleicherVektor(s.Bodenrechteck.Mitte, Vektor(30.5122926048, 0, -27), 1e-9)) << "floor centre";
    // Achse1 × Achse2 = (0, 1, 0) × (−1, 0, 0) = (0, 0, 1), the upward normal; the centre's z of
    // −27 is half the portrait height below its centre.
    EXPECT_TRUE(GleicherVektor(s.Bodenrechteck.Achse1, Vektor(0, 1, 0), 1e-9)) << "floor Achse1";
    EXPECT_TRUE(GleicherVektor(s.Bodenrechteck.Achse2, Vektor(-1, 0, 0), 1e-9)) << "floor Achse2";
    EXPECT_TRUE(GleicherVektor(s.Bodenrechteck.Normale, Vektor(0, 0, 1), 1e-9)) << "floor Normale";
    EXPECT_DOUBLE_EQ(s.Bodenrechteck.Halbachse1, 100000.0);
    EXPECT_DOUBLE_EQ(s.Bodenrechteck.Halbachse2, 200000.0);
    EXPECT_EQ(s.Bodenrechteck.Farbe, 110);

    EXPECT_EQ(s.Seitenfarbe, (geometrie::Seitenfarben{255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(s.Karofarbe, 100);
    EXPECT_EQ(s.Bodenfarbe, 110);
    EXPECT_TRUE(k.Farben.Farbig);
    // The palette's white is 63, not 255.
    EXPECT_EQ(k.Farben.Weiss, 63);
    EXPECT_EQ(k.Farben.Schwarz, 0);
}

TEST_F(SzeneAufbauenTest, MovingPortraitTakesItsOwnLorentzFactorsAndLeavesThePositionAlone)
{
    p.AntwortKamera = u'n';
    // 0.6 c along y gives γ_y = 1 / √(1 − 0.36) = 1.25.
    p.Werte.Portraitgeschwindigkeit = {0, 0.6, 0};
    p.Werte.Doppler = true;
    Aufbauen();

    EXPECT_TRUE(GleicherVektor(AlsVektor(s.Gamma), Vektor(1, 1.25, 1), 1e-9)) << "Gamma";
    // With the camera at rest the portrait's centre and the step stay as entered.
    EXPECT_EQ(s.Portraitort.X, -70.0);
    EXPECT_EQ(s.deltax, 10.0);
    EXPECT_TRUE(GleicherVektor(s.Relativgeschwindigkeit, Vektor(0, 0.6, 0), 1e-9)) << "Relativgeschwindigkeit";
    // √(1 − 0.36) = 0.8.
    EXPECT_DOUBLE_EQ(s.Dopplerwurzel, 0.8);
    // Only extents along the motion shrink: width 72 / 1.25 = 57.6 and box y 50 / 1.25 = 40;
    // height and box x stay.
    EXPECT_DOUBLE_EQ(s.Portraitbreite, 72.0 / 1.25);
    EXPECT_TRUE(GleicherVektor(AlsVektor(s.Quadermass), Vektor(10, 40, 54), 1e-9)) << "Quadermass";
    // Here the floor rests with the camera, centred at the origin.
    EXPECT_TRUE(GleicherVektor(s.Bodenrechteck.Mitte, Vektor(0, 0, -27), 1e-9)) << "floor centre";
}

TEST_F(SzeneAufbauenTest, ObliqueMotionIsContractedAlongItsDirectionNotAxisByAxis)
{
    // Speed² = 0.36 + 0.36 = 0.72, so γ = 1 / √0.28 ≈ 1.890.
    p.Werte.Kamerageschwindigkeit = {-0.6, -0.6, 0};
    p.Werte.Portraitort = {-70, -10, 5};
    p.Werte.deltay = 2;
    Aufbauen();

    // The scene keeps the world at rest; each ray is stretched by the one γ of the speed.
    EXPECT_TRUE(GleicherVektor(AlsVektor(s.Gamma), Vektor(1, 1, 1), 1e-15)) << "Gamma";
    // Oblique motion is carried by Ruhekoordinaten, one γ and a unit direction, instead of
    // per-axis factors.
    ASSERT_TRUE(s.Ruhekoordinaten);
    EXPECT_NEAR(s.Ruhekoordinaten->Gamma, 1 / std::sqrt(1 - 0.72), 1e-12);
    EXPECT_TRUE(GleicherVektor(s.Ruhekoordinaten->Richtung, Vektor(-M_SQRT1_2, -M_SQRT1_2, 0), 1e-15));
    EXPECT_EQ(s.Portraitort.X, -70.0);
    EXPECT_EQ(s.Portraitort.Y, -10.0);
    EXPECT_EQ(s.deltay, 2.0);
    EXPECT_EQ(s.Anzeigeort.Y, -10.0);
    // The floor centre is the entered place's x and y negated, with z = 5 − 27 = −22.
    EXPECT_TRUE(GleicherVektor(s.Bodenrechteck.Mitte, Vektor(70, 10, 5 - 27), 1e-9)) << "floor centre";

    // In the camera's frame the portrait's centre is contracted about the camera
    // along v̂ = −(1, 1, 0)/√2 only: of (−70, −10, 5) the part along v̂, 40√2 v̂, shrinks by γ.
    const double gamma = 1 / std::sqrt(1 - 0.72);
    // 40 × (0.52915 − 1) = −18.834, so the centre lands near (−51.166, 8.834, 5).
    const double laengs = 40 * (1 / gamma - 1);
    EXPECT_TRUE(GleicherVektor(Lage().Kameramitte, Vektor(-70 - laengs, -10 - laengs, 5), 1e-9)) << "centre";
}

TEST_F(SzeneAufbauenTest, MotionAlongXOrYKeepsItsContractionOfOneAxis)
{
    // Motion along one axis leaves Ruhekoordinaten empty and puts 1.25 on that axis only.
    for (const Wert3 v : {Wert3{-0.6, 0, 0}, Wert3{0, 0.6, 0}}) {
        p.Werte.Kamerageschwindigkeit = v;
        Aufbauen();
        EXPECT_FALSE(s.Ruhekoordinaten);
        EXPECT_TRUE(GleicherVektor(AlsVektor(s.Gamma), Vektor(v.X ? 1.25 : 1, v.Y ? 1.25 : 1, 1), 1e-12));
    }
    // Along z the portrait's height is contracted once, and with it its place and the floor below it.
    p.Werte.Kamerageschwindigkeit = {0, 0, 0.6};
    p.Werte.Portraitort = {-70, 0, 10};
    Aufbauen();
    ASSERT_TRUE(s.Ruhekoordinaten);
    // 10 / 1.25 = 8; x and y keep −70 and 0.
    EXPECT_TRUE(GleicherVektor(Lage().Kameramitte, Vektor(-70, 0, 8), 1e-12));
}

TEST_F(SzeneAufbauenTest, ClassicalSceneReadsTheOtherPortraitAndContractsNothing)
{
    // An 801 × 601 file, last column 800, which the classical scene loads in place of the default
    // portrait.
    SchreibeBmp(QStringLiteral("karmino.bmp"), test::Portraitdatei(801, 601));
    p.AntwortRelativ = u'n';
    Aufbauen();

    EXPECT_FALSE(s.Relativistisch);
    EXPECT_TRUE(GleicherVektor(AlsVektor(s.Gamma), Vektor(1, 1, 1), 1e-9)) << "Gamma";
    EXPECT_EQ(bild.LetzteSpalte, 800);
    // 800 × 0.3 = 240 and 600 × 0.3 = 180: width is the last column index times the magnification,
    // as 240 × 0.3 = 72 in the default.
    EXPECT_DOUBLE_EQ(s.Portraitbreite, 240.0);
    EXPECT_DOUBLE_EQ(s.Portraithoehe, 180.0);
    EXPECT_TRUE(GleicherVektor(AlsVektor(s.Quadermass), Vektor(10, 50, 180), 1e-9)) << "Quadermass";
    EXPECT_EQ(s.Portraitort.X, -70.0);
    // Floor centre is the uncontracted place negated, half of 180 below the centre.
    EXPECT_TRUE(GleicherVektor(s.Bodenrechteck.Mitte, Vektor(70, 0, -90), 1e-9)) << "floor centre";
}

TEST_F(SzeneAufbauenTest, PictureWindowAndFilmForEachSize)
{
    struct Fall {
        const char* Name;
        QChar Gross;
        bool Einzelbild;
        int Links, Rechts, Oben, Unten;
    };
    // Client area 800 wide, drawing area 578 high, text 15 high.
    const Fall faelle[] = {
        {"small", u'n', true, 320, 479, 233, 344},
        {"large animation", u'j', false, 128, 671, 113, 464},
        {"full window", u'j', true, 50, 750, 90, 568},
        {"full window, English yes", u'y', true, 50, 750, 90, 568},
    };
    // Small: (800 − 159) / 2 = 320 and (578 − 111) / 2 = 233 centre a 160 × 112 window; the full
    // window leaves 50 pixels at either side, and the 'y' case shows an English yes counts like
    // 'j'.
    for (const Fall& f : faelle) {
        p.AntwortGross = f.Gross;
        p.Werte.Einzelbild = f.Einzelbild;
        p.AntwortEinzelbild = f.Einzelbild ? u'j' : u'n';
        p.Werte.Portraitort = {-70, 0, 0};
        k.Text.Zeilenhoehe = 15;
        // Client width 800, drawing height 578.
        Aufbauen(800, 578);
        EXPECT_EQ(s.Bild.Links, f.Links) << f.Name;
        EXPECT_EQ(s.Bild.Rechts, f.Rechts) << f.Name;
        EXPECT_EQ(s.Bild.Oben, f.Oben) << f.Name;
        EXPECT_EQ(s.Bild.Unten, f.Unten) << f.Name;

        // A film 36 mm wide, as high as the window's proportions ask, top row highest.
        const double hoehe = 0.018 * (f.Unten - f.Oben + 1) / (f.Rechts - f.Links + 1);
        // For the small window the film reaches 0.018 × 112 / 160 = 0.0126 above and below the
        // centre; the outermost columns and rows map exactly onto the film's edges.
        EXPECT_DOUBLE_EQ(WeltX(k.Welt, f.Links), -0.018) << f.Name;
        EXPECT_DOUBLE_EQ(WeltX(k.Welt, f.Rechts), 0.018) << f.Name;
        EXPECT_DOUBLE_EQ(WeltY(k.Welt, f.Oben), hoehe) << f.Name;
        EXPECT_DOUBLE_EQ(WeltY(k.Welt, f.Unten), -hoehe) << f.Name;
    }
}

TEST_F(SzeneAufbauenTest, SpeedsOfLightAreRefusedBeforeAnyRowIsDrawn)
{
    struct Fall {
        const char* Name;
        QChar Relativ;
        Wert3 V;
        bool Wirft;
    };
    // (−0.8, 0.8, 0) has speed √1.28 ≈ 1.13 although each component is below 1; only the
    // relativistic scene needs √(1 − v²).
    const Fall faelle[] = {
        {"component of 1", u'j', {-1.0, 0, 0}, true},
        {"component beyond 1", u'j', {0, 0, 1.2}, true},
        {"each component below 1, the speed above", u'j', {-0.8, 0.8, 0}, true},
        {"classical pictures know no Lorentz factor", u'n', {-0.8, 0.8, 0}, false},
    };
    for (const Fall& f : faelle) {
        // Resets p, lauf and bild so a case that threw leaves nothing behind for the next.
        Standardwerte(p, lauf, bild);
        p.AntwortRelativ = f.Relativ;
        p.Werte.Kamerageschwindigkeit = f.V;
        if (f.Wirft)
            EXPECT_THROW(Aufbauen(), GleitkommaFehler) << f.Name;
        else
            EXPECT_NO_THROW(Aufbauen()) << f.Name;
    }
}

TEST_F(SzeneAufbauenTest, ARefusedPortraitStopsTheStartNamingFileAndReason)
{
    // The default relativistic scene loads vestrand.bmp, so a 4-bit file written there makes
    // Aufbauen fail.
    test::BmpDatei vierBit = test::Portraitdatei();
    vierBit.Bits = 4;
    SchreibeBmp(QStringLiteral("vestrand.bmp"), vierBit);
    try {
        Aufbauen();
        ADD_FAILURE() << "started with a 4-bit portrait";
    } catch (const DateiFehler& e) {
        // The file name is matched as a substring of the stored path.
        EXPECT_NE(e.Datei().find("vestrand.bmp"), std::string::npos) << e.what();
        EXPECT_NE(e.Grund().find("bits per pixel"), std::string::npos) << e.what();
    }
}

TEST_F(SzeneAufbauenTest, AWindowTooSmallForAFullPictureIsRefused)
{
    // A large single picture in a client area 100 wide and 400 high is refused with the same
    // exception type as speeds of light.
    p.AntwortGross = u'j';
    k.Text.Zeilenhoehe = 15;
    EXPECT_THROW(Aufbauen(100, 400), GleitkommaFehler);
}

} // namespace
} // namespace lk
