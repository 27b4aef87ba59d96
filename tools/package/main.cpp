#include "protocol/AssetManifest.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

/// Writes the file only when its content changes, so that what depends on it is not built again for nothing.
bool writeIfChanged(const std::filesystem::path& path, const std::string& content) {
    {
        std::ifstream old(path, std::ios::binary);
        if (old && std::string(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()) == content) {
            return true;
        }
    }
    const std::filesystem::path temporary = path.string() + ".new";
    std::ofstream(temporary, std::ios::binary) << content;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

} // namespace

/// Writes the packaged version file and manifest into a folder of packaged "res/" files, describing those files.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RES-FOLDER VERSION\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto manifest = vz::assets::manifestOf(folder);
    const bool written = writeIfChanged(folder / vz::assets::MANIFEST_FILE, vz::assets::formatManifest(manifest)) &&
                         writeIfChanged(folder / vz::assets::VERSION_FILE, vz::assets::formatVersion(argv[2]));
    if (!written) std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], folder.c_str());
    return written ? 0 : 1;
}
