#pragma once
// The two kinds of failure that any layer may report to the user: a calculation
// without a real result and a file that could not be read or written.
// The other exceptions live beside the code that throws them: ProgrammAbbruch
// (kernel/Oberflaeche.h: the user cancelled a prompt), ParameterFehler
// (flow/Parameterdatei.h: a key or answer the dialogue refuses, from a parameter
// file or --set) and OptionFehler (app/RenderMain.cpp: a bad option of
// lorentzkamera-render). The GIF writers throw std::invalid_argument for what
// they cannot write: a size or a delay beyond the format, a frame of the wrong size.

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
