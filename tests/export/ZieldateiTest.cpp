#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "errors/Fehler.h"
#include "export/Zieldatei.h"
#include "support/Tempordner.h"

namespace {

namespace fs = std::filesystem;
using lk::DateiFehler;
using lk::Zieldatei;
using lk::ZielPruefen;

void Write(const fs::path& path, const std::string& text)
{
    Zieldatei file(path.string());
    file.Schreibe(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    file.Uebernehme();
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct stat Stat(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path << ": " << std::strerror(errno);
    return st;
}

class ZieldateiTest : public ::testing::Test {
protected:
    std::vector<std::string> Entries() const { return tmp_.Eintraege(); }

    lk::test::Tempordner tmp_{"lk-ziel"};
    const fs::path& dir_ = tmp_.Pfad();
};

// The link stays a link; what it leads to is replaced or created, with the
// permissions of the file it replaces, and nothing else appears.
TEST_F(ZieldateiTest, LinksAreFollowedToTheFileTheyLeadTo)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Links;  // link, its target; "@" stands for dir_
        std::string Target;                                      // where the new bytes must land
        bool Existing;                                           // whether Target is there before
        std::vector<std::string> Entries;
    };
    const Case cases[] = {
        {"to a file", {{"l.gif", "t.gif"}}, "t.gif", true, {"a", "l.gif", "t.gif"}},
        {"dangling", {{"l.gif", "neu.gif"}}, "neu.gif", false, {"a", "l.gif", "neu.gif"}},
        // A relative target counts from the link's own directory.
        {"chain into a subdirectory",
         {{"l.gif", "a/m.gif"}, {"a/m.gif", "n.gif"}},
         "a/n.gif",
         false,
         {"a", "a/m.gif", "a/n.gif", "l.gif"}},
        {"absolute", {{"l.gif", "@/a/t.gif"}}, "a/t.gif", true, {"a", "a/t.gif", "l.gif"}},
    };
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "a");
        for (const auto& [link, target] : c.Links)
            fs::create_symlink(target.starts_with('@') ? dir_.string() + target.substr(1) : target, dir_ / link);
        if (c.Existing) {
            std::ofstream(dir_ / c.Target) << "older picture";
            fs::permissions(dir_ / c.Target, rights);
        }

        ZielPruefen((dir_ / "l.gif").string());
        Write(dir_ / "l.gif", "new picture");

        EXPECT_EQ(Read(dir_ / c.Target), "new picture");
        if (c.Existing) {
            EXPECT_EQ(fs::status(dir_ / c.Target).permissions(), rights);
        }
        for (const auto& [link, target] : c.Links)
            EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
        EXPECT_EQ(Entries(), c.Entries);
    }
}

// Written in place: no temporary file, the node keeps its kind and its mode.
TEST_F(ZieldateiTest, CharacterDevicesAreWrittenInPlace)
{
    const struct stat before = Stat("/dev/null");
    ASSERT_TRUE(S_ISCHR(before.st_mode));
    fs::create_symlink("/dev/null", dir_ / "null.gif");
    for (const fs::path& name : {fs::path("/dev/null"), dir_ / "null.gif"}) {
        SCOPED_TRACE(name);
        ZielPruefen(name.string());
        Write(name, "picture");
        const struct stat after = Stat("/dev/null");
        EXPECT_TRUE(S_ISCHR(after.st_mode));
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "null.gif"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"null.gif"});
}

// /dev/stdout sent to a file: the file that was opened gets the bytes, and no
// new file takes its name from under the open one.
TEST_F(ZieldateiTest, AnOpenFileNamedThroughProcIsWrittenInPlace)
{
    const fs::path path = dir_ / "aus.gif";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0640);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    for (const std::string& name : {"/dev/fd/" + std::to_string(fd), "/proc/self/fd/" + std::to_string(fd)}) {
        SCOPED_TRACE(name);
        ZielPruefen(name);
        Write(name, "picture");
        struct stat open {};
        ASSERT_EQ(::fstat(fd, &open), 0);
        EXPECT_EQ(open.st_nlink, 1u);
        EXPECT_EQ(Stat(path).st_ino, open.st_ino);
        EXPECT_EQ(Read(path), "picture");
    }
    ::close(fd);
    EXPECT_EQ(Entries(), std::vector<std::string>{"aus.gif"});
}

