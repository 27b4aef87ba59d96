#pragma once

namespace vz {

/// The keys the game hears: the phone's back key (Escape on a desktop) and the return key.
enum class Key { back, enter };

} // namespace vz
