#pragma once
// The two kinds of failure the program reports to the user.

#include <stdexcept>
#include <string>
#include <utility>

namespace lk {

// A calculation that has no real result (square root of a negative number,
// division by zero, a speed of light or more).
class GleitkommaFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that could not be read or written; names the file and the reason.
class DateiFehler : public std::runtime_error {
public:
    DateiFehler(std::string datei, std::string grund)
        : std::runtime_error(datei + ": " + grund), datei_(std::move(datei)), grund_(std::move(grund)) {}

    const std::string& Datei() const { return datei_; }
    const std::string& Grund() const { return grund_; }

private:
    std::string datei_;
    std::string grund_;
};

} // namespace lk
