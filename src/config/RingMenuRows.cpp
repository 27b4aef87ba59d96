/*
 * Decodes ring menus with checks on their shape, throwing errors that carry the menu's key.
 */
#include "config/RingMenuRows.h"

#include "config/TableJson.h"

namespace vz {

RingMenus loadRingMenus(std::string_view path, std::span<const ReadFile> sources, Log& log) {
    using tablejson::Json;
    using tablejson::RowError;
    auto menus = tablejson::load(path, sources, log, [](const Json& table) {
        if (!table.is_object()) throw RowError("-", "the table is not an object of menus");
        RingMenus decoded;
        for (const auto& [key, entries] : table.items()) {
            if (!entries.is_array()) throw RowError(key, "the menu is not a list of icons");
            // Creates the menu's entry even when its list is empty; icons keep the order of the
            // list.
            std::vector<RingEntry>& icons = decoded[key];
            for (const Json& entry : entries) {
                if (!entry.is_object()) throw RowError(key, "an icon is not an object");
                icons.push_back({tablejson::name(entry, "icon"), tablejson::number(entry, "name")});
            }
        }
        return decoded;
    });
    // A failed load gives no menus at all, so a lookup by state finds nothing.
    return menus ? std::move(*menus) : RingMenus{};
}

} // namespace vz
