// The web edition's door into the core: a few C functions that the page's
// worker calls through WebAssembly. Scene values come in as numbers by key, the
// portraits as BMP bytes; colour numbers, the palette, a probe (JSON) and the
// picture's GIF file go out. Nothing here computes physics: SzeneAus,
// Zeilenrechner and StrahlProben do.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "export/Gifbild.h"
#include "renderer/Doppler.h"
#include "renderer/Draufsichtwerte.h"
#include "renderer/Probenfelder.h"
#include "renderer/Rampe.h"
#include "renderer/Strahlprobe.h"
#include "renderer/Szene.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define LK_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define LK_EXPORT extern "C"
#endif

namespace lk::web {
namespace {

// The batch command's presets (Standardwerte), for one large single picture.
Szenenwerte Vorgaben()
{
    Szenenwerte e;
    e.Vergroesserung = 0.3;
    e.Einzelbild = true;
    e.Groesse = Bildgroesse::Gross;
    e.Portraitort = {-70, 0, 0};
    e.Brennweite = 0.025;
    e.xMax = -200;
    e.deltax = 10;
    e.Kamerageschwindigkeit = {-0.9, 0, 0};
    return e;
}

// A frame: its scene and position, which the probe reads, and its colour numbers.
struct Rechenbild {
    std::optional<Szene> Szenerie;
    Bildlage Lage;
    Szenenwerte Gerechnet;
    std::vector<std::uint8_t> Nummern;
    int Breite = 0, Hoehe = 0;
};

// What the page has set. The velocity is entered once and belongs to the camera
// or the portrait, as the dialogue's Kamera answer says.
struct Stand {
    Szenenwerte Werte = Vorgaben();
    Wert3 Geschwindigkeit{-0.9, 0, 0};
    Bildlayout Layout{800, 578, 21};
    Portraitbild Portraits[2];  // the classical picture's (karmino), the relativistic one's (vestrand)
    bool Geladen[2] = {false, false};

    // The frames last computed in each place (side by side: 0 the classical, 1 the
    // relativistic picture); the place lk_platz chose is read and written.
    Rechenbild Bilder[2];
    int Platz = 0;

