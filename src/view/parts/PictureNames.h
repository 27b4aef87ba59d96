#pragma once

#include <string>

namespace vz {

// The names of the pictures that many screens show for one thing.

/// A nation's flag; a flag the server leaves out is flag 0.
[[nodiscard]] std::string flagPicture(int flag);
/// A building of a kind at one stage of its growth.
[[nodiscard]] std::string buildingPicture(int kind, int stage);

} // namespace vz
