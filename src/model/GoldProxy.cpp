#include "model/GoldProxy.h"

#include "app/Strings.h"
#include "engine/ui/TextBox.h"

#include <cmath>

namespace vz {

std::vector<Shortfall> shortfallOf(const Resources& cost, const Resources& held) {
    std::vector<Shortfall> lacking;
    const auto add = [&](std::string_view name, std::int64_t need, std::int64_t have) {
        if (have < need) lacking.push_back({name, need - have});
    };
    add("food", cost.food, held.food);
    add("stone", cost.stone, held.stone);
    add("metal", cost.metal, held.metal);
    add("oil", cost.oil, held.oil);
    return lacking;
}

std::int64_t time2gold(double seconds) {
    if (seconds < 1) return 0;
    const double price = std::floor(seconds / (24 * std::pow(seconds / 3600, 0.1)));
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(price));
}

std::int64_t resource2gold(std::span<const Shortfall> shortfalls) {
    const auto ceilDiv = [](std::int64_t num, std::int64_t unit) { return num <= 0 ? 0 : (num + unit - 1) / unit; };
    std::int64_t gold = 0;
    for (const Shortfall& shortfall : shortfalls) {
        if (shortfall.name == "food" || shortfall.name == "stone") gold += ceilDiv(shortfall.num, 240);
        if (shortfall.name == "metal") gold += ceilDiv(shortfall.num, 40);
        if (shortfall.name == "oil") gold += ceilDiv(shortfall.num, 10);
    }
    return gold;
}

GoldPrice goldPrice(double seconds, std::span<const Shortfall> shortfalls, std::int64_t gold) {
    const std::int64_t total = resource2gold(shortfalls) + time2gold(seconds);
    return {total, formatNumber(total), gold >= total};
}

void setTextGold(TextBox& label, double seconds, std::span<const Shortfall> shortfalls, std::int64_t gold,
                 Color3 normal) {
    GoldPrice price = goldPrice(seconds, shortfalls, gold);
    label.setText(std::move(price.text));
    label.setColor(price.affordable ? normal : Color3{255, 0, 0});
}

} // namespace vz
