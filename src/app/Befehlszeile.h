#pragma once
// The window program's command line: --help and --version, answered before any
// window exists (so they need no display), in German or English after the
// environment's locale. Qt's own options (-platform, -style, ...) stay Qt's.

#include <QStringList>

#include <optional>

namespace lk {

// Answers --help or --version on standard output. Returns the exit status when
// one of them was asked for, nothing otherwise. Reads the raw arguments, before
// QApplication has taken its own options out of them.
std::optional<int> HilfeOderVersion(const QStringList& argumente);

// Refuses an unknown option or any argument: a message on standard error and the
// exit status 1. Reads the arguments QApplication has left.
std::optional<int> FremdeArgumente(const QStringList& argumente);

} // namespace lk
