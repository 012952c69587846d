#pragma once
// The drawing kernel: the current drawing surface, pixels, lines and rectangles in
// colour numbers, aligned text with a text cursor, number formatting, and the
// pixel-to-world mapping.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Palette.h"
#include "geometry/Weltabbildung.h"
#include "errors/Fehler.h"

namespace lk {

// A drawing surface: what a canvas is to the window framework the program grew
// up with. The picture is Format_RGB32; a monochrome surface keeps only black
// and white.
struct Flaeche {
    QImage Bild;
    bool Monochrom = false;
    QFont Schrift;
    QRgb Schriftfarbe = qRgb(0, 0, 0);

    // What was drawn since the window last showed it, in surface pixels.
    QRect Geaendert;

    // The colour number of every pixel as LiesPunkt reads it, row by row, kept
    // beside the picture so that an export need not turn colours back into
    // numbers. Pixels drawn without a colour number (text, pictures, copies) are
    // in NummernOffen and are read back when the numbers are asked for; so is
    // every pixel after the palette changed (NummernFarben is the palette the
    // numbers belong to).
    std::vector<std::uint8_t> Nummern;
    QRegion NummernOffen;
    std::array<QRgb, 256> NummernFarben{};
    std::array<std::uint8_t, 256> NummerVon{};  // what LiesPunkt reads where colour number n was set
};

// Which edge of a text lies at the point it is drawn at; the values are the
// alignment's byte codes.
enum class Waagerecht : std::uint8_t { Links = 0, Mitte = 1, Rechts = 2 };
enum class Senkrecht : std::uint8_t { Unten = 0, Mitte = 1, Oben = 2 };

struct Textausgabe {
    Waagerecht AusrichtungWaagerecht = Waagerecht::Links;
    Senkrecht AusrichtungSenkrecht = Senkrecht::Unten;
    int TextcursorX = 0;
    int TextcursorY = 0;
    int Zeilenhoehe = 0;    // height of "T" in the current font
    int Zeichenbreite = 0;  // width of "T" in the current font
};


struct Zeichenkern {
    Palette Farben;
    Flaeche* Zeichenflaeche = nullptr;  // the surface all drawing goes to
    Textausgabe Text;
    Weltabbildung Welt;
    int Bildschirmbreite = 0;  // the drawing extent: the screen's size
    int Bildschirmhoehe = 0;
};

// Initialisation at program start: colour drawing, default palette, white fill
// with a solid white border, white text background; empty texts and
// the program name in the run state.
void KernInitialisieren(Zeichenkern& k);

// A white surface of the given size with the window's font ("Courier New", 13 px).
// Throws std::bad_alloc when there is no memory for it.
Flaeche NeueFlaeche(int breite, int hoehe, bool monochrom = false);
// Lets the kernel draw on f: f's size becomes the screen's, the text cell is
// measured in f's font. f must outlive the kernel's use of it.
void FlaecheAnschliessen(Zeichenkern& k, Flaeche& f);
// Lets the kernel draw on f, a copy of the surface it draws on: the screen and the
// text cell stay as they are.
void FlaecheTauschen(Zeichenkern& k, Flaeche& f);
// Pixel size of a font given in points, as the screen of 96 dpi has it.
int PunktInPixel(int punkte);
// A font as the kernel draws it: pixel size, no antialiasing, so that every
// drawn pixel is a palette colour and reads back exactly.
QFont Schriftart(const QString& name, int pixel);
// The colour a surface stores for farbe: black or white on a monochrome surface.
QRgb Flaechenfarbe(const Flaeche& f, QRgb farbe);
// Adds the part of r that lies on the surface to what the window must repaint,
// and to the pixels whose colour numbers are to be read back.
void MarkiereGeaendert(Flaeche& f, const QRect& r);
// On a monochrome surface the pixels in bereich become black or white, as every
// colour drawn on it does.
void Angleichen(Flaeche& f, const QRect& bereich);
// Draws bild onto the surface with its top-left corner at ort, clipped to the
// surface; a monochrome surface keeps only black and white.
void ZeichneBild(Flaeche& ziel, const QImage& bild, QPoint ort);

// --- Pixels, lines, rectangles ---------------------------------------------

// Sets pixel (x, y) to colour number n, clamped to 0..255. Outside the surface nothing happens.
void SetzePunkt(Zeichenkern& k, int x, int y, int n);
// Sets pixels x, x + 1, ... of row y to the colour numbers, as SetzePunkt does one
// by one: a row of a picture written at once.
void SetzeZeile(Zeichenkern& k, int x, int y, std::span<const std::uint8_t> nummern);
// The colour number of pixel (x, y): the lowest one holding its colour; 255 for none
// and for a pixel outside the surface.
int LiesPunkt(const Zeichenkern& k, int x, int y);
// The colour numbers of the drawing surface, as LiesPunkt reads them, row after
// row of Bild.width() numbers; up to date within bereich.
const std::uint8_t* Farbnummern(Zeichenkern& k, const QRect& bereich);
// Line from (x1, y1) to (x2, y2) in colour number n; the end point itself is not set.
void Linie(Zeichenkern& k, int x1, int y1, int x2, int y2, int n);
void SetzeFuellung(Zeichenkern& k, int helligkeit, int n, int rand);
// Fills columns x..x+breite-1 and rows y..y+hoehe-1, and draws the border when solid.
void Rechteck(Zeichenkern& k, int x, int y, int breite, int hoehe);
// "Grafik löschen": fills the screen-sized rectangle with white.
void GrafikLoeschen(Zeichenkern& k);

// --- Text ------------------------------------------------------------------

// The layout of a number, written w.d: w places before the decimal point, d decimals.
struct Zahlformat {
    int Stellen = 0;    // w
    int Nachkomma = 0;  // d
};
inline constexpr Zahlformat Ortsformat{2, 2};              // the header's position
inline constexpr Zahlformat Geschwindigkeitsformat{1, 2};  // the header's velocity

// wert laid out by the format w.d: d decimals right-aligned in w + d + 2 places,
// or, for d = 0, an integer in w places. Never cut.
QString ZahlAlsText(double wert, Zahlformat format);
void SetzeTextausrichtung(Zeichenkern& k, Waagerecht waagerecht, Senkrecht senkrecht);
void SetzeHintergrundfarbe(Zeichenkern& k, int n);
// Draws text at (x, y) by the alignment, in colour number n on Hintergrundfarbe.
void SchreibeText(Zeichenkern& k, int x, int y, const QString& text, int n);
void SetzeTextcursor(Zeichenkern& k, int x, int y);
// Draws at the text cursor and moves it right; wraps first when the text would
// end beyond grafikbreite (the window's client width).
void Schreibe(Zeichenkern& k, const QString& text, int grafikbreite);
// Draws at the text cursor and moves it to the start of the next line.
void SchreibeZeile(Zeichenkern& k, const QString& text);
// A page of text as the viewer of text files shows it: the drawing area of
// breite x hoehe filled white, then an empty line and each of zeilen at the text
// cursor, in "Courier" at groesse points. The alignment is left, bottom from then
// on, and the text cell keeps that font's measure, though the surface gets its own
// font back.
void TextseiteSchreiben(Zeichenkern& k, const QStringList& zeilen, int groesse, int breite, int hoehe);
// The text file name as such a page, when it is there; false, with nothing
// changed, when it is not. The file is read before anything is drawn: throws
// DateiFehler when it cannot be.
bool TextdateiSchreiben(Zeichenkern& k, const QString& name, int groesse, int breite, int hoehe);
// Font size of the surface in points; measures the text cell again.
void SetzeSchriftgroesse(Zeichenkern& k, int groesse);
// Measures Zeilenhoehe and Zeichenbreite on "T" in the surface's font.
void MissTextzelle(Zeichenkern& k);
int Textbreite(const QFont& schrift, const QString& text);
// The font's line height: every text of a font is as high as the font, whatever text is.
int Texthoehe(const QFont& schrift, const QString& text);

} // namespace lk
