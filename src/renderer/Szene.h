#pragma once
// The scene a calculation draws, and the row calculator that works out its
// pixels one screen row at a time.
//
// World coordinates are metres with the camera's aperture at the origin; the
// camera looks along -x, z points up; the film lies at x = +Brennweite.
// Velocities are multiples of the speed of light.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry/Lorentz.h"
#include "geometry/Strahl.h"
#include "geometry/Weltabbildung.h"
#include "Portraitbild.h"
#include "Rampe.h"
#include "Szenenwerte.h"

namespace lk {

// What the row renderer works out first for each pixel of a row.
struct Pixelstrahl {
    geometrie::TVektor N;  // the unit direction the light arrives along
    // Along which, from the aperture, the moving bodies' points that sent it stand
    // at the picture's moment: unit(n − u) (n classically at rest), stretched into
    // their rest coordinates where the scene has Ruhekoordinaten.
    geometrie::TVektor D;
    bool Strahl = false;   // false where the film point gives no ray: black
    bool Licht = false;    // false where no light from the portrait's frame arrives
};

// Where the picture lies in window pixels, all bounds inclusive.
struct Bildrechteck {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;

    int Breite() const { return std::max(Rechts - Links + 1, 0); }
    int Hoehe() const { return std::max(Unten - Oben + 1, 0); }
};

// Everything a calculation's frames share, set up once when the dialogue ends
// and only read afterwards: by every row of every frame, on any thread.
struct Szene {
    Bildrechteck Bild;
    Weltabbildung Film;  // window pixels to film coordinates
    bool KameraBewegt = false;
    bool Relativistisch = false;
    // A motion along x or along y alone is contracted on its own axis: Gamma holds
    // its Lorentz factor there and 1 on the others, and the sizes and positions
    // below are contracted. Any other motion is contracted along its own direction,
    // which no box of the scene can show: then Gamma is 1, the scene holds the
    // moving bodies as they are at rest, and every ray is stretched into their rest
    // coordinates instead (Ruhekoordinaten).
    Wert3 Gamma{1, 1, 1};
    std::optional<geometrie::TKontraktion> Ruhekoordinaten;
    double Portraitbreite = 0;  // world units
    double Portraithoehe = 0;
    Wert3 Quadermass;           // 10, 50, Portraithoehe, contracted as above
    geometrie::TVektor Relativgeschwindigkeit;  // of the portrait relative to the camera
    geometrie::TVektor Kamerageschwindigkeit;   // kept for the frame header
    double Relativgamma = 1;    // Lorentz factor of the relative speed; 1 classically
    double Dopplerwurzel = 1;
    // Colour numbers in the ramp palette, the same for every scene.
    geometrie::Seitenfarben Seitenfarbe{rampe::Quaderseite, rampe::Quaderseite, rampe::Quaderseite,
                                        rampe::Quaderseite, rampe::Quaderseite, rampe::Quaderseite};
    int Karofarbe = rampe::Karo;    // the darker floor squares
    int Bodenfarbe = rampe::Boden;  // the floor and its lighter squares
    geometrie::TRechteck Bodenrechteck;
    Wert3 Anzeigeort;  // the first frame's position as entered, for the header and the limits
    // Where the portrait stands in the first frame and how far it moves per frame,
    // as the scene sees them: contracted along the motion when the camera moves
    // relativistically.
    Wert3 Portraitort;
    double deltax = 0, deltay = 0;
};

// Where the portrait stands in one frame. Frame k's is the first frame's with
// the steps added k times in order, so a frame has the same bits however many
// frames were drawn before it, on whatever thread.
struct Bildort {
    Wert3 Anzeigeort;   // as entered: the header and the animation's limits go by it
    Wert3 Portraitort;  // as the scene sees it
};

// What the rays of one frame need of its position, worked out once at its start.
struct Bildlage {
    Wert3 Portraitort;  // as the scene sees it; the floor's squares travel with it
    geometrie::TVektor Portraitmitte;  // as the scene holds it
    geometrie::TVektor Kameramitte;    // in the camera's frame at the picture's moment
    // With Ruhekoordinaten: the aperture in the portrait's rest coordinates, where
    // every stretched ray to the portrait starts.
    geometrie::TVektor Ruheaufpunkt;
    geometrie::TQuader Portraitquader;
    geometrie::TMatrix3 Nachfuehrmatrix;  // the camera turn when Nachfuehren
};

// A point of the portrait (portrait) or the floor as the scene holds it, in the
// camera's frame at the picture's moment: with Ruhekoordinaten, the rest
// coordinates of a moving body contracted about its fixed point (the camera's
// place for a moving world, the portrait's centre for a moving portrait).
geometrie::TVektor ImKamerasystem(const Szene& s, const Bildlage& lage, const geometrie::TVektor& punkt,
                                  bool portrait);

// Where a picture is laid out: the window's drawing area and the height of a
// line of the header's text, which a large single picture leaves six of above it.
struct Bildlayout {
    int Breite = 0;
    int Hoehe = 0;
    int Zeilenhoehe = 0;
};

// The picture rectangle: centred 160 x 112 or 544 x 352, or the whole drawing
// area below the header for a large single picture. Throws GleitkommaFehler when
// the area is too small for that.
Bildrechteck Bildfenster(const Szenenwerte& p, const Bildlayout& layout);

// Whether the values show the relativistic picture's portrait (vestrand.bmp)
// rather than the classical one's (karmino.bmp).
bool RelativistischesPortrait(const Szenenwerte& p);

// The scene the values give for that layout and portrait: picture rectangle, film
// mapping, Lorentz factors, relative velocity, contraction, floor. Reads no file
// and draws nothing. The entered position and steps stay as they are; the scene
// holds them contracted. Throws GleitkommaFehler for a speed of light or more.
Szene SzeneAus(const Szenenwerte& p, const Bildlayout& layout, const Portraitbild& bild);

// The scene seen through a picture window k times coarser, from (0, 0): every
// k-th pixel of every k-th row, at the exact picture's own film points.
Szene GrobeSzene(const Szene& szene, int k);

// The first frame's position.
Bildort ErsterBildort(const Szene& s);
// The next frame's: the entered position moved by the entered steps, the scene's
// by its own.
Bildort NaechsterBildort(const Bildort& ort, const Szene& s, const Szenenwerte& p);

// Start of a frame at ort: the portrait's centre and box, and the camera turn
// when Nachfuehren. Throws GleitkommaFehler as KameraNachfuehren does.
Bildlage BildBeginnen(const Szene& s, const Szenenwerte& p, const Bildort& ort);

// How long the light now arriving from punkt (where it stands at the picture's
// moment, moving with u relative to the camera) has travelled, c = 1: in a
// classical picture with a moving camera the light crosses the resting world at
// speed 1; otherwise it is the t with |punkt − t·u| = t. Throws GleitkommaFehler
// when no such time exists: a relative speed of light straight across the line
// of sight (at the speed of light along it there still is one).
double Lichtlaufzeit(const Szene& s, const geometrie::TVektor& punkt, const geometrie::TVektor& u);

// Rotation about z that points the film centre at where the portrait centre
// stood when the light now arriving left it. Throws GleitkommaFehler when no
// travel time exists: a relative speed of light straight across the line of
// sight (at the speed of light along it there still is one).
geometrie::TMatrix3 KameraNachfuehren(const Szene& s, const geometrie::TVektor& portraitmitte,
                                      const geometrie::TVektor& u);

// The floor's colour number at punkt with the markers of a world moving along the
// viewing axis alone: a white line under the portrait's position, a black patch
// under the camera.
int BodenMarke(const Szene& s, const Bildlage& lage, const geometrie::TVektor& punkt, int farbe);

// What every row of one frame reads and no row changes.
struct Bildauftrag {
    const Szene& Szenerie;
    const Bildlage& Lage;
    const Szenenwerte& Werte;
    const Portraitbild& Portrait;
};

struct Strahlprotokoll;

// How a row's colours are worked out: several pixels per instruction with the
// widest vectors the processor offers, or one pixel after the other, the
// reference the vectors are held to. Both give the same colour numbers.
enum class Rechenweg { Vektoren, Einzeln };

// Works out rows. It holds one row's rays and colour numbers and nothing else,
// so each thread that works out rows of a frame has one of its own.
class Zeilenrechner {
public:
    explicit Zeilenrechner(Rechenweg weg = Rechenweg::Vektoren) : weg_(weg) {}
    // The colour numbers of screen row zeile across the picture, one for each
    // element of nummern, as wide as the picture.
    void Faerben(const Bildauftrag& a, int zeile, std::span<std::uint8_t> nummern);
    // The same into the calculator's own row, valid until its next call.
    std::span<const std::uint8_t> Faerben(const Bildauftrag& a, int zeile);
    // The steps of the pixel in screen row zeile, window column spalte, recorded:
    // its rays worked out with its row's, then its colour number, which it returns.
    int Protokollieren(const Bildauftrag& a, int zeile, int spalte, Strahlprotokoll& protokoll);
    // The same for every pixel of the row, whose rays are worked out once: one
    // record and one colour number for each element of protokolle and farben,
    // as wide as the picture.
    void ZeileProtokollieren(const Bildauftrag& a, int zeile, std::span<Strahlprotokoll> protokolle,
                             std::span<int> farben);

private:
    // One row's rays component by component, so that the loops over a row work
    // out several pixels per instruction. Each pixel's Pixelstrahl is made from
    // them. The directions reach a vector's width past the row's end.
    struct Zeilenstrahlen {
        std::vector<double> NX, NY, NZ;  // Pixelstrahl::N
        std::vector<double> DX, DY, DZ;  // Pixelstrahl::D
        std::vector<double> Laenge;      // of each direction before it was made a unit vector
        std::vector<std::uint8_t> Strahl, Licht;
    };
    void Richtungen(const Bildauftrag& a, int zeile);
    void Portraitrichtungen(const Bildauftrag& a);
    Pixelstrahl StrahlAn(std::size_t i) const;
    void Einzeln(const Bildauftrag& a, std::span<std::uint8_t> nummern);
    void Vektoriell(const Bildauftrag& a, std::span<std::uint8_t> nummern);

    Rechenweg weg_;
    Zeilenstrahlen strahlen_;
    std::vector<std::int32_t> farben_;  // the vectors' colour numbers, −1 for the careful path
    std::vector<std::uint8_t> nummern_;
};


} // namespace lk
