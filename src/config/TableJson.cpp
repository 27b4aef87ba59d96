/*
 * Reads single columns and lists out of JSON rows, checking type and range before a value is
 * converted. Every reader fetches its column through `field` and throws `std::invalid_argument`
 * with the column's name when something is wrong, so row decoders can chain them without checks of
 * their own. `parse` reports broken text with the same exception type.
 */
#include "config/TableJson.h"

#include <algorithm>

namespace vz::tablejson {
namespace {

// The reference points into `row` and is good only as long as the row is.
const Json& field(const Json& row, std::string_view name) {
    const auto value = row.find(name);
    if (value == row.end()) throw std::invalid_argument(fmt::format("`{}` is missing", name));
    return *value;
}

} // namespace

std::int64_t integer(const Json& row, std::string_view name, std::int64_t least, std::int64_t most) {
    const Json& value = field(row, name);
    // A number written with a decimal point, such as 5.0, is refused too.
    if (!value.is_number_integer()) throw std::invalid_argument(fmt::format("`{}` is not a whole number", name));
    const auto number = value.get<std::int64_t>();
    if (number < least || number > most) {
        throw std::invalid_argument(fmt::format("`{}` is {}, not within {} to {}", name, number, least, most));
    }
    return number;
}

// The cast loses nothing, as both bounds are ints and the value lies between them.
int number(const Json& row, std::string_view name, int least, int most) {
    return static_cast<int>(integer(row, name, least, most));
}

double fraction(const Json& row, std::string_view name) {
    const Json& value = field(row, name);
    if (!value.is_number() || value.get<double>() < 0) {
        throw std::invalid_argument(fmt::format("`{}` is not a number of 0 or more", name));
    }
    return value.get<double>();
}

// Flags are written as 0 or 1; a JSON `true` is not an integer and is refused.
bool flag(const Json& row, std::string_view name) {
    return integer(row, name, 0, 1) == 1;
}

std::string name(const Json& row, std::string_view name) {
    const Json& value = field(row, name);
    if (value.is_string()) return value.get<std::string>();
    // Picture names may be written as bare numbers: 12 becomes "12".
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    throw std::invalid_argument(fmt::format("`{}` is not a name", name));
}

std::vector<int> numbers(const Json& row, std::string_view name) {
    const Json& list = field(row, name);
    if (!list.is_array()) throw std::invalid_argument(fmt::format("`{}` is not a list", name));
    std::vector<int> values;
    for (const auto& value : list) {
        // The value is compared as 64 bits wide before it is narrowed to int, so a huge id is
        // refused instead of wrapped. 0 is allowed here, but not as a goods id in `goodsCounts`.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > largest) {
            throw std::invalid_argument(fmt::format("`{}` holds something else than ids", name));
        }
        values.push_back(value.get<int>());
    }
    return values;
}

// All four columns are required; a resource that plays no part is written as 0.
Resources resourceColumns(const Json& row) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    return {integer(row, "food", 0, most), integer(row, "stone", 0, most), integer(row, "metal", 0, most),
            integer(row, "oil", 0, most)};
}

// The same four amounts by position instead of by name: [10, 0, 5, 0] is 10 food and 5 metal.
Resources resourceList(const Json& amounts) {
    const bool valid =
        amounts.is_array() && amounts.size() == 4 && std::all_of(amounts.begin(), amounts.end(), [](auto& a) {
            return a.is_number_integer() && a.template get<std::int64_t>() >= 0;
        });
    if (!valid) throw std::invalid_argument("a cost is not four amounts of 0 or more");
    return {amounts[0].get<std::int64_t>(), amounts[1].get<std::int64_t>(), amounts[2].get<std::int64_t>(),
            amounts[3].get<std::int64_t>()};
}

std::vector<GoodsCount> goodsCounts(const Json& row, std::string_view name) {
    const Json& list = field(row, name);
    if (!list.is_array()) throw std::invalid_argument(fmt::format("`{}` is not a list", name));
    std::vector<GoodsCount> counts;
    for (const auto& pair : list) {
        // The order of the tests matters: `pair[0]` and `pair[1]` may be touched only once the
        // size is known to be 2. A count of 0 is refused, but an empty list is fine and gives no
        // goods.
        const bool valid = pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                           pair[1].is_number_integer() && pair[0].get<std::int64_t>() > 0 &&
                           pair[0].get<std::int64_t>() <= largest && pair[1].get<std::int64_t>() > 0;
        if (!valid) throw std::invalid_argument(fmt::format("`{}` holds something else than [goods id, count]", name));
        counts.push_back({pair[0].get<int>(), pair[1].get<std::int64_t>()});
    }
    return counts;
}

Json parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        const auto end = std::min(error.byte, text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        throw std::invalid_argument(fmt::format("line {}: the text is not JSON", line));
    }
}

} // namespace vz::tablejson
