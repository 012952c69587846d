#pragma once
// The three small pieces of the GIF image data: the LZW coder turns pixel bytes
// into codes, the bit packer turns codes into bytes, the block buffer cuts the
// bytes into sub-blocks of 255.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace lk::gif {

// Collects the coded bytes and hands them out as sub-blocks: a length byte,
// then up to 255 bytes; every sub-block but the last is full. The writer takes
// the sub-blocks out before the buffer can run over.
class Blockpuffer {
public:
    static constexpr std::size_t Blocklaenge = 255;
    static constexpr std::size_t Kapazitaet = 64 * 1024;
    // Haenge always stores four bytes.
    static constexpr std::size_t Spielraum = 4;

    void Zuruecksetzen() { ende_ = 0; }

    // Appends the lowest `anzahl` (0 to 4) bytes of `bytes`, lowest first.
    // All four are stored and the surplus is overwritten later, which spares
    // the packer a branch on the count.
    void Haenge(std::uint32_t bytes, std::size_t anzahl)
    {
        std::uint8_t* ziel = daten_.data() + ende_;
        ziel[0] = static_cast<std::uint8_t>(bytes);
        ziel[1] = static_cast<std::uint8_t>(bytes >> 8);
        ziel[2] = static_cast<std::uint8_t>(bytes >> 16);
        ziel[3] = static_cast<std::uint8_t>(bytes >> 24);
        ende_ += anzahl;
    }

    std::size_t Belegt() const { return ende_; }

    // The full sub-blocks; a shorter rest stays for later.
    std::span<const std::uint8_t> NimmVolleBloecke() { return NimmBloecke(ende_ - ende_ % Blocklaenge); }
    // Everything, the last sub-block shorter unless the bytes fill it.
    std::span<const std::uint8_t> NimmAlleBloecke() { return NimmBloecke(ende_); }

private:
    std::span<const std::uint8_t> NimmBloecke(std::size_t bytes);

    std::array<std::uint8_t, Kapazitaet + Spielraum> daten_{};
    std::array<std::uint8_t, Kapazitaet + Kapazitaet / Blocklaenge + 1> bloecke_{};
    std::size_t ende_ = 0;
};

// Packs codes least significant bit first into bytes. Equivalent to setting one
// bit at a time: a byte leaves as soon as its eighth bit is set.
class Bitpacker {
public:
    void Zuruecksetzen()
    {
        vorrat_ = 0;
        anzahl_ = 0;
    }

    // The code must fit in its bits, which the coder guarantees: a code is never
    // larger than the largest code of the current size.
    void Schreibe(std::uint32_t code, int bits, Blockpuffer& bloecke)
    {
        // At most 7 pending bits and 12 new ones: two whole bytes at most.
        const std::uint32_t vorrat = vorrat_ | code << anzahl_;
        const int anzahl = anzahl_ + bits;
        bloecke.Haenge(vorrat, static_cast<std::size_t>(anzahl >> 3));
        vorrat_ = vorrat >> (anzahl & ~7);
        anzahl_ = anzahl & 7;
    }

    // Emits a partly filled last byte.
    void Leere(Blockpuffer& bloecke)
    {
        bloecke.Haenge(vorrat_, anzahl_ > 0 ? 1 : 0);
        Zuruecksetzen();
    }

private:
    std::uint32_t vorrat_ = 0; // fewer than 8 pending bits between two codes
    int anzahl_ = 0;
};

// Variable-length LZW for 8-bit pixels: codes of 9 to 12 bits, the strings found
// through an open-addressing hash table of 5101 slots. The rows of a picture are
// one continuous stream.
class LzwKodierer {
public:
    static constexpr std::uint32_t Loeschcode = 256;
    static constexpr std::uint32_t Endcode = 257;
    static constexpr std::uint32_t Tabellengroesse = 5101;

    // Fresh coder and table, then the clear code that opens the data.
    void Beginne(Bitpacker& bits, Blockpuffer& bloecke);
    void Kodiere(std::span<const std::uint8_t> pixel, Bitpacker& bits, Blockpuffer& bloecke);
    // The pending string, the end code and the last partial byte.
    void Beende(Bitpacker& bits, Blockpuffer& bloecke);

private:
    enum class Anfang { Offen, Genommen };

    void LeereTabelle();
    // Called for every pixel: kept inline in the coding loop.
    [[gnu::always_inline]] std::uint32_t SucheSlot(std::uint32_t praefix, std::uint32_t byte) const;
    void WaechstCodegroesse(Bitpacker& bits, Blockpuffer& bloecke);

    // A slot packs the string (prefix << 8 | byte, 20 bits) above its code
    // (12 bits); all ones is an empty slot, which no real string can give
    // because code 4095 never becomes a prefix.
    static constexpr std::uint32_t LeererSlot = 0xFFFFFFFFu;
    std::array<std::uint32_t, Tabellengroesse> tabelle_{};

    Anfang anfang_ = Anfang::Offen; // has the first pixel become the prefix?
    std::uint32_t praefix_ = 0;     // code of the string matched so far
    int codegroesse_ = 9;
    std::uint32_t naechsterCode_ = 258;
    std::uint32_t groessterCode_ = 512;
};

} // namespace lk::gif
