#pragma once
// What the window shows of a run and how it drives it: the two hooks of the
// run cycle, whether a calculation runs, the language, and the texts of the
// caption and the status panels.

#include <QString>
#include <functional>
#include <optional>

#include "kernel/Sprache.h"

namespace lk {

struct Laufzustand {
    std::function<void()> StartProzedur = [] {};    // menu "Start"
    std::function<void()> SchrittProzedur = [] {};  // every timer tick while SchrittFreigabe
    bool SchrittFreigabe = true;    // false only while StartProzedur runs
    bool BerechnungLaeuft = false;  // parameter entry or frame rendering in progress
    std::optional<lk::Sprache> Sprache;  // empty until the user has chosen

    QString Programmname;
    QString Phasentext;        // caption suffix naming the phase
    QString Panel2Text;
    QString Panel3Text;
    QString Informationstext;  // about text, lines separated by " & "
};

// The language chosen; German before the choice, as the program starts in German.
inline lk::Sprache SpracheDes(const Laufzustand& lauf) { return lauf.Sprache.value_or(lk::Sprache::Deutsch); }

// Program name from the executable's path: file name without directory and extension.
QString ProgrammnameAus(const QString& programmpfad);

// The run as the program starts: named after its executable, no phase, no
// panel texts; the language stays the user's to choose.
void LaufBeginnen(Laufzustand& lauf, const QString& programmpfad);

} // namespace lk
