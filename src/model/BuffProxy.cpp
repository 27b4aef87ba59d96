/*
 * Makes one row per table entry at construction, then only fills or clears the buff in it, so that
 * places stay fixed. Changes match by buff type, getBuffById by place.
 */
#include "model/BuffProxy.h"

namespace vz {

BuffProxy::BuffProxy(const Rules& rules) {
    // The rows point into the rules, which must outlive this object.
    for (const auto& [number, row] : rules.islandBuffs.rows()) rows_.push_back({&row, std::nullopt});
}

void BuffProxy::setData(std::span<const BuffRecord> buffs) {
    for (const BuffRecord& buff : buffs) updateBuff(buff);
}

void BuffProxy::updateBuff(const BuffRecord& buff) {
    for (BuffRow& row : rows_) {
        if (row.row->type == buff.bid) row.buff = buff;
    }
}

void BuffProxy::removeBuff(int type) {
    for (BuffRow& row : rows_) {
        if (row.row->type == type) row.buff.reset();
    }
}

const BuffRow* BuffProxy::getBuffById(int number) const {
    if (number < 1 || number > static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(number - 1)];
}

std::optional<BuffRecord> BuffProxy::getActiveBuff(int type, std::int64_t now) const {
    for (const BuffRow& row : rows_) {
        // The time is checked because a buff that has run out stays in its row.
        if (row.row->type == type && row.buff && isActive(*row.buff, now)) return row.buff;
    }
    return std::nullopt;
}

} // namespace vz
