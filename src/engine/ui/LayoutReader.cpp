/*
 * Reads widget layouts from JSON files and keeps each result, failed ones included. A file is
 * first expanded, so that includes are replaced by what they name, and then turned into a tree of
 * specs, with theme styles merged into each widget on the way. The theme is loaded at the first
 * read. Faults travel as LayoutFault exceptions, gathering file and widget on the way up, and end
 * as one log line in read() or theme().
 */
#include "engine/ui/LayoutReader.h"

#include "engine/ui/LayoutValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace vz {

using Json = nlohmann::json;

struct LayoutReader::Theme {
    LayoutValues values;
    Json styles = Json::object();
};

/// Puts the includes and the styles of one file in place, then reads the widgets from the result.
class LayoutReader::Parser {
public:
    // Both are held by reference, so a parser must not outlive them; it is made for one call and
    // thrown away.
    Parser(const Theme& theme, const ReadFile& read) : theme_(theme), read_(read) {}

    [[nodiscard]] WidgetSpec parse(const std::string& path) {
        // The file itself opens the chain, so that an include leading back to it is caught.
        including_.push_back(path);
        return widget(expand(load(path)), "");
    }

    [[nodiscard]] Json load(const std::string& path) {
        const std::optional<std::string> bytes = read_(path);
        if (!bytes) throw LayoutFault("not found");
        Json document;
        try {
            // The two flags make bad input throw and let the files contain comments.
            document = Json::parse(*bytes, nullptr, true, true);
        } catch (const Json::parse_error& error) {
            throw LayoutFault(error.what());
        }
        if (!document.is_object()) throw LayoutFault("the file holds no object");
        return document;
    }

private:
    /// An include is replaced by the root of the file it names; the including object's keys override that root's,
    /// and its children follow the included ones.
    [[nodiscard]] Json expand(Json node) {
        if (const auto include = node.find("include"); include != node.end()) {
            if (!include->is_string()) throw LayoutFault("\"include\" must name a file");
            // Completed to a full path first, so that "panel" and "panel.json" count as the same
            // file in the check for loops.
            const std::string path = pathOf(include->get<std::string>());
            if (std::find(including_.begin(), including_.end(), path) != including_.end())
                throw LayoutFault(path + " includes itself");
            including_.push_back(path);
            Json included;
            try {
                included = expand(load(path));
            } catch (const LayoutFault& fault) {
                throw LayoutFault("in " + path + ": " + fault.what());
            }
            // Only files still being expanded stay on the chain, so one file may be included twice
            // side by side. After a throw the chain is left as it is, since the parser is given up
            // with it.
            including_.pop_back();
            for (const auto& [key, value] : node.items()) {
                if (key == "children" && value.is_array()) {
                    // If the included root has x 5, y 2 and child b, and the including object has
                    // x 1 and child c, the result has x 1, y 2 and children b, c.
                    for (const Json& child : value) included["children"].push_back(child);
                } else if (key != "include") {
                    // A "children" that is not a list also lands here, and widget() reports it.
                    included[key] = value;
                }
            }
            node = std::move(included);
        }
        // This runs after the merge, so the including object's own children are expanded too.
        // Those that came with the include hold no more includes and pass through unchanged, as do
        // children that are not objects, which widget() rejects.
        if (const auto children = node.find("children"); children != node.end() && children->is_array())
            for (Json& child : *children) child = expand(std::move(child));
        return node;
    }

    /// The style named after a widget's kind comes first, then the style it names, then its own keys.
    [[nodiscard]] Json styled(const Json& node) const {
        Json result = Json::object();
        const auto kind = node.find("kind");
        const std::string kindName = kind != node.end() && kind->is_string() ? kind->get<std::string>() : "Node";
        // A kind without a style of its own is normal and is skipped, whereas a style named by the
        // widget must exist.
        if (theme_.styles.contains(kindName)) result.update(style(kindName, 0));
        if (const auto named = node.find("style"); named != node.end()) {
            if (!named->is_string()) throw LayoutFault("\"style\" must name a style");
            // update() replaces whole values, so a nested object in the later style takes the
            // place of the earlier one and is not merged with it.
            result.update(style(named->get<std::string>(), 0));
        }
        for (const auto& [key, value] : node.items())
            if (key != "style") result[key] = value;
        return result;
    }

