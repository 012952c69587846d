#include "Zieldatei.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors/Fehler.h"

namespace lk {

namespace {

constexpr mode_t KeinZiel = static_cast<mode_t>(-1);
constexpr mode_t Rechte = 0777;
constexpr mode_t Schreibrechte = 0222;

} // namespace

Zieldatei::Zieldatei(std::string name) : name_(std::move(name))
{
    const mode_t rechte = PruefeZiel();
    LegeTemporaerAn();
    // The replacement keeps the permissions of the file it replaces; a new file
    // gets the usual ones, limited by the umask.
    if (rechte != KeinZiel && ::fchmod(fd_, rechte) != 0)
        Scheitere(errno);
}

mode_t Zieldatei::PruefeZiel() const
{
    if (name_.empty())
        throw DateiFehler(name_, "no file name given");
    struct stat st {};
    if (::stat(name_.c_str(), &st) != 0) {
        // Nothing of that name yet; whether one can be created shows in LegeTemporaerAn.
        if (errno == ENOENT)
            return KeinZiel;
        Scheitere(errno);
    }
    if (S_ISDIR(st.st_mode))
        Scheitere(EISDIR);
    // Root may write any file, so the bits decide as well: a file that nobody may
    // write stays, as it does for any other user.
    if ((st.st_mode & Schreibrechte) == 0)
        Scheitere(EACCES);
    if (::faccessat(AT_FDCWD, name_.c_str(), W_OK, AT_EACCESS) != 0)
        Scheitere(errno);
    return st.st_mode & Rechte;
}

void Zieldatei::LegeTemporaerAn()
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

void ZielPruefen(const std::string& name)
{
    // Creating the temporary file is the test; the destructor removes it again.
    const Zieldatei probe(name);
}

} // namespace lk
