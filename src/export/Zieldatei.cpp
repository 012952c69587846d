#include "Zieldatei.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "Unterbrechung.h"
#include "errors/Fehler.h"

namespace lk {

namespace {

constexpr mode_t KeinZiel = static_cast<mode_t>(-1);
constexpr mode_t Rechte = 0777;
constexpr mode_t Schreibrechte = 0222;
// Hidden and short, so that a target name of NAME_MAX bytes still leaves room.
constexpr const char* Temporaervorsilbe = ".lk~";
// Stale temporary files of earlier runs with the same process id.
constexpr int Temporaerversuche = 100;
// As many links as Linux follows in one path name before it reports ELOOP.
constexpr int GroessteLinkkette = 40;
// How often a named pipe without a reader is tried again, in ms.
constexpr int Pipetakt = 100;

enum class Zielart { Ersetzen, Direkt };

struct Ziel {
    Zielart Art = Zielart::Ersetzen;
    std::string Pfad;          // the regular file that is replaced, links followed
    mode_t Rechte = KeinZiel;  // its permission bits, KeinZiel when it does not exist yet
};

[[noreturn]] void Scheitere(const std::string& name, int fehler) { throw DateiFehler(name, std::strerror(fehler)); }

// Up to and including the last slash; empty for a name in the working directory.
std::string Verzeichnisteil(const std::string& pfad)
{
    const std::size_t schraegstrich = pfad.rfind('/');
    return schraegstrich == std::string::npos ? std::string() : pfad.substr(0, schraegstrich + 1);
}

// Whether the link pfad lies in /proc, where the kernel's links (/dev/stdout ->
// /proc/self/fd/1, /dev/fd/N) stand for open files rather than names: the file
// behind one belongs to whoever opened it and is written in place.
bool IstKernellink(const std::string& pfad)
{
    const std::string verzeichnis = Verzeichnisteil(pfad);
    struct statfs fs {};
    return ::statfs(verzeichnis.empty() ? "." : verzeichnis.c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The file the links of the last component lead to, followed one at a time, so
// that a dangling link gives the name of the file to create. A relative link
// counts from the directory that holds the link, as the kernel counts it.
Ziel FolgeLinks(const std::string& name, mode_t rechte)
{
    std::string pfad = name;
    for (int schritt = 0; schritt <= GroessteLinkkette; ++schritt) {
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return {Zielart::Ersetzen, pfad, KeinZiel};
            Scheitere(name, errno);
        }
        if (!S_ISLNK(st.st_mode))
            return {Zielart::Ersetzen, pfad, rechte};
        if (IstKernellink(pfad))
            return {Zielart::Direkt, name, KeinZiel};
        std::string inhalt(PATH_MAX, '\0');
        const ssize_t laenge = ::readlink(pfad.c_str(), inhalt.data(), inhalt.size());
        if (laenge < 0)
            Scheitere(name, errno);
        if (static_cast<std::size_t>(laenge) == inhalt.size())
            Scheitere(name, ENAMETOOLONG);
        inhalt.resize(static_cast<std::size_t>(laenge));
        pfad = inhalt.starts_with('/') ? inhalt : Verzeichnisteil(pfad) + inhalt;
    }
    Scheitere(name, ELOOP);
}

void PruefeSchreibrecht(const std::string& name)
{
    if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0)
        Scheitere(name, errno);
}

// What writing name means: which file is replaced with which permissions, or
// whether it is written in place; refuses what must not be written.
Ziel Untersuche(const std::string& name)
{
    if (name.empty())
        throw DateiFehler(name, "no file name given");
    // stat follows every link, also the kernel's own ones such as /dev/stdout ->
    // /proc/self/fd/1, which lead to no path that could be opened by name.
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) {
        // Nothing of that name yet, or a link to nothing: a new file is created there,
        // if its directory allows it (LegeTemporaerAn shows that).
        if (errno != ENOENT)
            Scheitere(name, errno);
        return FolgeLinks(name, KeinZiel);
    }
    if (S_ISDIR(st.st_mode))
        Scheitere(name, EISDIR);
    // A device or a pipe has no content a new file could stand in for, and
    // replacing it would give a regular file with the device's permissions.
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        PruefeSchreibrecht(name);
        return {Zielart::Direkt, name, KeinZiel};
    }
    // A block device would take a picture over a disk; a socket cannot be opened.
    if (!S_ISREG(st.st_mode))
        throw DateiFehler(name, "not a regular file");
    // Root may write any file, so the bits decide as well: a file that nobody may
    // write stays, as it does for any other user.
    if ((st.st_mode & Schreibrechte) == 0)
        Scheitere(name, EACCES);
    PruefeSchreibrecht(name);
    return FolgeLinks(name, st.st_mode & Rechte);
}

