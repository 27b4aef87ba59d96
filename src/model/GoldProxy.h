#pragma once

#include "config/Resources.h"
#include "engine/base/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class TextBox;

/// A resource that the player lacks, by its name: "food", "stone", "metal" or "oil".
struct Shortfall {
    std::string_view name;
    std::int64_t num = 0;
};

/// What `held` lacks of `cost`, one entry for each short resource, in the order food, stone, metal, oil.
[[nodiscard]] std::vector<Shortfall> shortfallOf(const Resources& cost, const Resources& held);

/// Gold to finish a wait of `seconds` at once. Long waits cost less a second.
[[nodiscard]] std::int64_t time2gold(double seconds);

/// Gold to buy what is lacking; each entry is rounded up by itself, and other names cost nothing.
[[nodiscard]] std::int64_t resource2gold(std::span<const Shortfall> shortfalls);

/// A price as a label shows it: the total with thousands separators, red while the player cannot pay it.
struct GoldPrice {
    std::int64_t total = 0;
    std::string text;
    bool affordable = true;
};

[[nodiscard]] GoldPrice goldPrice(double seconds, std::span<const Shortfall> shortfalls, std::int64_t gold);

/// Writes the price into a label, red while the player cannot pay it and `normal` once it can: callers call it
/// again as the amount changes, so the colour follows each total.
void setTextGold(TextBox& label, double seconds, std::span<const Shortfall> shortfalls, std::int64_t gold,
                 Color3 normal = WHITE);

} // namespace vz
