#pragma once

#include <map>
#include <string>
#include <vector>

namespace vz {

/// One icon of a ring menu: `icon` names both the picture "world/<icon>.png" and the action that a tap runs, and
/// `name` is the text id of its label.
struct RingEntry {
    std::string icon;
    int name = 0;
};

/// A ring menu's icons by the state it is opened in, left to right. A key the table lacks has no icons.
using RingMenus = std::map<std::string, std::vector<RingEntry>, std::less<>>;

} // namespace vz
