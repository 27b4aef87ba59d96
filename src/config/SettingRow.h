#pragma once

#include <string>

namespace vz {

/// One entry of the settings grid, in grid order by its number.
struct SettingRow {
    int entry = 0;
    /// The picture of its button, and the text id of its label.
    std::string icon;
    int name = 0;
    /// The screen that it opens; an entry without one does nothing.
    std::string scene;
};

} // namespace vz
