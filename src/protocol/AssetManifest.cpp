/*
 * Reads and writes the version text and the path-to-tag manifest, and builds a manifest from a
 * folder on disk. Both parsers walk the text once through a `Reader` and give up at the first
 * thing that does not fit, so a caller gets a complete result or none. `manifestOf` tags each file
 * with `tagOf` and lists only paths that `isSafePath` accepts, the same test `parseManifest`
 * applies, so what `formatManifest` writes from it can be read back.
 */
#include "protocol/AssetManifest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <zlib.h>

namespace vz::assets {

namespace {

/// Reads the parts of a manifest or version file one after the other, skipping white space between them.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // Matches a prefix, not a whole word. On a mismatch only blanks are consumed, so callers can
    // use it to probe for optional parts.
    bool word(std::string_view word) {
        skipBlanks();
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    // Knows no escapes: the text ends at the next quote. The result is a view into the input, so
    // callers copy what they keep.
    std::optional<std::string_view> quoted() {
        if (!word("\"")) return std::nullopt;
        const std::size_t end = rest_.find('"');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return text;
    }

    bool atEnd() {
        skipBlanks();
        return rest_.empty();
    }

private:
    // With nothing but blanks left the search gives npos, which `min` clamps to the size, leaving
    // an empty rest.
    void skipBlanks() { rest_ = rest_.substr(std::min(rest_.size(), rest_.find_first_not_of(" \t\r\n"))); }

    std::string_view rest_;
};

bool isTag(std::string_view tag) {
    return tag.size() == 4 &&
           std::ranges::all_of(tag, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::optional<std::string> parseVersion(std::string_view text) {
    Reader reader(text);
    if (!reader.word("return")) return std::nullopt;
    const auto version = reader.quoted();
    if (!version || !reader.atEnd()) return std::nullopt;
    return std::string(*version);
}

bool isSafePath(std::string_view path) {
    if (!path.starts_with("res/") && !path.starts_with("src/")) return false;
    const bool plain =
        std::ranges::none_of(path, [](char c) { return c == '\\' || std::iscntrl(static_cast<unsigned char>(c)); });
    if (!plain || path.ends_with('/') || path.find("//") != std::string_view::npos) return false;
    // Checks each part between slashes: "res/../a" fails at its second part, while "res/a..b"
    // passes. After the last part `start` is size + 1, which ends the loop.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == ".." || part == ".") return false;
        start = end + 1;
    }
    return true;
}

std::optional<Manifest> parseManifest(std::string_view text) {
    Reader reader(text);
    if (!reader.word("return") || !reader.word("{")) return std::nullopt;
    Manifest manifest;
    // Closing here accepts an empty table.
    bool closed = reader.word("}");
    while (!closed) {
        if (!reader.word("[")) return std::nullopt;
        const auto path = reader.quoted();
        if (!path || !isSafePath(*path) || !reader.word("]") || !reader.word("=")) return std::nullopt;
        const auto tag = reader.quoted();
        if (!tag || !isTag(*tag)) return std::nullopt;
        // When a path occurs twice, the later tag wins.
        manifest.insert_or_assign(std::string(*path), std::string(*tag));
        // Entries are separated by commas; one after the last is allowed.
        const bool separated = reader.word(",");
        closed = reader.word("}");
        if (!separated && !closed) return std::nullopt;
    }
    if (!reader.atEnd()) return std::nullopt;
    return manifest;
}

std::string fileKey(std::string_view path) {
    std::string key(path);
    for (char& c : key) {
        // The test above 127 keeps the result ASCII whatever the locale calls a letter:
        // "res/a.png" becomes "res_a_png".
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127) c = '_';
    }
    return key;
}

std::string tagOf(std::string_view content) {
    // The CRC-32 of zlib, quick in any build, folded to 16 bits so that every byte reaches the four digits.
    std::uint32_t hash = 0;
    for (std::size_t done = 0; done < content.size();) {
        // zlib takes the length as a `uInt`, so longer content is fed in pieces, each continuing
        // from the previous hash.
        const auto piece = static_cast<uInt>(std::min<std::size_t>(content.size() - done, 1U << 30U));
        hash = static_cast<std::uint32_t>(crc32(hash, reinterpret_cast<const Bytef*>(content.data() + done), piece));
        done += piece;
    }
    // For example, 0x12345678 gives 0x1234 ^ 0x5678, written "444c"; empty content gives "0000".
    return fmt::format("{:04x}", (hash >> 16U) ^ (hash & 0xffffU));
}

Manifest manifestOf(const std::filesystem::path& resFolder) {
    namespace fs = std::filesystem;
    Manifest manifest;
    std::error_code error;
    // A folder that cannot be opened gives an empty manifest; an error while advancing ends the
    // walk with the entries found so far.
    for (auto entry = fs::recursive_directory_iterator(resFolder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // Build stamps and other hidden files are no part of the game.
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.')) {
            // Must come before the increment, which would otherwise descend into the hidden
            // folder.
            if (entry->is_directory()) entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file()) continue;
        const std::string relative = fs::relative(entry->path(), resFolder).generic_string();
        // Compares the whole relative path, so files of these names in subfolders are still
        // listed.
        if (relative == VERSION_FILE || relative == MANIFEST_FILE) continue;
        const std::string path = "res/" + relative;
        // Read in one piece: a character at a time is slow in a build without optimisation.
        std::ifstream file(entry->path(), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        // An empty file sets the fail bit on `content`, not on `file`, so it is still listed.
        if (file && isSafePath(path)) manifest.emplace(path, tagOf(content.str()));
    }
    return manifest;
}

std::string formatManifest(const Manifest& manifest) {
    std::string text = "return {\n";
    for (const auto& [path, tag] : manifest) text += "[\"" + path + "\"]=\"" + tag + "\",\n";
    // Drops the last entry's comma, just before the final newline. Without the guard, an empty
    // manifest would lose its opening brace.
    if (!manifest.empty()) text.erase(text.size() - 2, 1);
    return text + "}\n";
}

std::string formatVersion(std::string_view version) {
    return "return \"" + std::string(version) + "\"\n";
}

} // namespace vz::assets
