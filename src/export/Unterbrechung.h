#pragma once
// SIGINT, SIGTERM and SIGHUP ask a run to stop. The request is process-wide, as
// the signals are: the frames being drawn are finished, no further one is
// started, and a wait for the reader of a named pipe ends with EINTR.

#include <atomic>

namespace lk {

// Takes SIGINT, SIGTERM and SIGHUP from now on. No call is restarted after them,
// so a blocking read or open ends with EINTR instead of waiting on.
void UnterbrechungAbfangen();

// Whether one of the signals has come; set from the signal handler.
const std::atomic<bool>& Unterbrechung();

// The signal that asked to stop; 0 before any.
int Unterbrechungssignal();

// Ends the process by the signal that came, with its default action, so that
// the caller sees it as killed by that signal (status 128 + its number).
[[noreturn]] void UnterbrechungWeitergeben();

} // namespace lk
