#include "protocol/Inflate.h"

#include <zlib.h>

#include <array>

namespace vz {

std::optional<std::string> inflate(std::string_view stream, std::size_t limit) {
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK) return std::nullopt;
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    inflater.avail_in = static_cast<uInt>(stream.size());
    std::string text;
    // JSON inflates to several times its stream; a guess saves most of the growing.
    text.reserve(std::min(limit, stream.size() * 6));
    // Left uninitialised: each read fills what it reports.
    std::array<char, 16384> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        inflater.next_out = reinterpret_cast<Bytef*>(chunk.data());
        inflater.avail_out = static_cast<uInt>(chunk.size());
        status = ::inflate(&inflater, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - inflater.avail_out);
        if (text.size() > limit) status = Z_MEM_ERROR;
        // Input that runs out before the stream ends leaves zlib waiting for more: the stream was cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && inflater.avail_in == 0 && inflater.avail_out != 0)) break;
    }
    const bool whole = status == Z_STREAM_END && inflater.avail_in == 0;
    inflateEnd(&inflater);
    if (!whole) return std::nullopt;
    return text;
}

std::string deflate(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             static_cast<uLong>(bytes.size()));
    stream.resize(size);
    return stream;
}

} // namespace vz
