#pragma once
// The run state the whole program shares: the two hooks of the run cycle, the
// calculation flags, the language, the picture rectangle with the current row,
// and the texts the window shows in its caption and status panels.

#include <QString>
#include <functional>

namespace lk {

struct Laufzustand {
    std::function<void()> StartProzedur = [] {};    // menu "Start"
    std::function<void()> SchrittProzedur = [] {};  // every timer tick while SchrittFreigabe
    bool SchrittFreigabe = true;    // false only while StartProzedur runs
    bool BerechnungLaeuft = false;  // parameter entry or frame rendering in progress
    bool Abgebrochen = false;       // ESC taken by the row end
    int Sprache = 1;                // 0 not chosen, 1 German, 2 English

    // Picture rectangle in window pixels, all bounds inclusive, and the row the next tick computes.
    int BildLinks = 0;
    int BildRechts = 0;
    int BildOben = 0;
    int BildUnten = 0;
    int Bildzeile = 0;

    QString Programmname;
    QString Phasentext;        // caption suffix naming the phase
    QString Panel2Text;
    QString Panel3Text;
    QString Informationstext;  // about text, lines separated by " & "
};

// Program name from the executable's path: file name without directory and extension.
QString ProgrammnameAus(const QString& programmpfad);

} // namespace lk
