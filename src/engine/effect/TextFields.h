#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

/// What a reader of the effect files throws at the first thing it cannot read; the loader logs it with the file name.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The numbers of a text such as "0.5 1 -2", split at spaces. Throws `DamagedFile` at anything else.
[[nodiscard]] std::vector<double> readNumbers(std::string_view text, std::string_view what);

/// The folder part of a path, with its trailing slash; empty for a bare file name.
[[nodiscard]] std::string folderOf(std::string_view path);

} // namespace vz
