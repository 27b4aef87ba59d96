#pragma once

namespace vz {

/// Where the shared kinds of overlay stand on a scene: toasts over floating texts over dialogs.
enum ZOrder : int { Z_POPUP = 10, Z_FLOAT = 11, Z_TOAST = 20 };

} // namespace vz
