/*
 * Checks the baked resources against the list of names that the game needs. Each entry is looked
 * up in the resource folder and handed to a check chosen by its file ending: pictures must load,
 * sheets must hold their frames inside their texture, and sounds must keep to limits of length,
 * level and clean edges. A last test adds up the size of the whole folder.
 */
#include "kit/NameList.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace vz::art {
namespace {

const std::filesystem::path res = VAZEROZ_RES;

// The size of a PNG, or nothing when it does not load.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    std::optional<std::pair<int, int>> size;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        size = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    // Cairo returns a surface object even when loading fails, so it is destroyed on both paths.
    cairo_surface_destroy(s);
    return size;
}

std::map<std::string, std::string> plistStrings(const pugi::xml_node& dict) {
    std::map<std::string, std::string> values;
    // A plist dict is a flat row of keys, each followed by its value, so the value is the key's
    // next sibling. A nested dict has no text of its own and gives an empty string here.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        values[key.text().get()] = key.next_sibling().text().get();
    return values;
}

void checkPlist(const NamedFile& named) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((res / named.file).c_str())) << named.file;
    const pugi::xml_node dict = doc.child("plist").child("dict");
    const auto values = plistStrings(dict);
    ASSERT_TRUE(values.contains("texture")) << named.file;
    // The texture's name is relative to the folder of the plist, not to the resource root.
    const auto texture = pngSize((res / named.file).parent_path() / values.at("texture"));
    ASSERT_TRUE(texture) << named.file << " has no texture";
    // Without a frames entry this stays a null node. The loop below then finds nothing, and each
    // frame in the list is reported as lacking.
    pugi::xml_node frames;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (std::string_view(key.text().get()) == "frames") frames = key.next_sibling("dict");
    std::set<std::string> held;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        held.insert(key.text().get());
        std::istringstream rect(plistStrings(key.next_sibling("dict")).at("rect"));
        int x, y, w, h;
        rect >> x >> y >> w >> h;
        // Touching the border is allowed: a frame at x 96 with width 32 fits a texture 128 wide.
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= texture->first && y + h <= texture->second)
            << named.file << ": " << key.text().get() << " lies outside its texture";
    }
    for (const std::string& frame : named.frames) EXPECT_TRUE(held.contains(frame)) << named.file << " lacks " << frame;
}

void checkSound(const NamedFile& named) {
    SF_INFO info{};
    SNDFILE* file = sf_open((res / named.file).c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << named.file << ": " << sf_strerror(nullptr);
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    // The call returns the frames it really decoded, which can be fewer than the header announced.
    // Cutting the buffer keeps the zeros behind them out of the checks at the end of the sound.
    samples.resize(static_cast<std::size_t>(sf_readf_float(file, samples.data(), info.frames) * info.channels));
    sf_close(file);
    // At 44100 Hz a mono sound needs more than 2205 samples, a twentieth of a second. This also
    // keeps the windows of up to 22 ms further down inside the buffer.
    ASSERT_GT(samples.size(), static_cast<std::size_t>(info.samplerate / 20)) << named.file << " is too short";
    // Music loops under long stretches of play; a short loop is heard going round.
    const bool loops = named.file.starts_with("sound/music_");
    if (loops) {
        EXPECT_GE(static_cast<double>(samples.size()) / info.samplerate, 30.0) << named.file << " loops too soon";
    }
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    // The limit lies near an amplitude of 0.708: a peak of 0.70 gives -3.1 dB and passes, 0.71
    // gives -2.97 and fails.
    EXPECT_LT(20 * std::log10(peak), -3.0) << named.file << " peaks too high";
    if (loops) {
        // A loop plays on through its seam, so its end must run into its start as any two neighbours do.
        // Nor may it fade to silence there: the seam would be heard as a dip once a round.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 0.05) << named.file << " jumps at its seam";
        const std::size_t ms = static_cast<std::size_t>(info.samplerate) / 1000, n = samples.size();
        const auto rms = [&](std::size_t from, std::size_t count) {
            double sum = 0;
            for (std::size_t i = from; i < from + count; ++i) sum += samples[i] * samples[i];
            return std::sqrt(sum / static_cast<double>(count));
        };
        // The 2 ms at the seam must reach a tenth of the loudness of the 20 ms beside them. At
        // 44100 Hz that compares 88 samples with 880.
        EXPECT_GT(rms(0, 2 * ms), 0.1 * rms(2 * ms, 20 * ms)) << named.file << " fades in at its seam";
        EXPECT_GT(rms(n - 2 * ms, 2 * ms), 0.1 * rms(n - 22 * ms, 20 * ms)) << named.file << " fades out at its seam";
        return;
    }
    // A sound that starts or ends loud clicks; the first and last millisecond must be nearly still.
    const auto edge = std::min(samples.size() / 2, static_cast<std::size_t>(info.samplerate) / 1000);
    float start = 0, end = 0;
    for (std::size_t i = 0; i < edge; ++i) {
        start = std::max(start, std::abs(samples[i]));
        // Counts backwards from the last sample, so both edges are measured over the same length.
        end = std::max(end, std::abs(samples[samples.size() - 1 - i]));
    }
    EXPECT_LT(start, 0.05) << named.file << " starts with a click";
    EXPECT_LT(end, 0.05) << named.file << " ends with a click";
}

// An assertion that fails in here or in a check it calls leaves just that function, so the
// remaining names are still tested.
void checkFile(const NamedFile& named) {
    const std::filesystem::path path = res / named.file;
    ASSERT_TRUE(std::filesystem::exists(path)) << named.file << " was not baked";
    const std::string ending = path.extension().string();
    if (ending == ".png") {
        const auto size = pngSize(path);
        ASSERT_TRUE(size && size->first > 0 && size->second > 0) << named.file << " does not load";
    } else if (ending == ".plist") {
        checkPlist(named);
    } else if (ending == ".mp3" || ending == ".ogg") {
        checkSound(named);
    } else if (ending == ".json") {
        std::ifstream in(path);
        // With exceptions turned off, the parser marks bad input as discarded instead of throwing.
        EXPECT_FALSE(nlohmann::json::parse(in, nullptr, false).is_discarded()) << named.file;
    } else {
        EXPECT_GT(std::filesystem::file_size(path), 0u) << named.file;
    }
}

TEST(BakedFiles, everyNameResolvesAndLoads) {
    const auto names = readNameList(VAZEROZ_ART_NAMES);
    // An empty list would let the loop pass without having checked a single file.
    ASSERT_FALSE(names.empty());
    for (const NamedFile& named : names) checkFile(named);
}

TEST(BakedFiles, allTogetherStayUnderFortyMebibytes) {
    std::uintmax_t total = 0;
    // Files lying directly in a folder named fonts do not count towards the limit.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(res))
        if (entry.is_regular_file() && entry.path().parent_path().filename() != "fonts") total += entry.file_size();
    // 40 shifted left by 20 bits is 41,943,040 bytes.
    EXPECT_LT(total, 40u << 20);
}

} // namespace
} // namespace vz::art
