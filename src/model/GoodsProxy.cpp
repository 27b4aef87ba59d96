/*
 * Holds the bag as a flat list searched by goods id, and builds the store lists once, at
 * construction. Later changes go through `updateGoodsNum`, which together with `setData` keeps
 * each stack above 0; the tab and pack lists are made afresh from the bag at each call. The store
 * lists point at rows of the `Rules` given, which must outlive this object.
 */
#include "model/GoodsProxy.h"

#include <algorithm>

namespace vz {

GoodsProxy::GoodsProxy(const Rules& rules) : rules_(&rules) {
    for (const auto& [gid, row] : rules.shop.rows()) {
        // A row with a page number outside the four lists is in none of them, yet can still be
        // hot.
        if (row.shopPage >= 0 && row.shopPage < static_cast<int>(pages_.size())) {
            pages_[static_cast<std::size_t>(row.shopPage)].push_back(&row);
        }
        if (row.isHot) hot_.push_back(&row);
        // Both bounds are exclusive: store orders 2 to 17 pass.
        if (row.shopPage == ShopRow::fish && row.shopOrder > 1 && row.shopOrder < 18) validFish_.push_back(gid);
    }
    // Rows of equal order stay in the order in which the table gave them.
    for (auto& page : pages_) std::ranges::stable_sort(page, {}, &ShopRow::shopOrder);
    std::ranges::stable_sort(hot_, {}, &ShopRow::shopOrder);
}

void GoodsProxy::setData(std::vector<BagEntry> bag) {
    bag_ = std::move(bag);
    std::erase_if(bag_, [](const BagEntry& entry) { return entry.num <= 0; });
}

std::int64_t GoodsProxy::getGoodsNum(int gid) const {
    const auto found = std::ranges::find(bag_, gid, &BagEntry::gid);
    return found == bag_.end() ? 0 : found->num;
}

void GoodsProxy::updateGoodsNum(int gid, std::int64_t num) {
    const auto found = std::ranges::find(bag_, gid, &BagEntry::gid);
    if (found == bag_.end()) {
        if (num > 0) bag_.push_back({gid, num});
    } else if (num > 0) {
        found->num = num;
    } else {
        bag_.erase(found);
    }
}

void GoodsProxy::addGoods(int gid, std::int64_t delta) {
    // With 3 owned, a delta of −5 makes −2, which removes the stack rather than leaving a debt.
    updateGoodsNum(gid, getGoodsNum(gid) + delta);
}

bool GoodsProxy::isFish(const BagEntry& entry, bool fish) const {
    const GoodsRow* row = rules_->goods.find(entry.gid);
    // Goods without a row fail for either value of `fish`, so they show on neither tab.
    return row != nullptr && (row->type == GoodsRow::fish) == fish;
}

std::vector<BagEntry> GoodsProxy::getBags() const {
    std::vector<BagEntry> found;
    std::ranges::copy_if(bag_, std::back_inserter(found), [this](const auto& entry) { return isFish(entry, false); });
    return found;
}

std::vector<BagEntry> GoodsProxy::getFish() const {
    std::vector<BagEntry> found;
    std::ranges::copy_if(bag_, std::back_inserter(found), [this](const auto& entry) { return isFish(entry, true); });
    return found;
}

std::vector<BagEntry> GoodsProxy::getResourcePacks(GoodsRow::Kind kind, int level) const {
    std::vector<BagEntry> packs;
    for (const auto& [gid, row] : rules_->goods.rows()) {
        if (row.type != kind) continue;
        const std::int64_t owned = getGoodsNum(gid);
        if (owned > 0) {
            // An owned pack is listed at any level; at level 5, an unowned pack for level 7 is
            // left out.
            packs.push_back({gid, owned});
        } else if (row.useLv <= level && rules_->shop.find(gid) != nullptr) {
            packs.push_back({gid, 0});
        }
    }
    return packs;
}

std::array<BagEntry, 2> GoodsProxy::getQuickenItems() const {
    return {BagEntry{QUICKEN_ITEMS[0], getGoodsNum(QUICKEN_ITEMS[0])},
            BagEntry{QUICKEN_ITEMS[1], getGoodsNum(QUICKEN_ITEMS[1])}};
}

} // namespace vz
