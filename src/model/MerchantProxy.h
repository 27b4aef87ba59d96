#pragma once

#include "protocol/MarchRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace vz {

class SystemProxy;
class WorldProxy;

/// The player's merchant ship: its last voyage, its hold, what the ports it has seen trade at, and the last sale.
class MerchantProxy {
public:
    MerchantProxy(const SystemProxy& clock, const WorldProxy& world) : clock_(&clock), world_(&world) {}

    /// A login: the voyage, or the ship at home, and the hold. The port prices are forgotten.
    void setData(const std::optional<MerchantMarch>& voyage, std::vector<CargoEntry> goods);
    /// Nothing puts the ship at home, by the own castle.
    void setMarch(const std::optional<MerchantMarch>& voyage);
    [[nodiscard]] const MerchantMarch& getMarch() const { return voyage_; }
    [[nodiscard]] bool isAtHome() const { return !voyage_.from_x; }
    [[nodiscard]] bool isMarching() const;
    /// The ship lies at the port anchored at (x, y).
    [[nodiscard]] bool isInPort(int x, int y) const;

    [[nodiscard]] const std::vector<CargoEntry>& getGoods() const { return goods_; }
    [[nodiscard]] std::int64_t getLoad() const;
    /// Sets a ware's count to a new total, with its price when given; at 0 the ware leaves the hold.
    void updateGoods(int gid, std::int64_t num, std::optional<std::int64_t> price = {});

    void setSellGoods(const SaleRecord& sale) { sale_ = sale; }
    [[nodiscard]] const SaleRecord& getSellGoods() const { return sale_; }

    void setBuying(std::int64_t port, std::vector<WarePrice> buying) { markets_[port].buying = std::move(buying); }
    void setSelling(std::int64_t port, std::map<int, std::int64_t> selling);
    void setEndTime(std::int64_t port, std::int64_t time) { endTimes_[port] = time; }
    /// Empty for a port not yet seen.
    [[nodiscard]] const std::vector<WarePrice>& getBuying(std::int64_t port) const;
    [[nodiscard]] const std::map<int, std::int64_t>& getSelling(std::int64_t port) const;
    [[nodiscard]] std::optional<std::int64_t> getEndTime(std::int64_t port) const;
    /// The port's prices are not known, or no longer hold.
    [[nodiscard]] bool hasExpired(std::int64_t port) const;

private:
    const SystemProxy* clock_;
    const WorldProxy* world_;
    MerchantMarch voyage_;
    std::vector<CargoEntry> goods_;
    std::map<std::int64_t, PortMarket> markets_;
    std::map<std::int64_t, std::int64_t> endTimes_;
    SaleRecord sale_;
};

} // namespace vz
