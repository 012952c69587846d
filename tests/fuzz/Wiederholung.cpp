// Runs a fuzz target once over every file of the directories it is given: the
// seed corpus and the inputs that once made it fail. Built with any compiler, so
// the normal test suite replays them without libFuzzer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            std::fprintf(stderr, "not a directory: %s\n", argv[i]);
            return 2;
        }
        for (const auto& eintrag : fs::directory_iterator(argv[i]))
            // Hidden files only keep a directory in the repository.
            if (eintrag.is_regular_file() && eintrag.path().filename().string().front() != '.')
                dateien.push_back(eintrag.path());
    }
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& datei : dateien) {
        std::ifstream ein(datei, std::ios::binary);
        const std::vector<std::uint8_t> daten{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
        std::printf("%s\n", datei.string().c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(daten.data(), daten.size());
    }
    std::printf("%zu inputs replayed\n", dateien.size());
    return 0;
}