TEST_F(ZieldateiTest, NamedPipesAreWrittenInPlace)
{
    const fs::path pipe = dir_ / "rohr.gif";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    // Nobody reads yet: the check must neither wait for a reader nor leave anything.
    ZielPruefen(pipe.string());

    std::string received;
    std::thread reader([&] { received = Read(pipe); });
    const std::string picture(100000, 'p');  // more than a pipe holds at once
    Write(pipe, picture);
    reader.join();

    EXPECT_EQ(received, picture);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Stat(pipe).st_mode & 0777, 0600u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"rohr.gif"});
}

// A run that is given up ends the wait for a pipe's reader, as a signal does,
// with EINTR; the pipe stays as it was.
TEST_F(ZieldateiTest, HaltEndsTheWaitForAPipesReader)
{
    const fs::path pipe = dir_ / "rohr.gif";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    std::atomic<bool> halt{false};
    std::thread anhalten([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        halt = true;
    });
    try {
        Zieldatei file(pipe.string(), &halt);
        ADD_FAILURE() << "opened without a reader";
    } catch (const DateiFehler& e) {
        EXPECT_EQ(e.Datei(), pipe.string());
        EXPECT_EQ(e.Grund(), std::strerror(EINTR));
    }
    anhalten.join();
    EXPECT_EQ(Entries(), std::vector<std::string>{"rohr.gif"});
}

// The reader closes the pipe before the first byte: an error to report, not the
// end of the program through SIGPIPE.
TEST_F(ZieldateiTest, APipeWhoseReaderHasGoneIsAFileError)
{
    const fs::path pipe = dir_ / "rohr.gif";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    std::thread reader([&] { ::close(::open(pipe.c_str(), O_RDONLY)); });
    Zieldatei file(pipe.string());
    reader.join();
    const std::uint8_t byte = 1;
    try {
        file.Schreibe(std::span(&byte, 1));
        FAIL() << "no DateiFehler";
    } catch (const DateiFehler& e) {
        EXPECT_EQ(e.Datei(), pipe.string());
        EXPECT_EQ(e.Grund(), std::strerror(EPIPE));
    }
}

// Each refused name is refused by the check and by the writer alike, and
// everything stays as it was.
TEST_F(ZieldateiTest, WhatCannotHoldAPictureIsRefused)
{
    struct Case {
        const char* Name;
        std::function<bool(const fs::path&)> Make;  // false: cannot be made here
        std::string Reason;
    };
    const Case cases[] = {
        {"directory", [](const fs::path& p) { return fs::create_directory(p); }, std::strerror(EISDIR)},
        {"loop of links",
         [](const fs::path& p) {
             fs::create_symlink("b.gif", p);
             fs::create_symlink(p.filename(), p.parent_path() / "b.gif");
             return true;
         },
         std::strerror(ELOOP)},
        {"socket",
         [](const fs::path& p) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (p.string().size() >= sizeof address.sun_path)
                 return false;
             std::strcpy(address.sun_path, p.c_str());
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound = ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
             ::close(s);
             return bound;
         },
         "not a regular file"},
        // Needs root; the numbers of a loop device, which is never opened.
        {"block device",
         [](const fs::path& p) { return ::mknod(p.c_str(), S_IFBLK | 0666, ::makedev(7, 200)) == 0; },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        const fs::path name = dir_ / "bild.gif";
        if (!c.Make(name)) {
            std::cout << "[ SKIPPED  ] " << c.Name << ": cannot be made here\n";
            continue;
        }
        const std::vector<std::string> before = Entries();
        const auto kind = fs::symlink_status(name).type();
        for (const bool check : {true, false}) {
            try {
                if (check)
                    ZielPruefen(name.string());
                else
                    Write(name, "picture");
                ADD_FAILURE() << (check ? "check" : "writer") << " accepted it";
            } catch (const DateiFehler& e) {
                EXPECT_EQ(e.Datei(), name.string());
                EXPECT_EQ(e.Grund(), c.Reason);
            }
        }
        EXPECT_EQ(Entries(), before);
        EXPECT_EQ(fs::symlink_status(name).type(), kind);
    }
}

// The longest name a directory entry may have; the temporary name must not add to it.
TEST_F(ZieldateiTest, TheLongestFileNameIsWrittenAndReplaced)
{
    const std::string name = std::string(NAME_MAX - 4, 'b') + ".gif";
    const fs::path path = dir_ / name;
    for (const char* text : {"first", "second"}) {
        ZielPruefen(path.string());
        Write(path, text);
        EXPECT_EQ(Read(path), text);
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

} // namespace