bool IstPipe(const std::string& name)
{
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

bool Angehalten(const std::atomic<bool>* halt) { return Unterbrechung() || (halt && *halt); }

// Opens a device or a pipe in place; -1 with errno as open sets it. A named pipe
// without a reader is tried again in short steps rather than waited for in one
// blocking open: a request to stop ends the wait with EINTR, whichever thread a
// signal reached, and so does halt, which a window sets for its own run.
int OeffneDirekt(const std::string& name, const std::atomic<bool>* halt)
{
    for (;;) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            // Writes wait for the reader as usual.
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        const bool ohneLeser = errno == ENXIO && IstPipe(name);
        if (!ohneLeser && errno != EINTR)
            return -1;
        if (Angehalten(halt)) {
            errno = EINTR;
            return -1;
        }
        ::poll(nullptr, 0, Pipetakt);
    }
}

// A pipe whose reader has gone answers a write with SIGPIPE, which would end the
// program. Held back for the thread while it writes, the write fails with EPIPE
// instead, and the signal it raised is taken back before the mask returns.
class PipesignalZurueckgehalten {
public:
    PipesignalZurueckgehalten()
    {
        ::sigemptyset(&pipe_);
        ::sigaddset(&pipe_, SIGPIPE);
        sigset_t anstehend;
        ::sigpending(&anstehend);
        schonAnstehend_ = ::sigismember(&anstehend, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &vorher_);
    }
    ~PipesignalZurueckgehalten()
    {
        sigset_t anstehend;
        ::sigpending(&anstehend);
        if (!schonAnstehend_ && ::sigismember(&anstehend, SIGPIPE) == 1) {
            const timespec sofort{};
            ::sigtimedwait(&pipe_, nullptr, &sofort);
        }
        ::pthread_sigmask(SIG_SETMASK, &vorher_, nullptr);
    }
    PipesignalZurueckgehalten(const PipesignalZurueckgehalten&) = delete;
    PipesignalZurueckgehalten& operator=(const PipesignalZurueckgehalten&) = delete;

private:
    sigset_t pipe_{};
    sigset_t vorher_{};
    bool schonAnstehend_ = false;
};

} // namespace

Zieldatei::Zieldatei(std::string name, const std::atomic<bool>* halt) : name_(std::move(name)), halt_(halt)
{
    const Ziel ziel = Untersuche(name_);
    if (ziel.Art == Zielart::Direkt) {
        // Opened by the name given: a pipe waits here for its reader.
        fd_ = OeffneDirekt(name_, halt_);
        if (fd_ < 0)
            Scheitere(errno);
        return;
    }
    ziel_ = ziel.Pfad;
    LegeTemporaerAn(ziel_);
    // The replacement keeps the permissions of the file it replaces; a new file
    // gets the usual ones, limited by the umask.
    if (ziel.Rechte != KeinZiel && ::fchmod(fd_, ziel.Rechte) != 0)
        Scheitere(errno);
}

void Zieldatei::LegeTemporaerAn(const std::string& ziel)
{
    // Beside the target, so that the rename stays within one file system.
    const std::string stamm = Verzeichnisteil(ziel) + Temporaervorsilbe + std::to_string(::getpid()) + "-";
    for (int versuch = 0;; ++versuch) {
        temporaer_ = stamm + std::to_string(versuch);
        fd_ = ::open(temporaer_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            return;
        if (errno == EEXIST && versuch < Temporaerversuche)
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
    // Only a target written in place can be a pipe.
    std::optional<PipesignalZurueckgehalten> zurueckgehalten;
    if (temporaer_.empty())
        zurueckgehalten.emplace();
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        // A reader that does not read keeps a pipe full: a request to stop ends the wait.
        if (n < 0 && errno == EINTR && !Angehalten(halt_))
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
    if (temporaer_.empty())
        return;
    if (::rename(temporaer_.c_str(), ziel_.c_str()) != 0)
        Scheitere(errno);
    temporaer_.clear();
}

void Zieldatei::Scheitere(int fehler) const { lk::Scheitere(name_, fehler); }

void ZielPruefen(const std::string& name)
{
    // A device or pipe is only checked: opening a pipe would wait for a reader.
    if (Untersuche(name).Art == Zielart::Direkt)
        return;
    // Creating the temporary file is the test; the destructor removes it again.
    const Zieldatei probe(name);
}

} // namespace lk
