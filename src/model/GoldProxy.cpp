/*
 * Prices a wait and missing resources in gold. `shortfallOf` lists what is missing,
 * `resource2gold` and `time2gold` price resources and time through the `gold` functions,
 * `goldPrice` joins both into a total with its text, and `setTextGold` puts that on a label.
 */
#include "model/GoldProxy.h"

#include "config/GoldPrice.h"

#include "app/Strings.h"
#include "engine/ui/TextBox.h"

#include <cmath>

namespace vz {

std::vector<Shortfall> shortfallOf(const Resources& cost, const Resources& held) {
    std::vector<Shortfall> lacking;
    const auto add = [&](std::string_view name, std::int64_t need, std::int64_t have) {
        // Needing 500 with 300 held gives an entry of 200; holding exactly enough gives none.
        if (have < need) lacking.push_back({name, need - have});
    };
    add("food", cost.food, held.food);
    add("stone", cost.stone, held.stone);
    add("metal", cost.metal, held.metal);
    add("oil", cost.oil, held.oil);
    return lacking;
}

std::int64_t time2gold(double seconds) {
    return gold::forTime(seconds);
}

std::int64_t resource2gold(std::span<const Shortfall> shortfalls) {
    // The prices are the server's too, so they live in config. Each entry is priced, and rounded up, by itself.
    std::int64_t total = 0;
    for (const Shortfall& shortfall : shortfalls) {
        // A fresh record for each entry keeps them apart, so two entries are rounded up twice,
        // even under one name.
        Resources lacking;
        if (shortfall.name == "food") lacking.food = shortfall.num;
        if (shortfall.name == "stone") lacking.stone = shortfall.num;
        if (shortfall.name == "metal") lacking.metal = shortfall.num;
        if (shortfall.name == "oil") lacking.oil = shortfall.num;
        total += gold::forResources(lacking);
    }
    return total;
}

GoldPrice goldPrice(double seconds, std::span<const Shortfall> shortfalls, std::int64_t gold) {
    const std::int64_t total = resource2gold(shortfalls) + time2gold(seconds);
    // A total equal to the gold held can be paid.
    return {total, formatNumber(total), gold >= total};
}

void setTextGold(TextBox& label, double seconds, std::span<const Shortfall> shortfalls, std::int64_t gold,
                 Color3 normal) {
    GoldPrice price = goldPrice(seconds, shortfalls, gold);
    // Only the text is moved out of the price; `affordable` still holds for the colour below.
    label.setText(std::move(price.text));
    label.setColor(price.affordable ? normal : Color3{255, 0, 0});
}

} // namespace vz
