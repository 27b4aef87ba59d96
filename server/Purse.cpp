/*
 * Checks and takes payments from a lord's stores and his bag. pay() and payWithGold() both measure
 * the shortage with lacking() and end in take(), which itself refuses nothing. useItem() checks
 * and takes one item in a single step.
 */
#include "server/Purse.h"

#include "config/GoldPrice.h"
#include "server/Refusal.h"

#include <algorithm>

namespace vz {

namespace {

void take(UserRecord& user, const Resources& cost) {
    user.food -= std::min(user.food, cost.food);
    user.stone -= std::min(user.stone, cost.stone);
    user.metal -= std::min(user.metal, cost.metal);
    user.oil -= std::min(user.oil, cost.oil);
}

} // namespace

Resources lacking(const UserRecord& user, const Resources& cost) {
    const auto missing = [](std::int64_t held, std::int64_t asked) { return std::max<std::int64_t>(0, asked - held); };
    return {missing(user.food, cost.food), missing(user.stone, cost.stone), missing(user.metal, cost.metal),
            missing(user.oil, cost.oil)};
}

void pay(UserRecord& user, const Resources& cost) {
    if (lacking(user, cost) != Resources{}) throw Refusal(Code::notEnoughResources);
    take(user, cost);
}

// The shortage is priced before take() empties the stores. With 300 food held and 500 asked, gold
// pays for 200 and take() brings the food to 0.
void payWithGold(UserRecord& user, const Resources& cost, std::int64_t extraGold) {
    const std::int64_t price = gold::forResources(lacking(user, cost)) + extraGold;
    if (user.gold < price) throw Refusal(Code::notEnoughGold);
    user.gold -= price;
    take(user, cost);
}

std::int64_t useItem(Counts& bag, int gid) {
    const auto held = bag.find(gid);
    if (held == bag.end() || held->second <= 0) throw Refusal(Code::notEnoughItems);
    const std::int64_t left = --held->second;
    // A used-up item leaves the bag, so contains() can stand for having one. The count was copied
    // out first because erase() ends the iterator.
    if (left == 0) bag.erase(held);
    return left;
}

Totals purseTotals(const UserRecord& user) {
    return {.food = user.food, .stone = user.stone, .metal = user.metal, .oil = user.oil, .gold = user.gold};
}

} // namespace vz
