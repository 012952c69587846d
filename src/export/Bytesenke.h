#pragma once
// Where an encoder's bytes go: a file (Zieldatei) or memory (Bytespeicher). The
// GIF blocks are written to either, so a picture saved from the web page and one
// written by the batch command come from the same code.

#include <cstdint>
#include <span>
#include <vector>

namespace lk {

class Bytesenke {
public:
    virtual void Schreibe(std::span<const std::uint8_t> bytes) = 0;

protected:
    Bytesenke() = default;
    Bytesenke(const Bytesenke&) = default;
    Bytesenke& operator=(const Bytesenke&) = default;
    ~Bytesenke() = default;
};

// Collects the bytes in memory.
class Bytespeicher final : public Bytesenke {
public:
    void Schreibe(std::span<const std::uint8_t> bytes) override { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Nimm() && { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace lk