    [[nodiscard]] Json style(const std::string& name, int depth) const {
        const auto found = theme_.styles.find(name);
        if (found == theme_.styles.end() || !found->is_object()) throw LayoutFault("no style \"" + name + "\"");
        // Loops are caught by depth alone: a chain of nine styles passes and a tenth throws,
        // whether or not a name repeats.
        if (depth > 8) throw LayoutFault("the style \"" + name + "\" is based on itself");
        Json result = Json::object();
        // The base is resolved first, so the style's own keys then override it.
        if (const auto base = found->find("style"); base != found->end() && base->is_string())
            result = style(base->get<std::string>(), depth + 1);
        for (const auto& [key, value] : found->items())
            if (key != "style") result[key] = value;
        return result;
    }

    [[nodiscard]] WidgetSpec widget(const Json& raw, const std::string& parentPath) {
        WidgetSpec spec;
        // Taken from the raw object, so that a fault in the styles below can already be placed.
        const std::string name = raw.value("name", "");
        const std::string path = joinPath(parentPath, name);
        const std::string where = path.empty() ? "the root" : path;
        try {
            const Json node = styled(raw);
            for (const auto& [key, value] : node.items()) {
                if (key == "children") continue;
                // The library keeps object keys sorted, so they are applied in alphabetical order
                // and not as written in the file.
                theme_.values.apply(key, value, spec);
            }
            // Checked once all keys are applied, since the kind may come from a style as well as
            // from the widget.
            if (!isKnownKind(spec.kind)) throw LayoutFault("no widget kind \"" + spec.kind + "\"");
            if (const auto children = node.find("children"); children != node.end()) {
                if (!children->is_array()) throw LayoutFault("\"children\" must be a list");
                for (const Json& child : *children) {
                    if (!child.is_object()) throw LayoutFault("a child must be an object");
                    spec.children.push_back(widget(child, path));
                }
            }
        } catch (const LayoutFault& fault) {
            // The innermost widget puts its path before the message and marks the fault as placed;
            // its ancestors pass it on, so the path appears once.
            if (fault.placed) throw;
            throw LayoutFault(where + ": " + fault.what(), true);
        }
        return spec;
    }

    const Theme& theme_;
    const ReadFile& read_;
    std::vector<std::string> including_;
};

LayoutReader::LayoutReader(Log& log, ReadFile read, std::string themePath)
    : log_(log), readFile_(std::move(read)), themePath_(std::move(themePath)) {}

// Defined here because Theme is complete only in this file, and destroying the owned theme needs
// the full type.
LayoutReader::~LayoutReader() = default;

std::string LayoutReader::pathOf(std::string_view name) {
    std::string path(name);
    // Only a dot after the last slash counts as an extension: "v1.2/menu" becomes
    // "v1.2/menu.json". Without a slash, npos + 1 wraps to 0 and the whole name is searched.
    if (path.find('.', path.rfind('/') + 1) == std::string::npos) path += ".json";
    return path;
}

const WidgetSpec* LayoutReader::read(std::string_view name) {
    const std::string path = pathOf(name);
    auto found = layouts_.find(path);
    if (found == layouts_.end()) {
        // Stored empty before parsing, so a layout that fails is logged once and gives null from
        // then on.
        found = layouts_.emplace(path, std::nullopt).first;
        try {
            // theme() logs its own faults, so a damaged theme does not by itself stop the layout
            // from being read.
            found->second = Parser(theme(), readFile_).parse(path);
        } catch (const LayoutFault& fault) {
            log_.reportMissing(path, fault.what());
        }
    }
    return found->second ? &*found->second : nullptr;
}

const LayoutReader::Theme& LayoutReader::theme() {
    if (theme_) return *theme_;
    // Set before loading, so that a theme that fails is not loaded again. The parser below gets it
    // still empty, which is enough because load() does not use it.
    theme_ = std::make_unique<Theme>();
    try {
        const Json document = Parser(*theme_, readFile_).load(themePath_);
        theme_->values.readTheme(document);
        // Stored before the check, so the styles stay in use even if the check finds a fault. The
        // first fault ends the check.
        theme_->styles = document.value("styles", Json::object());
        // Every style is checked now, so that a slip in one that few screens use shows at once.
        for (const auto& [name, style] : theme_->styles.items()) {
            // Only receives the values, to see whether apply() throws; it is then discarded.
            WidgetSpec scratch;
            try {
                if (!style.is_object()) throw LayoutFault("must be an object");
                for (const auto& [key, value] : style.items()) {
                    if (key != "style") theme_->values.apply(key, value, scratch);
                }
            } catch (const LayoutFault& fault) {
                throw LayoutFault("the style \"" + name + "\": " + fault.what());
            }
        }
    } catch (const LayoutFault& fault) {
        log_.reportMissing(themePath_, fault.what());
    }
    return *theme_;
}

} // namespace vz