    std::string Fehler;
    std::string Probe;
    std::string Draufsicht;
    std::vector<std::uint8_t> Gif;
    std::uint8_t Wellenfarben[400] = {};
    std::uint8_t Palette[256 * 3] = {};
};

Stand& S()
{
    static Stand stand;
    return stand;
}

Rechenbild& B() { return S().Bilder[S().Platz]; }

const Portraitbild& PortraitFuer(const Szenenwerte& e)
{
    return S().Portraits[RelativistischesPortrait(e) ? 1 : 0];
}

// The values the page set, read as the frame's.
Szenenwerte Werte()
{
    Stand& s = S();
    Szenenwerte e = s.Werte;
    const bool kamera = e.Bewegt == Bewegung::Kamera;
    e.Kamerageschwindigkeit = kamera ? s.Geschwindigkeit : Wert3{0, 0, 0};
    e.Portraitgeschwindigkeit = kamera ? Wert3{0, 0, 0} : s.Geschwindigkeit;
    return e;
}

// The same checks the batch command makes before a picture, with its messages.
void Pruefen(const Szenenwerte& e)
{
    const Wert3& v = S().Geschwindigkeit;
    for (const double komponente : {v.X, v.Y, v.Z})
        if (!(std::fabs(komponente) < 1))
            throw std::invalid_argument("velocity component not less than 1 (the speed of light)");
    if (e.Portraitort.X >= 0 && e.Portraitort.X <= e.Brennweite)
        throw std::invalid_argument("the portrait stands inside the camera, between the aperture (x = 0) and the film "
                              "(x = focal length); it must stand in front of it: x < 0");
    if (!S().Geladen[RelativistischesPortrait(e) ? 1 : 0])
        throw std::invalid_argument("portrait not loaded");
}

void Zahl(std::string& json, double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    json += text;
}

void Vektor(std::string& json, const geometrie::TVektor& v)
{
    json += '[';
    Zahl(json, v.X);
    json += ',';
    Zahl(json, v.Y);
    json += ',';
    Zahl(json, v.Z);
    json += ']';
}

const char* Zielname(Strahlziel z)
{
    switch (z) {
    case Strahlziel::KeinStrahl: return "no_ray";
    case Strahlziel::Nichts: return "sky";
    case Strahlziel::PortraitVorn: return "portrait_front";
    case Strahlziel::PortraitHinten: return "portrait_back";
    case Strahlziel::Boden: return "floor";
    }
    return "";
}

const char* Bereichsname(Lichtbereich b)
{
    switch (b) {
    case Lichtbereich::Sichtbar: return "visible";
    case Lichtbereich::Ultraviolett: return "ultraviolet, invisible";
    case Lichtbereich::Infrarot: return "infrared, invisible";
    }
    return "";
}

// The probe as lorentzkamera-render --probe --json writes it, from the same list
// of values; "hits" is a key the page translates rather than a sentence.
std::string ProbeAlsJson(const Strahlprobe& p, int spalte, int zeile)
{
    struct Wert {
        std::string& J;
        void operator()(Strahlziel z) const { J += std::string("\"") + Zielname(z) + "\""; }
        void operator()(Lichtbereich b) const { J += std::string("\"") + Bereichsname(b) + "\""; }
        void operator()(int i) const { J += std::to_string(i); }
        void operator()(double x) const { Zahl(J, x); }
        void operator()(const geometrie::TVektor& v) const { Vektor(J, v); }
    };
    std::string j = "{\"pixel\":\"" + std::to_string(spalte) + "," + std::to_string(zeile) + "\"";
    for (const Probenfeld& f : Probenfelder(p)) {
        j += ",\"";
        j += f.Schluessel;
        j += "\":";
        std::visit(Wert{j}, f.Wert);
    }
    return j + "}";
}

void Punkt(std::string& json, const char* name, const Bodenpunkt& p)
{
    json += ",\"";
    json += name;
    json += "\":[";
    Zahl(json, p.X);
    json += ',';
    Zahl(json, p.Y);
    json += ']';
}

// The top view's numbers (Draufsichtwerte): metres and radians in the camera's frame.
std::string DraufsichtAlsJson(const Draufsichtwerte& d)
{
    std::string j = "{\"camera_moves\":";
    j += d.KameraBewegt ? "true" : "false";
    Punkt(j, "portrait_centre", d.Portraitmitte);
    Punkt(j, "half_width", d.Halbbreite);
    if (d.Lichtabgang)
        Punkt(j, "light_left_from", *d.Lichtabgang);
    Punkt(j, "velocity", d.Geschwindigkeit);
    j += ",\"view_direction\":";
    Zahl(j, d.Blickrichtung);
    j += ",\"half_angle\":";
    Zahl(j, d.Halbwinkel);
    j += '}';
    return j;
}

// The ramp palette as a GIF's colour table.
gif::Farbtabelle Gifpalette()
{
    gif::Farbtabelle tabelle{};
    for (int n = 0; n < 256; ++n) {
        const rampe::Farbe8 f = rampe::Farbe(n);
        tabelle[3 * n] = f.Rot;
        tabelle[3 * n + 1] = f.Gruen;
        tabelle[3 * n + 2] = f.Blau;
    }
    return tabelle;
}

// The desktop reads a picture back from its surface by colour, so its file holds
// each colour as the lowest number of that colour: the ramps' black 64, 128 and
// 192 become 0.
std::uint8_t Kleinste(int n)
{
    const rampe::Farbe8 f = rampe::Farbe(n);
    for (int m = 0;; ++m) {
        const rampe::Farbe8 g = rampe::Farbe(m);
        if (g.Rot == f.Rot && g.Gruen == f.Gruen && g.Blau == f.Blau)
            return static_cast<std::uint8_t>(m);
    }
}

} // namespace
} // namespace lk::web

using namespace lk;
using namespace lk::web;

