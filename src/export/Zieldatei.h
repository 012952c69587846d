#pragma once
// Every file the program writes goes through here. A regular file is written
// under a short temporary name beside it and renamed over it only when complete,
// so a failure never destroys an older file of that name and never leaves a
// partial one. A symbolic link is followed: the file it leads to is replaced and
// the link stays. A character device or a named pipe (/dev/null, a FIFO), and
// whatever the kernel's links such as /dev/stdout lead to, is written in place,
// as any Unix tool writes it.

#include <atomic>
#include <cstdint>
#include <span>
#include <string>

#include "export/Bytesenke.h"

namespace lk {

class Zieldatei final : public Bytesenke {
public:
    // Creates the temporary file, or opens a device or pipe; a named pipe is
    // waited for until it has a reader, or until a signal (Unterbrechung.h) or
    // halt asks to stop, which fails with EINTR. Throws DateiFehler
    // naming the target and the reason: an empty name, a directory, a block
    // device or a socket, a loop of links, an existing file that is not writable
    // (also for root: a file nobody may write was made read-only on purpose), or
    // a directory where no file can be created.
    explicit Zieldatei(std::string name, const std::atomic<bool>* halt = nullptr);
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;
    // Removes the temporary file unless Uebernehme succeeded.
    ~Zieldatei();

    void Schreibe(std::span<const std::uint8_t> bytes) override;
    // Closes the file; a temporary file is renamed over the target, which keeps
    // the permission bits an older file of that name had.
    void Uebernehme();

private:
    [[noreturn]] void Scheitere(int fehler) const;
    void LegeTemporaerAn(const std::string& ziel);

    std::string name_;
    std::string ziel_;        // the regular file that is replaced, links followed
    std::string temporaer_;   // empty when writing in place
    int fd_ = -1;
    const std::atomic<bool>* halt_;
};

// Throws the DateiFehler that writing the file name would throw now, before any
// work is spent on its content; leaves nothing behind and does not wait for the
// reader of a named pipe.
void ZielPruefen(const std::string& name);

} // namespace lk
