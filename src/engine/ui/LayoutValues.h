#pragma once

#include "engine/ui/WidgetSpec.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vz {

/// What is wrong in a layout file. `placed` once the message says which widget it concerns.
struct LayoutFault : std::runtime_error {
    explicit LayoutFault(const std::string& what, bool placed = false) : std::runtime_error(what), placed(placed) {}
    bool placed;
};

/// Turns the values of a layout file into those of a widget description, with the theme's colour and font names.
class LayoutValues {
public:
    /// Takes the `colors` and `fonts` of a theme file.
    void readTheme(const nlohmann::json& theme);

    /// Sets what `key` stands for in `spec`; throws a `LayoutFault` on an unknown key or a wrong value.
    void apply(std::string_view key, const nlohmann::json& value, WidgetSpec& spec) const;

private:
    [[nodiscard]] Color3 color(const nlohmann::json& value) const;
    [[nodiscard]] std::string font(const nlohmann::json& value) const;

    std::map<std::string, Color3, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> fonts_;
};

/// The path of a widget below its parent's, as errors name it: an unnamed widget goes by its parent's path.
[[nodiscard]] std::string joinPath(const std::string& parent, const std::string& name);

/// The kinds of widget that a layout may name.
[[nodiscard]] bool isKnownKind(std::string_view kind);

} // namespace vz
