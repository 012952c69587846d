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

// Refuses an unknown option or any argument but the scene file after --explore:
// a message on standard error and the exit status 1. Reads the arguments
// QApplication has left.
std::optional<int> FremdeArgumente(const QStringList& argumente);

// With --explore, the scene file to open (empty for none): the explorer starts
// instead of the window. Nothing without --explore.
std::optional<QString> ErkundenAufruf(const QStringList& argumente);

} // namespace lk
