#pragma once

#include <functional>
#include <string>

namespace vz {

class Audio;
class LayoutRoot;
class Scene;
class TextBox;

/// Sets up the header of a full screen, `node_header` of its layout: `txt_title` shows the title, and `btn_back`
/// closes the screen and then runs `afterBack`, when one is given. The back key leaves `afterBack` out; a screen
/// that wants it there says so in its own `onKeyBack`. Returns the title, for screens that name it later.
TextBox& setUpPageHeader(const LayoutRoot& root, Scene& screen, Audio& audio, std::string title,
                         std::function<void()> afterBack = {});

} // namespace vz
