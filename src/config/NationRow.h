#pragma once

namespace vz {

/// A nation whose flag a lord may fly, by flag 0 to 42.
struct NationRow {
    int flag = 0;
    int name = 0;
};

} // namespace vz
