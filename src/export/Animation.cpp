/*
 * Writes a looping animated GIF one frame at a time, keeping only the previous frame rather than
 * the whole sequence. The members are initialised in declaration order with datei_ last, so the
 * size and delay checks run before the target file is opened. The constructor then writes every
 * block that precedes the first frame. Each BildAnhaengen writes a control extension, a descriptor
 * and LZW data for its rectangle, then keeps a copy of the frame for the next comparison;
 * Abschliessen writes the trailer and commits the file.
 */
#include "Animation.h"

#include <cstring>
#include <stdexcept>

namespace lk::gif {

namespace {

// Checks both sides; the width is returned for the first member, so the check
// comes before the file is created.
int GepruefteBreite(int breite, int hoehe)
{
    PruefeGroesse("animation", breite, hoehe);
    return breite;
}

// Rejects the delay before rounding, so the result always fits the 16-bit hundredths field.
int GeprueftesHundertstel(int millisekunden)
{
    if (millisekunden < 0 || millisekunden > GroessteVerzoegerung)
        throw std::invalid_argument("animation delay " + std::to_string(millisekunden) + " ms lies outside 0.." +
                                    std::to_string(GroessteVerzoegerung) + " ms");
    return Hundertstel(millisekunden);
}

} // namespace

// Integer division truncates, so adding 5 rounds halves up: 14 ms gives 19 / 10 = 1, 15 ms gives
// 20 / 10 = 2, and 0 ms stays 0.
int Hundertstel(int millisekunden) { return (millisekunden + 5) / 10; }

Animationsschreiber::Animationsschreiber(std::string name, const Farbtabelle& farben, int breite, int hoehe,
                                         int verzoegerungMs, const std::atomic<bool>* halt)
    : breite_(GepruefteBreite(breite, hoehe)),
      hoehe_(hoehe),
      hundertstel_(GeprueftesHundertstel(verzoegerungMs)),
      datei_(std::move(name), halt)
{
    SchreibeKopf(datei_, Fassung::Gif89a);
    SchreibeBildschirmbeschreibung(datei_, breite_, hoehe_);
    SchreibeFarbtabelle(datei_, farben);
    SchreibeEndlosschleife(datei_);
}

void Animationsschreiber::BildAnhaengen(std::span<const std::uint8_t> farbnummern)
{
    // The product is taken in size_t because 65535 × 65535 exceeds the range of int.
    const auto breite = static_cast<std::size_t>(breite_);
    if (farbnummern.size() != breite * static_cast<std::size_t>(hoehe_))
        throw std::invalid_argument("animation frame holds " + std::to_string(farbnummern.size()) +
                                    " colour numbers instead of " + std::to_string(breite_) + " x " +
                                    std::to_string(hoehe_));
    // The first frame has no earlier frame to compare against, so it covers the whole screen.
    const Bildlage lage = vorheriges_.empty() ? Bildlage{0, 0, breite_, hoehe_} : Veraenderung(farbnummern);
    // Left standing, so that the next frame's rectangle completes it.
    SchreibeBildsteuerung(datei_, Entsorgung::Stehenlassen, hundertstel_);
    SchreibeBildbeschreibung(datei_, lage);
    // BeginneBilddaten resets the LZW coder, bit packer and block buffer, so the single kodierer_
    // serves every frame in turn.
    BeginneBilddaten(datei_, *kodierer_);
    for (int y = lage.Oben; y < lage.Oben + lage.Hoehe; ++y) {
        // Each row of the rectangle starts at y × breite + Links: for breite 100 and a rectangle
        // {10, 3, 5, 2}, rows 3 and 4 start at 310 and 410 with 5 numbers each.
        const std::size_t anfang = static_cast<std::size_t>(y) * breite + static_cast<std::size_t>(lage.Links);
        SchreibeBildzeile(datei_, *kodierer_, farbnummern.subspan(anfang, static_cast<std::size_t>(lage.Breite)));
    }
    BeendeBilddaten(datei_, *kodierer_);
    // After this frame the decoded screen equals it, so the next comparison is made against this
    // copy.
    vorheriges_.assign(farbnummern.begin(), farbnummern.end());
}

Bildlage Animationsschreiber::Veraenderung(std::span<const std::uint8_t> bild) const
{
    const auto breite = static_cast<std::size_t>(breite_);
    const auto neu = [&](int y) { return bild.data() + static_cast<std::size_t>(y) * breite; };
    const auto alt = [&](int y) { return vorheriges_.data() + static_cast<std::size_t>(y) * breite; };
    const auto gleich = [&](int y) { return std::memcmp(neu(y), alt(y), breite) == 0; };

    int oben = 0;
    while (oben < hoehe_ && gleich(oben))
        ++oben;
    // An unchanged frame still needs an image to carry its delay: one pixel, as it stands.
    if (oben == hoehe_)
        return {0, 0, 1, 1};
    int unten = hoehe_ - 1;
    // No bound is needed: row oben differs, so the scan stops there at the latest.
    while (gleich(unten))
        --unten;

    // Each row only searches left of the current links and right of the current rechts, so columns
    // already inside the rectangle are not scanned again. For width 10, row 2 differing at columns
    // 3 and 7 and row 4 at column 5, the result is {3, 2, 5, 3}.
    int links = breite_;
    int rechts = -1;
    for (int y = oben; y <= unten; ++y) {
        const std::uint8_t* n = neu(y);
        const std::uint8_t* a = alt(y);
        for (int x = 0; x < links; ++x)
            if (n[x] != a[x]) {
                links = x;
                break;
            }
        for (int x = breite_ - 1; x > rechts; --x)
            if (n[x] != a[x]) {
                rechts = x;
                break;
            }
    }
    return {links, oben, rechts - links + 1, unten - oben + 1};
}

void Animationsschreiber::Abschliessen()
{
    if (vorheriges_.empty())
        throw std::invalid_argument("an animation needs at least one frame");
    SchreibeAbschluss(datei_);
    datei_.Uebernehme();
}

void AnimationSchreiben(const std::string& name, const Bildfolge& folge, int verzoegerungMs)
{
    Animationsschreiber schreiber(name, folge.Farben, folge.Breite, folge.Hoehe, verzoegerungMs);
    // A frame of the wrong size throws here, and the unfinished writer then leaves no file behind.
    for (const std::vector<std::uint8_t>& bild : folge.Bilder)
        schreiber.BildAnhaengen(bild);
    schreiber.Abschliessen();
}

} // namespace lk::gif
