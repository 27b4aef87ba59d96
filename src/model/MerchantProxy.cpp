/*
 * Holds the state of the merchant ship and answers questions about it against the server clock.
 * Where the ship is follows from the voyage's target and end time alone; no separate state is
 * kept. Prices and their end times lie in two maps keyed by port, filled independently and emptied
 * together at login.
 */
#include "model/MerchantProxy.h"

#include "model/SystemProxy.h"
#include "model/WorldProxy.h"

#include <algorithm>

namespace vz {

void MerchantProxy::setData(const std::optional<MerchantMarch>& voyage, std::vector<CargoEntry> goods) {
    setMarch(voyage);
    goods_ = std::move(goods);
    markets_.clear();
    endTimes_.clear();
}

void MerchantProxy::setMarch(const std::optional<MerchantMarch>& voyage) {
    if (voyage) {
        voyage_ = *voyage;
        return;
    }
    // A blank voyage has no starting point, which is what isAtHome tests, and the castle as its
    // target lets isInPort match there. The coordinates are copied now, so the world store must
    // know the castle beforehand.
    voyage_ = MerchantMarch{};
    voyage_.to_x = world_->getCastle().x;
    voyage_.to_y = world_->getCastle().y;
}

bool MerchantProxy::isMarching() const {
    // At the exact end time the ship has already arrived.
    return voyage_.end_time > clock_->getServerTime();
}

bool MerchantProxy::isInPort(int x, int y) const {
    return voyage_.to_x == x && voyage_.to_y == y && !isMarching();
}

std::int64_t MerchantProxy::getLoad() const {
    std::int64_t load = 0;
    for (const CargoEntry& entry : goods_) load += entry.num;
    return load;
}

void MerchantProxy::updateGoods(int gid, std::int64_t num, std::optional<std::int64_t> price) {
    const auto found = std::ranges::find(goods_, gid, &CargoEntry::gid);
    if (num <= 0) {
        if (found != goods_.end()) goods_.erase(found);
    } else if (found == goods_.end()) {
        // A new ware without a price is stored at price 0, while a known ware keeps its old price
        // when none is given.
        goods_.push_back({gid, num, price.value_or(0)});
    } else {
        found->num = num;
        if (price) found->price = *price;
    }
}

void MerchantProxy::setSelling(std::int64_t port, std::map<int, std::int64_t> selling) {
    // The entry is created if needed, and the port's buying prices stay as they are.
    markets_[port].selling = std::move(selling);
}

const std::vector<WarePrice>& MerchantProxy::getBuying(std::int64_t port) const {
    // The result is a reference, so an unseen port needs an empty list that outlives the call. A
    // reference to a real entry ends when setData clears the markets.
    static const std::vector<WarePrice> none;
    const auto found = markets_.find(port);
    return found == markets_.end() ? none : found->second.buying;
}

const std::map<int, std::int64_t>& MerchantProxy::getSelling(std::int64_t port) const {
    static const std::map<int, std::int64_t> none;
    const auto found = markets_.find(port);
    return found == markets_.end() ? none : found->second.selling;
}

std::optional<std::int64_t> MerchantProxy::getEndTime(std::int64_t port) const {
    const auto found = endTimes_.find(port);
    if (found == endTimes_.end()) return std::nullopt;
    return found->second;
}

bool MerchantProxy::hasExpired(std::int64_t port) const {
    const std::optional<std::int64_t> end = getEndTime(port);
    // A port without an end time counts as expired even if prices are stored, and so does one
    // whose end time is exactly now.
    return !end || *end <= clock_->getServerTime();
}

} // namespace vz
