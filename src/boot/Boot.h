#pragma once

#include "boot/Options.h"
#include "view/base/Client.h"

#include <memory>
#include <optional>
#include <string>

namespace vz {

/// Makes the client of a run and wires its floors together; empty, with the reason in one line, when there is no
/// display or no OpenGL ES 2.
[[nodiscard]] std::unique_ptr<Client> makeClient(Log& log, const Options& options, NativeBridge* bridge,
                                                 std::string& error);

/// What the client shows of its link and its native side: toasts, effects, and the alerts of a lost link, of a
/// server that cannot be reached, and of a login elsewhere. A lost link and a login elsewhere lead to a fresh login.
[[nodiscard]] Client::Hooks screenHooks(Client& client);

/// Where a sea tile stands in the window of the shown world scene, for a player without hands; nothing while no
/// world scene runs or the tile is out of view.
[[nodiscard]] std::optional<Vec2> tileOnScreen(Client& client, int x, int y);

/// The start sequence: the desktop builds go straight to the login, every other target first updates its files.
void start(Client& client);

} // namespace vz
