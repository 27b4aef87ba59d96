#pragma once

// The reading of table files, for the table sources alone: it brings in the JSON library.

#include "config/ReadFile.h"
#include "config/Resources.h"
#include "core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vz::tablejson {

using Json = nlohmann::json;

/// What is wrong with one row of a table, named by the row's key.
class RowError : public std::runtime_error {
public:
    RowError(std::string row, const std::string& what) : std::runtime_error(what), row_(std::move(row)) {}
    [[nodiscard]] const std::string& row() const { return row_; }

private:
    std::string row_;
};

inline constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();

/// A whole number in a field, within its bounds.
[[nodiscard]] std::int64_t integer(const Json& row, std::string_view field, std::int64_t least = 0,
                                   std::int64_t most = largest);
[[nodiscard]] int number(const Json& row, std::string_view field, int least = 0, int most = largest);
[[nodiscard]] double fraction(const Json& row, std::string_view field);
/// 0 or 1.
[[nodiscard]] bool flag(const Json& row, std::string_view field);
/// A text, or a number written as text.
[[nodiscard]] std::string name(const Json& row, std::string_view field);
[[nodiscard]] std::vector<int> numbers(const Json& row, std::string_view field);
/// Columns `food`, `stone`, `metal` and `oil` of a row.
[[nodiscard]] Resources resourceColumns(const Json& row);
/// A list of four amounts in resource order.
[[nodiscard]] Resources resourceList(const Json& amounts);
/// A list of [goods id, count] pairs.
[[nodiscard]] std::vector<GoodsCount> goodsCounts(const Json& row, std::string_view field);

/// Makes one row of a table from its JSON object and its key.
template <class Row>
Row decode(const Json& row, int key);

} // namespace vz::tablejson

namespace vz {
struct BuildingRow;
struct CageRow;
struct FishRow;
struct GoodsRow;
struct IslandBuffRow;
struct LevelRow;
struct MonsterRow;
struct NationRow;
struct PortRow;
struct QuestRow;
struct SettingRow;
struct ShipRow;
struct ShopRow;
struct TroopRow;
struct WareRow;
} // namespace vz

namespace vz::tablejson {

template <>
BuildingRow decode<BuildingRow>(const Json& row, int key);
template <>
CageRow decode<CageRow>(const Json& row, int key);
template <>
FishRow decode<FishRow>(const Json& row, int key);
template <>
GoodsRow decode<GoodsRow>(const Json& row, int key);
template <>
IslandBuffRow decode<IslandBuffRow>(const Json& row, int key);
template <>
LevelRow decode<LevelRow>(const Json& row, int key);
template <>
MonsterRow decode<MonsterRow>(const Json& row, int key);
template <>
NationRow decode<NationRow>(const Json& row, int key);
template <>
PortRow decode<PortRow>(const Json& row, int key);
template <>
QuestRow decode<QuestRow>(const Json& row, int key);
template <>
SettingRow decode<SettingRow>(const Json& row, int key);
template <>
ShipRow decode<ShipRow>(const Json& row, int key);
template <>
ShopRow decode<ShopRow>(const Json& row, int key);
template <>
TroopRow decode<TroopRow>(const Json& row, int key);
template <>
WareRow decode<WareRow>(const Json& row, int key);

/// The rows of a table written as an object from key to row.
template <class Row>
std::map<int, Row> keyedRows(const Json& table) {
    if (!table.is_object()) throw RowError("-", "the table is not an object of rows");
    std::map<int, Row> rows;
    for (const auto& [key, row] : table.items()) {
        try {
            const int id = std::stoi(key);
            if (std::to_string(id) != key) throw std::invalid_argument("the key is not a whole number");
            if (!row.is_object()) throw std::invalid_argument("the row is not an object");
            rows.emplace(id, decode<Row>(row, id));
        } catch (const std::exception& error) {
            throw RowError(key, error.what());
        }
    }
    return rows;
}

/// Parses a file's text; a syntax error names the line.
[[nodiscard]] Json parse(std::string_view text);

/// Decodes a table from the first source whose copy of the file loads, logging each copy that does not by file and
/// row. Nothing when no source has a copy that loads.
template <class Decode>
auto load(std::string_view path, std::span<const ReadFile> sources, Log& log, Decode decode)
    -> std::optional<decltype(decode(Json()))> {
    for (const auto& source : sources) {
        const auto text = source(path);
        if (!text) continue;
        try {
            return decode(parse(*text));
        } catch (const RowError& error) {
            log.warn("{}: row {}: {}", path, error.row(), error.what());
        } catch (const std::exception& error) {
            log.warn("{}: {}", path, error.what());
        }
    }
    log.reportMissing(std::string(path), "no copy of this table loads");
    return std::nullopt;
}

} // namespace vz::tablejson
