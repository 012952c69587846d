#include "Bildtreiber.h"

#include <span>

#include "Bildberechnung.h"
#include "Bildrahmen.h"
#include "Programm.h"

namespace lk {

namespace {

Bildauftrag Auftrag(const Programm& p) { return {p.Szenerie, p.Treiber.Lage, p.Parameter.Werte, p.Portrait}; }

// The frame's first row: its position worked out and its header drawn.
void BildAnfangen(Programm& p)
{
    p.Lauf.Phasentext = p.Parameter.Text.TextBerechnung[SpracheDes(p.Lauf)];
    p.Treiber.Lage = BildBeginnen(p.Szenerie, p.Parameter.Werte, p.Treiber.Ort);
    Bildkopf(p);
}

// After the pixels of every row: one key is looked at, anything but ESC dropped.
// After the last row the frame is finished unless stopped, and the portrait moves
// on to the next frame's position, stopped or not.
void Zeilenende(Programm& p)
{
    Bildtreiber& t = p.Treiber;
    const Bildrechteck& bild = p.Szenerie.Bild;
    ++t.Bildzeile;
    if (TasteGedrueckt(p.Tasten) && LiesTaste(p.Tasten) == TasteEsc)
        t.Abgebrochen = true;
    if (t.Bildzeile <= bild.Unten)
        return;
    t.Bildzeile = bild.Oben;
    if (!t.Abgebrochen)
        BildAbschliessen(p);
    t.Ort = NaechsterBildort(t.Ort, p.Szenerie, p.Parameter.Werte);
}

} // namespace

void TreiberStarten(Programm& p)
{
    Bildtreiber& t = p.Treiber;
    t.Ort = ErsterBildort(p.Szenerie);
    t.Bildzeile = p.Szenerie.Bild.Oben;
    t.Abgebrochen = false;
    if (p.Parameter.Werte.AbStartnummer)
        t.Bildnummer = p.Parameter.Werte.Startnummer;
    AnimationBeginnen(t.Animation);
}

void ZeileZeichnen(Programm& p)
{
    Bildtreiber& t = p.Treiber;
    if (t.Bildzeile == p.Szenerie.Bild.Oben)
        BildAnfangen(p);
    SetzeZeile(p.Kern, p.Szenerie.Bild.Links, t.Bildzeile, t.Rechner.Faerben(Auftrag(p), t.Bildzeile));
    Zeilenende(p);
}

std::vector<std::uint8_t> MittlereZeilenRechnen(const Programm& p, int threads)
{
    const Bildtreiber& t = p.Treiber;
    const Bildrechteck& bild = p.Szenerie.Bild;
    if (t.Abgebrochen || t.Bildzeile <= bild.Oben || t.Bildzeile >= bild.Unten)
        return {};
    return ZeilenRechnen(Auftrag(p), t.Bildzeile, bild.Unten, threads);
}

void BildBeenden(Programm& p, const std::vector<std::uint8_t>& mittlere)
{
    Bildtreiber& t = p.Treiber;
    const Bildrechteck& bild = p.Szenerie.Bild;
    if (!mittlere.empty()) {
        const auto breite = static_cast<std::size_t>(bild.Breite());
        for (int zeile = t.Bildzeile; zeile < bild.Unten; ++zeile)
            SetzeZeile(p.Kern, bild.Links, zeile,
                       std::span(mittlere).subspan(static_cast<std::size_t>(zeile - t.Bildzeile) * breite, breite));
        t.Bildzeile = bild.Unten;
    }
    while (!t.Abgebrochen && t.Bildzeile != bild.Oben)
        ZeileZeichnen(p);
}

void BildZeichnen(Programm& p, int threads)
{
    ZeileZeichnen(p);
    BildBeenden(p, threads > 1 ? MittlereZeilenRechnen(p, threads) : std::vector<std::uint8_t>{});
}

bool AnimationGehtWeiter(const Programm& p)
{
    const Szenenwerte& e = p.Parameter.Werte;
    const Wert3& ort = p.Treiber.Ort.Anzeigeort;
    return ort.X <= e.xMax && ort.Y >= e.yMin && !e.Einzelbild;
}

void NaechstesBild(Bildtreiber& t, const Szene& s, const Szenenwerte& e)
{
    t.Bildnummer = NaechsteBildnummer(t.Bildnummer);
    t.Ort = NaechsterBildort(t.Ort, s, e);
}

} // namespace lk
