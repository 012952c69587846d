#include "Zieldatei.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "errors/Fehler.h"

namespace lk {

Zieldatei::Zieldatei(std::string name) : name_(std::move(name))
{
    for (int versuch = 0;; ++versuch) {
        temporaer_ = name_ + ".~" + std::to_string(::getpid()) + "-" + std::to_string(versuch);
        fd_ = ::open(temporaer_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            return;
        // A stale temporary file of an earlier run: try the next name.
        if (errno == EEXIST && versuch < 100)
            continue;
        const int fehler = errno;
        temporaer_.clear();
        Scheitere(fehler);
    }
}

Zieldatei::~Zieldatei()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporaer_.empty())
        ::unlink(temporaer_.c_str());
}

void Zieldatei::Schreibe(std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Scheitere(errno);
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

void Zieldatei::Uebernehme()
{
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        Scheitere(errno);
    if (::rename(temporaer_.c_str(), name_.c_str()) != 0)
        Scheitere(errno);
    temporaer_.clear();
}

void Zieldatei::Scheitere(int fehler) const { throw DateiFehler(name_, std::strerror(fehler)); }

} // namespace lk
