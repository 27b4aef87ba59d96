#pragma once

#include "protocol/SocialRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vz {

/// An alliance: its own fields, and its members with the leader first.
struct Alliance {
    std::int64_t aid = 0;
    std::string name;
    std::string shortName;
    std::string notice;
    int flag = 0;
    std::vector<std::int64_t> members;
    std::vector<ChatMessage> chat; ///< oldest first
};

} // namespace vz
