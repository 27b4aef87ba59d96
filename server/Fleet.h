#pragma once

#include "config/Resources.h"
#include "server/Lord.h"

namespace vz {

/// What sails with a march: its troops, and what it brings home.
struct Fleet {
    Counts troops;
    /// Gathered or taken as loot, of which `share` comes home: less when a gathering fleet is called back early.
    Resources carried;
    double share = 1;
};

} // namespace vz
