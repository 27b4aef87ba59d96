/*
 * Keeps the unplaced cages as counts by level, and judges a placed cage's damage by the table row
 * of its level.
 */
#include "model/CageProxy.h"

#include <algorithm>

namespace vz {

void CageProxy::setData(std::span<const StoredCage> stock) {
    stock_.clear();
    std::ranges::copy_if(stock, std::back_inserter(stock_), [](const StoredCage& entry) { return entry.num > 0; });
}

void CageProxy::addCage(int lv, std::int64_t num) {
    const auto found = std::ranges::find(stock_, lv, &StoredCage::lv);
    if (found == stock_.end()) {
        stock_.push_back({lv, num});
    } else {
        found->num += num;
    }
}

void CageProxy::resetCage(int lv, std::int64_t num) {
    const auto found = std::ranges::find(stock_, lv, &StoredCage::lv);
    // Unlike addCage, this never creates an entry.
    if (found == stock_.end()) return;
    if (num <= 0) {
        stock_.erase(found);
    } else {
        found->num = num;
    }
}

bool CageProxy::isBroken(const WorldObject& cage) const {
    const CageRow* row = rules_->cages.find(cage.lv);
    // With a full life of 100, 99 is broken and 100 is not. A level without a row is never broken.
    return row != nullptr && cage.value < row->life;
}

} // namespace vz
