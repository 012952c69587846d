#pragma once
// The frames of a run as one looping GIF file, written as they come in: frames
// finished out of order, on other threads, wait until those before them are in.

#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

#include "export/Animation.h"

namespace lk {

struct Bildrechteck;
struct Palette;

class Animationsfolge {
public:
    // The file is begun at once, with the colour table of farben and the size of
    // the picture bild: a name that cannot be written fails before any frame is
    // drawn. halt ends a wait for a named pipe's reader.
    Animationsfolge(const Bildrechteck& bild, const Palette& farben, const QString& name, int verzoegerung,
                    const std::atomic<bool>* halt);

    // Frame nummer (from 0) of the run, as the colour numbers of its picture.
    void Aufnehmen(std::size_t nummer, std::vector<std::uint8_t> nummern);
    // Every frame is in: the file takes the place of any older one of its name.
    void Abschliessen();

private:
    gif::Animationsschreiber schreiber_;
    std::map<std::size_t, std::vector<std::uint8_t>> wartend_;
    std::size_t folgt_ = 0;
};

} // namespace lk
