/*
 * Runs the baker twice for a family of files, into two temporary folders, and compares the results
 * byte by byte. The baker is started as a separate process, so nothing kept in memory carries over
 * from the first bake to the second.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace vz::art {
namespace {

// A file that cannot be opened reads as empty text, so a twin that is missing shows up as a
// difference from a file with content.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path bake(const std::string& family, const std::string& folder) {
    // The process id keeps two checkouts that test at once out of each other's way.
    const auto out = std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()));
    // Output left by an earlier run would otherwise be compared as if it were fresh.
    std::filesystem::remove_all(out);
    const std::string command =
        std::string(VAZEROZ_BAKER) + " --names " + VAZEROZ_ART_NAMES + " --out " + out.string() + " --only " + family;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
}

TEST(Bake, twoBakesOfAFamilyAreByteIdentical) {
    for (const std::string family : {"interface", "sounds"}) {
        const auto first = bake(family, "vazeroz-bake-a");
        const auto second = bake(family, "vazeroz-bake-b");
        int files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(first)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            const auto twin = second / std::filesystem::relative(entry.path(), first);
            EXPECT_EQ(slurp(entry.path()), slurp(twin)) << family << ": " << entry.path().filename();
        }
        // Two empty folders would agree as well, so at least one file is required.
        EXPECT_GT(files, 0) << family;
        std::filesystem::remove_all(first);
        std::filesystem::remove_all(second);
    }
}

} // namespace
} // namespace vz::art