// Sets one value by the batch command's key (Vergroesserung, Farbig, Relativ,
// Kamera, Doppler, Nachfuehren, x, y, z, Brennweite, vx, vy, vz; a letter's key
// takes 1 for yes and 0 for no) or the layout's (Breite, Hoehe, Zeilenhoehe).
// Returns 0, or -1 for an unknown key.
LK_EXPORT int lk_setzen(const char* schluessel, double wert)
{
    Stand& s = S();
    Szenenwerte& e = s.Werte;
    const std::string_view k(schluessel);
    const bool ja = wert != 0;
    if (k == "Vergroesserung") e.Vergroesserung = wert;
    else if (k == "Farbig") e.Schwarzweiss = !ja;
    else if (k == "Relativ") e.Art = ja ? Darstellung::Relativistisch : Darstellung::Klassisch;
    else if (k == "Kamera") e.Bewegt = ja ? Bewegung::Kamera : Bewegung::Portrait;
    else if (k == "Doppler") e.Doppler = ja;
    else if (k == "Nachfuehren") e.Nachfuehren = ja;
    else if (k == "GleichesPortrait") e.Portrait = ja ? Portraitwahl::WieRelativistisch : Portraitwahl::NachDarstellung;
    else if (k == "x") e.Portraitort.X = wert;
    else if (k == "y") e.Portraitort.Y = wert;
    else if (k == "z") e.Portraitort.Z = wert;
    else if (k == "Brennweite") e.Brennweite = wert;
    else if (k == "vx") s.Geschwindigkeit.X = wert;
    else if (k == "vy") s.Geschwindigkeit.Y = wert;
    else if (k == "vz") s.Geschwindigkeit.Z = wert;
    else if (k == "Breite") s.Layout.Breite = static_cast<int>(wert);
    else if (k == "Hoehe") s.Layout.Hoehe = static_cast<int>(wert);
    else if (k == "Zeilenhoehe") s.Layout.Zeilenhoehe = static_cast<int>(wert);
    else return -1;
    return 0;
}

// Back to the batch command's presets; the layout and the portraits stay.
LK_EXPORT void lk_zuruecksetzen()
{
    S().Werte = Vorgaben();
    S().Geschwindigkeit = {-0.9, 0, 0};
}

// Decodes a portrait's BMP bytes: welches 1 for the relativistic picture's
// (vestrand.bmp), 0 for the classical one's (karmino.bmp). Returns 0, or -1 with
// the reason in lk_fehler().
LK_EXPORT int lk_portrait(int welches, const std::uint8_t* bytes, int anzahl)
{
    Stand& s = S();
    try {
        const int i = welches ? 1 : 0;
        PortraitAusBytes(s.Portraits[i], std::span(bytes, static_cast<std::size_t>(anzahl)),
                         i ? "vestrand.bmp" : "karmino.bmp");
        s.Geladen[i] = true;
        return 0;
    } catch (const std::exception& f) {
        s.Fehler = f.what();
        return -1;
    }
}

