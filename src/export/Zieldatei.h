#pragma once
// A file written under a temporary name beside the target and renamed over it
// only when complete, so a failure never destroys an older file of that name and
// never leaves a partial one.

#include <cstdint>
#include <span>
#include <string>

#include <sys/types.h>

namespace lk {

class Zieldatei {
public:
    // Creates the temporary file. Throws DateiFehler naming the target and the
    // reason: an empty name, a directory, an existing file that is not writable
    // (also for root: a file nobody may write was made read-only on purpose), or a
    // directory where no file can be created.
    explicit Zieldatei(std::string name);
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;
    // Removes the temporary file unless Uebernehme succeeded.
    ~Zieldatei();

    void Schreibe(std::span<const std::uint8_t> bytes);
    // Closes the temporary file and renames it over the target, which keeps the
    // permission bits an older file of that name had.
    void Uebernehme();

private:
    [[noreturn]] void Scheitere(int fehler) const;
    // The permission bits of an existing target, -1 when there is none yet; refuses
    // a target that must not be replaced.
    mode_t PruefeZiel() const;
    void LegeTemporaerAn();

    std::string name_;
    std::string temporaer_;
    int fd_ = -1;
};

// Throws the DateiFehler that writing the file name would throw now, before any
// work is spent on its content; leaves nothing behind.
void ZielPruefen(const std::string& name);

} // namespace lk
