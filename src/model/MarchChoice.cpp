/*
 * Keeps a troop count for each row and forces it into range whenever it is set. Text input and
 * slider both end in set, which calls clamp; quickChoose writes all rows and clamps them
 * afterwards. The limit starts at 0, so setLimit has to come before any choice can hold troops.
 */
#include "model/MarchChoice.h"

#include <algorithm>
#include <cmath>

namespace vz {

MarchChoice::MarchChoice(std::span<const ArmyEntry> home) {
    for (const ArmyEntry& entry : home) {
        // Kinds with no troops get no row, so home is above 0 in every row and percent can divide
        // by it.
        if (entry.num > 0) rows_.push_back({entry.aid, entry.num, std::nullopt});
    }
    if (rows_.size() > MOST_ROWS) {
        rows_.erase(rows_.begin(), rows_.end() - static_cast<std::ptrdiff_t>(MOST_ROWS));
        std::ranges::reverse(rows_);
    }
}

void MarchChoice::setLimit(double limit) {
    // Products such as 1000 × 1.15 land a hair below the whole number they stand for.
    limit_ = std::isfinite(limit) ? std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(limit + 1e-9))) : 0;
}

void MarchChoice::set(std::size_t row, std::optional<std::int64_t> count) {
    rows_[row].count = count;
    clamp(row);
}

void MarchChoice::slide(std::size_t row, double percent) {
    const auto wanted = static_cast<std::int64_t>(std::floor(static_cast<double>(rows_[row].home) * percent / 100));
    // An unchanged count is not set again, so a slider that merely echoes the present value causes
    // no new clamp.
    if (wanted != count(row)) set(row, wanted);
}

void MarchChoice::quickChoose() {
    if (rows_.empty()) return;
    if (total() > 0) {
        for (Row& row : rows_) row.count = 0;
    } else {
        std::int64_t sum = 0;
        for (Row& row : rows_) {
            // With a limit of 100 and 60, 70 and 20 at home, the rows get 60, 40 and 0.
            row.count = sum < limit_ ? std::min(row.home, limit_ - sum) : 0;
            sum += *row.count;
        }
    }
    for (std::size_t row = 0; row < rows_.size(); ++row) clamp(row);
}

double MarchChoice::percent(std::size_t row) const {
    return static_cast<double>(count(row)) * 100 / static_cast<double>(rows_[row].home);
}

std::int64_t MarchChoice::total() const {
    std::int64_t sum = 0;
    for (std::size_t row = 0; row < rows_.size(); ++row) sum += count(row);
    return sum;
}

ArmyMap MarchChoice::army() const {
    ArmyMap army;
    for (const Row& row : rows_) {
        if (row.count.value_or(0) > 0) army[row.aid] = *row.count;
    }
    return army;
}

// With a limit of 100, 70 in the other rows and 50 at home, the cap is 30: a count of 45 becomes
// 30, and so does an unset one. If the others already exceed the limit, the cap is negative and
// the count becomes 0.
void MarchChoice::clamp(std::size_t row) {
    const std::int64_t others = total() - count(row);
    const std::int64_t cap = std::min(limit_ - others, rows_[row].home);
    rows_[row].count = std::max<std::int64_t>(0, std::min(cap, rows_[row].count.value_or(cap)));
}

} // namespace vz
