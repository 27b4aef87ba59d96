#pragma once

#include "config/Rules.h"
#include "protocol/GoodsRecords.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vz {

/// The bag, in the order of the login answer with new stacks at the end, each stack above 0; and the lists of the
/// store and item screens, built from the goods and store tables.
class GoodsProxy {
public:
    static constexpr int FISH_FEED = 2095;
    static constexpr std::array QUICKEN_ITEMS{2119, 2120};

    explicit GoodsProxy(const Rules& rules);

    /// A login's bag: stacks of 0 or less are left out.
    void setData(std::vector<BagEntry> bag);
    [[nodiscard]] std::int64_t getGoodsNum(int gid) const;
    /// Sets a stack to a new total; at 0 or less it goes, and no stack is made for it.
    void updateGoodsNum(int gid, std::int64_t num);
    /// Adds an amount, making the stack when there is none.
    void addGoods(int gid, std::int64_t delta);

    [[nodiscard]] const std::vector<BagEntry>& getAll() const { return bag_; }
    /// The goods tab: stacks of known goods that are not fish.
    [[nodiscard]] std::vector<BagEntry> getBags() const;
    [[nodiscard]] std::vector<BagEntry> getFish() const;

    [[nodiscard]] const std::vector<const ShopRow*>& getStoreResources() const { return pages_[ShopRow::resources]; }
    [[nodiscard]] const std::vector<const ShopRow*>& getStoreWar() const { return pages_[ShopRow::fish]; }
    [[nodiscard]] const std::vector<const ShopRow*>& getStoreBuff() const { return pages_[ShopRow::buffs]; }
    [[nodiscard]] const std::vector<const ShopRow*>& getStoreOthers() const { return pages_[ShopRow::others]; }
    [[nodiscard]] const std::vector<const ShopRow*>& getStoreHot() const { return hot_; }

    /// The packs of one resource for the resource screen: those owned, and those that the store sells from the
    /// player's level on, at 0; by goods id.
    [[nodiscard]] std::vector<BagEntry> getResourcePacks(GoodsRow::Kind kind, int level) const;
    [[nodiscard]] std::vector<BagEntry> getResourceFood(int level) const {
        return getResourcePacks(GoodsRow::foodPack, level);
    }
    [[nodiscard]] std::vector<BagEntry> getResourceStone(int level) const {
        return getResourcePacks(GoodsRow::stonePack, level);
    }
    [[nodiscard]] std::vector<BagEntry> getResourceMetal(int level) const {
        return getResourcePacks(GoodsRow::metalPack, level);
    }
    [[nodiscard]] std::vector<BagEntry> getResourceOil(int level) const {
        return getResourcePacks(GoodsRow::oilPack, level);
    }

    /// The two march speed-ups with the counts owned.
    [[nodiscard]] std::array<BagEntry, 2> getQuickenItems() const;
    /// The fish that the store offers for a cage, by goods id.
    [[nodiscard]] const std::vector<int>& getValidFish() const { return validFish_; }

private:
    [[nodiscard]] bool isFish(const BagEntry& entry, bool fish) const;

    const Rules* rules_;
    std::vector<BagEntry> bag_;
    std::array<std::vector<const ShopRow*>, 4> pages_;
    std::vector<const ShopRow*> hot_;
    std::vector<int> validFish_;
};

} // namespace vz
