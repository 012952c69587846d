/*
 * Frames are drawn row by row through the state in Bildtreiber. ZeileZeichnen starts a frame when
 * its row is the top one, working out Lage and drawing the header, then colours that row with the
 * Zeilenrechner and moves to the next row. After the bottom row it goes back to the top, finishes
 * the frame unless ESC was taken, and moves the position on. MittlereZeilenRechnen and BildBeenden
 * split a frame so that its middle rows can be worked out elsewhere and copied in afterwards.
 */
#include "Bildtreiber.h"

#include <span>

#include "Ablaufzustand.h"
#include "Bildberechnung.h"
#include "Bildrahmen.h"
#include "kernel/Tastenpuffer.h"
#include "kernel/Zeichenkern.h"

namespace lk {

namespace {

// Lage is only valid after BildAnfangen has run for this frame, so rows must not be coloured
// before the frame's first row.
Bildauftrag Auftrag(const Bildteile& b) { return {b.Szenerie, b.Treiber.Lage, b.Werte, b.Portrait}; }

// The frame's first row: its position worked out and its header drawn.
void BildAnfangen(const Bildteile& b)
{
    b.Treiber.Lage = BildBeginnen(b.Szenerie, b.Werte, b.Treiber.Ort);
    Bildkopf(b);
}

// After the pixels of every row: one key is looked at, anything but ESC dropped.
// After the last row the frame is finished unless stopped, and the portrait moves
// on to the next frame's position, stopped or not.
void Zeilenende(const Bildteile& b)
{
    Bildtreiber& t = b.Treiber;
    const Bildrechteck& bild = b.Szenerie.Bild;
    ++t.Bildzeile;
    if (b.Tasten && TasteGedrueckt(*b.Tasten) && LiesTaste(*b.Tasten) == TasteEsc)
        t.Abgebrochen = true;
    // Rows run from Oben to Unten inclusive: with Oben 0 and Unten 2, the step after row 2 sets
    // Bildzeile to 3, which is past Unten, so the frame ends.
    if (t.Bildzeile <= bild.Unten)
        return;
    t.Bildzeile = bild.Oben;
    if (!t.Abgebrochen)
        BildAbschliessen(b);
    t.Ort = NaechsterBildort(t.Ort, b.Szenerie, b.Werte);
}

} // namespace

void TreiberStarten(Bildtreiber& t, const Szene& s, const Szenenwerte& e)
{
    t.Ort = ErsterBildort(s);
    t.Bildzeile = s.Bild.Oben;
    t.Abgebrochen = false;
    if (e.AbStartnummer)
        t.Bildnummer = e.Startnummer;
}

void ZeileZeichnen(const Bildteile& b)
{
    Bildtreiber& t = b.Treiber;
    if (t.Bildzeile == b.Szenerie.Bild.Oben)
        BildAnfangen(b);
    SetzeZeile(b.Kern, b.Szenerie.Bild.Links, t.Bildzeile, t.Rechner.Faerben(Auftrag(b), t.Bildzeile));
    Zeilenende(b);
}

std::vector<std::uint8_t> MittlereZeilenRechnen(const Bildteile& b, int threads)
{
    const Bildtreiber& t = b.Treiber;
    const Bildrechteck& bild = b.Szenerie.Bild;
    // With Oben 0, Unten 5 and Bildzeile 1, rows 1 to 4 are worked out and row 5 is left to
    // ZeileZeichnen, whose row end draws the labels. Bildzeile at Oben means the first row is not
    // yet drawn.
    if (t.Abgebrochen || t.Bildzeile <= bild.Oben || t.Bildzeile >= bild.Unten)
        return {};
    return ZeilenRechnen(Auftrag(b), t.Bildzeile, bild.Unten, threads);
}

void BildBeenden(const Bildteile& b, const std::vector<std::uint8_t>& mittlere)
{
    Bildtreiber& t = b.Treiber;
    const Bildrechteck& bild = b.Szenerie.Bild;
    if (!mittlere.empty()) {
        const auto breite = static_cast<std::size_t>(bild.Breite());
        // mittlere holds rows Bildzeile to Unten - 1 in order, breite values each, so row zeile
        // starts at (zeile - Bildzeile) * breite.
        for (int zeile = t.Bildzeile; zeile < bild.Unten; ++zeile)
            SetzeZeile(b.Kern, bild.Links, zeile,
                       std::span(mittlere).subspan(static_cast<std::size_t>(zeile - t.Bildzeile) * breite, breite));
        t.Bildzeile = bild.Unten;
    }
    // This stops once the row wraps back to Oben, which means the frame is done, or once ESC was
    // taken. With an empty mittlere, it draws every remaining row itself.
    while (!t.Abgebrochen && t.Bildzeile != bild.Oben)
        ZeileZeichnen(b);
}

bool AnimationGehtWeiter(const Bildtreiber& t, const Szenenwerte& e)
{
    const Wert3& ort = t.Ort.Anzeigeort;
    // X is bounded from above and Y from below. A single-picture run never goes on.
    return ort.X <= e.xMax && ort.Y >= e.yMin && !e.Einzelbild;
}

void NaechstesBild(Bildtreiber& t, const Szene& s, const Szenenwerte& e)
{
    t.Bildnummer = NaechsteBildnummer(t.Bildnummer);
    t.Ort = NaechsterBildort(t.Ort, s, e);
}

} // namespace lk
