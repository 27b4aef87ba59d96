#pragma once

#include "engine/render/Picture.h"

#include <functional>
#include <optional>
#include <string>

namespace vz {

class FontLibrary;
class TextFocus;

/// What widgets need from the rest of the program. One for the run; widgets keep a reference to it.
struct WidgetServices {
    FontLibrary& fonts;
    TextFocus& focus;
    /// A picture by its path below `res/`, or by the name of a loaded sheet's frame. One that cannot be had has
    /// been logged by the time this returns.
    std::function<std::optional<Picture>(const std::string& name)> picture;
    /// The text of an id in the text table.
    std::function<std::string(int id)> text;
};

} // namespace vz
