/*
 * Encodes samples through libsndfile and then makes Ogg files repeatable. `writeSound` writes and
 * closes the file; for Ogg, `fixOggSerial` reads it back, gives each page a fixed serial number
 * and renews the page's checksum with `oggCrc`. MP3 files are left as encoded.
 */
#include "kit/SoundFile.h"

#include <sndfile.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vz::art {

namespace {

// The Ogg page checksum: CRC-32 with polynomial 0x04c11db7, no reflection, starting from zero.
std::uint32_t oggCrc(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Each byte enters at the top of the register, and the loop shifts it out bit by bit,
        // highest first.
        crc ^= static_cast<std::uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// The encoder picks a random stream serial number; a fixed one makes equal sounds equal files.
void fixOggSerial(const std::filesystem::path& path) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    std::size_t at = 0;
    while (at + 27 <= bytes.size() && bytes.compare(at, 4, "OggS") == 0) {
        const std::size_t segments = data[at + 26];
        std::size_t length = 27 + segments;
        // A page is a 27-byte header, a table of segment sizes and the segments. A table of 255
        // and 10 gives 27 + 2 + 265 = 294 bytes.
        for (std::size_t i = 0; i < segments; ++i) length += data[at + 27 + i];
        if (at + length > bytes.size()) break;
        constexpr std::array<unsigned char, 4> serial{0x7a, 0x76, 0x7a, 0x31};
        std::copy(serial.begin(), serial.end(), data + at + 14);
        // The checksum covers its own field as zeros, so the field is cleared after the serial is
        // set and before the sum is taken.
        std::fill(data + at + 22, data + at + 26, 0);
        const std::uint32_t crc = oggCrc(data + at, length);
        // Ogg stores the checksum with its lowest byte first.
        for (int i = 0; i < 4; ++i) data[at + 22 + i] = static_cast<unsigned char>(crc >> (8 * i));
        at += length;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

void writeSound(const std::filesystem::path& path, const Samples& samples, int rate) {
    const bool ogg = path.extension() == ".ogg";
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    double quality = ogg ? 0.55 : 0.45; // 0 best, 1 smallest
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &quality, sizeof quality);
    const auto frames = static_cast<sf_count_t>(samples.size());
    const bool complete = sf_writef_float(file, samples.data(), frames) == frames;
    // Closing finishes the file on disk, so it must come before `fixOggSerial` reads it, and
    // before the throw so that the handle is released.
    sf_close(file);
    if (!complete) throw std::runtime_error("cannot write " + path.string());
    if (ogg) fixOggSerial(path);
}

} // namespace vz::art
