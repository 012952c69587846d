#include "Lzw.h"

#include <algorithm>
#include <cstring>

namespace lk::gif {

namespace {

constexpr int ErsteCodegroesse = 9;
constexpr int GroessteCodegroesse = 12;
constexpr std::uint32_t ErsterFreierCode = 258;
constexpr std::uint32_t ErsterGroessterCode = 512;
constexpr int Hashverschiebung = 4;

constexpr std::uint32_t Schluessel(std::uint32_t praefix, std::uint32_t byte) { return praefix << 8 | byte; }

} // namespace

std::span<const std::uint8_t> Blockpuffer::NimmBloecke(std::size_t bytes)
{
    std::size_t aus = 0;
    for (std::size_t von = 0; von < bytes; von += Blocklaenge) {
        const std::size_t laenge = std::min(Blocklaenge, bytes - von);
        bloecke_[aus++] = static_cast<std::uint8_t>(laenge);
        std::memcpy(bloecke_.data() + aus, daten_.data() + von, laenge);
        aus += laenge;
    }
    std::memmove(daten_.data(), daten_.data() + bytes, ende_ - bytes);
    ende_ -= bytes;
    return {bloecke_.data(), aus};
}

void LzwKodierer::Beginne(Bitpacker& bits, Blockpuffer& bloecke)
{
    bits.Zuruecksetzen();
    bloecke.Zuruecksetzen();
    anfang_ = Anfang::Offen;
    LeereTabelle();
    bits.Schreibe(Loeschcode, codegroesse_, bloecke);
}

void LzwKodierer::LeereTabelle()
{
    codegroesse_ = ErsteCodegroesse;
    naechsterCode_ = ErsterFreierCode;
    groessterCode_ = ErsterGroessterCode;
    tabelle_.fill(LeererSlot);
}

// Double hashing: start at (byte << 4) xor prefix, which stays below 4096, and
// step backwards by the distance to the table's end. Most strings are found at
// the first slot, so the step is worked out only on a collision.
inline std::uint32_t LzwKodierer::SucheSlot(std::uint32_t praefix, std::uint32_t byte) const
{
    const std::uint32_t schluessel = Schluessel(praefix, byte);
    std::uint32_t h = byte << Hashverschiebung ^ praefix;
    std::uint32_t slot = tabelle_[h];
    if (slot >> 12 == schluessel || slot == LeererSlot)
        return h;
    const std::uint32_t schritt = h == 0 ? 1 : Tabellengroesse - h;
    for (;;) {
        h = h >= schritt ? h - schritt : h + Tabellengroesse - schritt;
        slot = tabelle_[h];
        if (slot >> 12 == schluessel || slot == LeererSlot)
            return h;
    }
}

void LzwKodierer::Kodiere(std::span<const std::uint8_t> pixel, Bitpacker& bits, Blockpuffer& bloecke)
{
    const std::uint8_t* p = pixel.data();
    const std::uint8_t* const ende = p + pixel.size();
    if (anfang_ == Anfang::Offen) {
        if (p == ende)
            return;
        praefix_ = *p++;
        anfang_ = Anfang::Genommen;
    }
    // The hot state stays in registers: the byte stores of the packer could
    // otherwise alias it.
    std::uint32_t praefix = praefix_;
    std::uint32_t naechster = naechsterCode_;
    while (p != ende) {
        const std::uint32_t byte = *p++;
        const std::uint32_t h = SucheSlot(praefix, byte);
        const std::uint32_t slot = tabelle_[h];
        // The string goes on: its code becomes the prefix.
        if (slot != LeererSlot) {
            praefix = slot & 0xFFFu;
            continue;
        }
        tabelle_[h] = Schluessel(praefix, byte) << 12 | naechster;
        bits.Schreibe(praefix, codegroesse_, bloecke);
        praefix = byte;
        ++naechster;
        if (naechster > groessterCode_) {
            naechsterCode_ = naechster;
            WaechstCodegroesse(bits, bloecke);
            naechster = naechsterCode_;
        }
    }
    praefix_ = praefix;
    naechsterCode_ = naechster;
}

// The code that fills a size is still written with the old size; the next
// size applies from the following code on. After code 4095 the table is full:
// the clear code follows at once with 12 bits and coding starts afresh.
void LzwKodierer::WaechstCodegroesse(Bitpacker& bits, Blockpuffer& bloecke)
{
    if (codegroesse_ == GroessteCodegroesse) {
        bits.Schreibe(Loeschcode, codegroesse_, bloecke);
        LeereTabelle();
        return;
    }
    ++codegroesse_;
    groessterCode_ *= 2;
    if (codegroesse_ == GroessteCodegroesse)
        groessterCode_ -= 1;
}

void LzwKodierer::Beende(Bitpacker& bits, Blockpuffer& bloecke)
{
    bits.Schreibe(praefix_, codegroesse_, bloecke);
    bits.Schreibe(Endcode, codegroesse_, bloecke);
    bits.Leere(bloecke);
}

} // namespace lk::gif
