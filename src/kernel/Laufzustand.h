#pragma once
// What the window shows of a run and how it drives it: the two hooks of the
// run cycle, whether a calculation runs, the language, and the texts of the
// caption and the status panels.

#include <QString>
#include <functional>

namespace lk {

struct Laufzustand {
    std::function<void()> StartProzedur = [] {};    // menu "Start"
    std::function<void()> SchrittProzedur = [] {};  // every timer tick while SchrittFreigabe
    bool SchrittFreigabe = true;    // false only while StartProzedur runs
    bool BerechnungLaeuft = false;  // parameter entry or frame rendering in progress
    int Sprache = 1;                // 0 not chosen, 1 German, 2 English

    QString Programmname;
    QString Phasentext;        // caption suffix naming the phase
    QString Panel2Text;
    QString Panel3Text;
    QString Informationstext;  // about text, lines separated by " & "
};

// Program name from the executable's path: file name without directory and extension.
QString ProgrammnameAus(const QString& programmpfad);

} // namespace lk
