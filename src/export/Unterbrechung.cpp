#include "Unterbrechung.h"

#include <csignal>
#include <cstdlib>

#include <signal.h>

namespace lk {

namespace {

std::atomic<bool> unterbrochen{false};
std::atomic<int> signalnummer{0};

void Unterbrechen(int signal)
{
    signalnummer = signal;
    unterbrochen = true;
}

} // namespace

void UnterbrechungAbfangen()
{
    struct sigaction aktion {};
    aktion.sa_handler = Unterbrechen;
    ::sigemptyset(&aktion.sa_mask);
    // No SA_RESTART: an open waiting for a pipe's reader must see the signal.
    aktion.sa_flags = 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &aktion, nullptr);
}

const std::atomic<bool>& Unterbrechung() { return unterbrochen; }

int Unterbrechungssignal() { return signalnummer; }

void UnterbrechungWeitergeben()
{
    const int signal = signalnummer;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Only reached when the signal is blocked or ignored by the caller's mask.
    std::_Exit(128 + signal);
}

} // namespace lk
