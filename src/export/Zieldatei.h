#pragma once
// A file written under a temporary name beside the target and renamed over it
// only when complete, so a failure never destroys an older file of that name and
// never leaves a partial one.

#include <cstdint>
#include <span>
#include <string>

namespace lk {

class Zieldatei {
public:
    // Creates the temporary file. Throws DateiFehler naming the target and the reason.
    explicit Zieldatei(std::string name);
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;
    // Removes the temporary file unless Uebernehme succeeded.
    ~Zieldatei();

    void Schreibe(std::span<const std::uint8_t> bytes);
    // Closes the temporary file and renames it over the target.
    void Uebernehme();

private:
    [[noreturn]] void Scheitere(int fehler) const;

    std::string name_;
    std::string temporaer_;
    int fd_ = -1;
};

} // namespace lk
