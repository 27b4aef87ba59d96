#pragma once

#include "protocol/CastleRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vz {

/// The troops chosen for one march: a row per kind at home, each count held within what is at home and the room
/// that the troop limit leaves beside the other rows.
class MarchChoice {
public:
    /// More kinds than this at home, and only the highest troop ids get rows.
    static constexpr std::size_t MOST_ROWS = 10;

    struct Row {
        int aid = 0;
        std::int64_t home = 0;
        /// Unset until the row is first clamped, which then gives it all the room there is.
        std::optional<std::int64_t> count;
    };

    /// `home` by ascending troop id, as the arms store lists it.
    explicit MarchChoice(std::span<const ArmyEntry> home);

    /// The limit is taken whole: a fraction of a troop cannot sail.
    void setLimit(double limit);
    [[nodiscard]] std::int64_t limit() const { return limit_; }

    /// Sets a row's count, or unsets it for a text that spells no number, and clamps the row.
    void set(std::size_t row, std::optional<std::int64_t> count);
    /// The count that a slider at this share of the row's troops stands for.
    void slide(std::size_t row, double percent);
    /// Clears every row when any is chosen, else fills the rows in order up to the limit.
    void quickChoose();

    [[nodiscard]] std::span<const Row> rows() const { return rows_; }
    [[nodiscard]] std::int64_t count(std::size_t row) const { return rows_[row].count.value_or(0); }
    /// The share of the row's troops that is chosen, for its slider.
    [[nodiscard]] double percent(std::size_t row) const;
    [[nodiscard]] std::int64_t total() const;
    /// The rows chosen above 0, as a march request carries them.
    [[nodiscard]] ArmyMap army() const;

private:
    void clamp(std::size_t row);

    std::vector<Row> rows_;
    std::int64_t limit_ = 0;
};

} // namespace vz