// Works out a frame: grobheit 1 the exact picture, k > 1 every k-th pixel of
// every k-th row. Returns the colour numbers, row by row (lk_breite() ×
// lk_hoehe()), or null with the reason in lk_fehler(); then the last frame stays
// for the probe.
LK_EXPORT const std::uint8_t* lk_rechnen(int grobheit)
{
    Stand& s = S();
    try {
        const Szenenwerte e = Werte();
        Pruefen(e);
        const int k = std::max(grobheit, 1);
        const Portraitbild& portrait = PortraitFuer(e);
        Szene szene = SzeneAus(e, s.Layout, portrait);
        const Bildlage lage = BildBeginnen(szene, e, ErsterBildort(szene));
        const Szene grob = k > 1 ? GrobeSzene(szene, k) : szene;
        const Bildrechteck& r = grob.Bild;
        const int breite = r.Breite();
        const int hoehe = r.Hoehe();
        std::vector<std::uint8_t> nummern(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
        const Bildauftrag auftrag{grob, lage, e, portrait};
        Zeilenrechner rechner;
        for (int zeile = 0; zeile < hoehe; ++zeile)
            rechner.Faerben(auftrag, r.Oben + zeile,
                            std::span(nummern).subspan(static_cast<std::size_t>(zeile) * breite, breite));
        B() = {std::move(szene), lage, e, std::move(nummern), breite, hoehe};
        return B().Nummern.data();
    } catch (const std::exception& f) {
        s.Fehler = f.what();
        return nullptr;
    }
}

// Chooses the place (0 or 1) that the functions below and lk_rechnen use.
LK_EXPORT void lk_platz(int platz) { S().Platz = platz ? 1 : 0; }

LK_EXPORT int lk_breite() { return B().Breite; }
LK_EXPORT int lk_hoehe() { return B().Hoehe; }
// The exact picture's rectangle in the drawing area of the last frame.
LK_EXPORT int lk_links() { return B().Szenerie ? B().Szenerie->Bild.Links : 0; }
LK_EXPORT int lk_oben() { return B().Szenerie ? B().Szenerie->Bild.Oben : 0; }
LK_EXPORT int lk_bildbreite() { return B().Szenerie ? B().Szenerie->Bild.Breite() : 0; }
LK_EXPORT int lk_bildhoehe() { return B().Szenerie ? B().Szenerie->Bild.Hoehe() : 0; }

LK_EXPORT const char* lk_fehler() { return S().Fehler.c_str(); }

// The probe of the last frame's exact pixel at column spalte, row zeile of the
// picture (from 0 at its top left), as JSON; null outside the picture.
LK_EXPORT const char* lk_probe(int spalte, int zeile)
{
    Stand& s = S();
    const Rechenbild& b = B();
    if (!b.Szenerie)
        return nullptr;
    const Szene& szene = *b.Szenerie;
    const Bildrechteck& r = szene.Bild;
    if (spalte < 0 || zeile < 0 || spalte >= r.Breite() || zeile >= r.Hoehe())
        return nullptr;
    try {
        const Strahlprobe probe = StrahlProben({szene, b.Lage, b.Gerechnet, PortraitFuer(b.Gerechnet)},
                                               r.Oben + zeile, r.Links + spalte);
        s.Probe = ProbeAlsJson(probe, spalte, zeile);
        return s.Probe.c_str();
    } catch (const std::exception& f) {
        s.Fehler = f.what();
        return nullptr;
    }
}

// The last exact frame as the GIF file lorentzkamera-render --no-labels writes
// for the same answers and window; null before an exact frame. Its length is
// lk_gif_laenge().
LK_EXPORT const std::uint8_t* lk_gif()
{
    Stand& s = S();
    const Rechenbild& b = B();
    if (!b.Szenerie || b.Nummern.size() != static_cast<std::size_t>(b.Szenerie->Bild.Breite()) *
                                               static_cast<std::size_t>(b.Szenerie->Bild.Hoehe())) {
        s.Fehler = "no exact picture";
        return nullptr;
    }
    try {
        std::vector<std::uint8_t> nummern(b.Nummern.size());
        std::uint8_t kleinste[256];
        for (int n = 0; n < 256; ++n)
            kleinste[n] = Kleinste(n);
        for (std::size_t i = 0; i < nummern.size(); ++i)
            nummern[i] = kleinste[b.Nummern[i]];
        s.Gif = gif::GifBytes(Gifpalette(), b.Breite, b.Hoehe, nummern);
        return s.Gif.data();
    } catch (const std::exception& f) {
        s.Fehler = f.what();
        return nullptr;
    }
}

LK_EXPORT int lk_gif_laenge() { return static_cast<int>(S().Gif.size()); }

// The last frame's top view as JSON (DraufsichtAlsJson); null before a frame.
LK_EXPORT const char* lk_draufsicht()
{
    const Rechenbild& b = B();
    if (!b.Szenerie)
        return nullptr;
    S().Draufsicht = DraufsichtAlsJson(DraufsichtwerteVon(*b.Szenerie, b.Lage, b.Gerechnet));
    return S().Draufsicht.c_str();
}

// The colour numbers of the wavelengths 380.5, 381.5, … 779.5 nm: the legend's bar.
LK_EXPORT const std::uint8_t* lk_wellenfarben()
{
    std::uint8_t* f = S().Wellenfarben;
    for (int i = 0; i < 400; ++i)
        f[i] = static_cast<std::uint8_t>(WellenlaengeZuFarbe(380.5 + i));
    return f;
}

// The ramp palette: 256 colours as red, green, blue bytes.
LK_EXPORT const std::uint8_t* lk_palette()
{
    const gif::Farbtabelle tabelle = Gifpalette();
    std::copy(tabelle.begin(), tabelle.end(), S().Palette);
    return S().Palette;
}
