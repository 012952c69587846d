#pragma once
// What a frame carries of the program flow besides its pixels: the position as
// its header states it, where its file goes, whether it is labelled, and the
// request to give it up.

#include <QString>
#include <atomic>

namespace lk {

struct Ablaufzustand {
    QString OrtText[3];    // Anzeigeort as the frame header wrote it
    QString Textdatei;     // introductory text shown after the language choice
    QString Zielverzeichnis;  // where frame files go; empty: the working directory
    // The header and the coordinate labels drawn over the frame; without them the
    // file holds the scene's pixels alone, as the web page saves a picture.
    bool Beschriftet = true;
    // Set by whoever runs the frames to give them up; it also ends a wait for the
    // reader of a named pipe the frame is written to.
    const std::atomic<bool>* Halt = nullptr;
};

} // namespace lk
