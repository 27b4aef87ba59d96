#pragma once

#include <string>
#include <string_view>

namespace vz {

class Files;
class KeyValueStore;
class LayoutRoot;

/// The version the program's files were packaged as, from its own version file; empty when that cannot be read.
[[nodiscard]] std::string packagedVersion(const Files& files);

/// Puts "v", the version and the stored user id, when there is one, on the layout's version label, if it has one.
void showVersion(LayoutRoot& layout, std::string_view version, const KeyValueStore& store);

} // namespace vz
