#pragma once

#include "core/Log.h"
#include "engine/ui/WidgetSpec.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// Reads layout files into widget descriptions, with the theme's styles and the included pieces put in place.
class LayoutReader {
public:
    /// Gives the bytes of a file by its path below `res/`, or nothing.
    using ReadFile = std::function<std::optional<std::string>(const std::string& path)>;

    /// The theme is read on first use, from `themePath`.
    LayoutReader(Log& log, ReadFile read, std::string themePath = "layout/theme.json");
    ~LayoutReader();
    LayoutReader(const LayoutReader&) = delete;
    LayoutReader& operator=(const LayoutReader&) = delete;

    /// `name` is a path below `res/`, such as "layout/Scene_Mail"; ".json" is added when it has no extension.
    /// A missing or damaged file, or one that includes such a file, costs one log line that names it, and gives
    /// nothing; asking again costs nothing more.
    [[nodiscard]] const WidgetSpec* read(std::string_view name);

    /// The path of the file that `name` stands for.
    [[nodiscard]] static std::string pathOf(std::string_view name);

private:
    struct Theme;
    class Parser;

    const Theme& theme();

    Log& log_;
    ReadFile readFile_;
    std::string themePath_;
    std::unique_ptr<Theme> theme_;
    std::map<std::string, std::optional<WidgetSpec>, std::less<>> layouts_;
};

} // namespace vz
