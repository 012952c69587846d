#pragma once
// A directory of one test's own under the system's temporary directory, removed
// with everything in it when the test ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace lk::test {

class Tempordner {
public:
    explicit Tempordner(const std::string& vorsilbe)
    {
        std::string muster = (std::filesystem::temp_directory_path() / (vorsilbe + "-XXXXXX")).string();
        if (::mkdtemp(muster.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
        pfad_ = muster;
    }
    ~Tempordner()
    {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    Tempordner(const Tempordner&) = delete;
    Tempordner& operator=(const Tempordner&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }

    // Everything below it, links not followed, as sorted paths relative to it.
    std::vector<std::string> Eintraege() const
    {
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::recursive_directory_iterator(pfad_))
            namen.push_back(e.path().lexically_relative(pfad_).string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

private:
    std::filesystem::path pfad_;
};

} // namespace lk::test
