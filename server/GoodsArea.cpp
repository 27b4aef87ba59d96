#include "protocol/ProfileMessages.h"
#include "server/Areas.h"
#include "server/Growth.h"
#include "server/IslandBuffs.h"

#include <algorithm>
#include <limits>

namespace vz {

namespace {

/// Goods of the amount kind, each adding to one figure of the lord.
constexpr int CHRONICLE = 2074;
constexpr int COIN_SACK = 2121;
constexpr int CHEST = 9;
/// What a chest holds of food and coins, by its rarity, and of wood a tenth of that.
constexpr std::int64_t CHEST_SHARE = 5000;
/// Energy from items may go past the hundred that rest brings back, up to this.
constexpr std::int64_t MOST_ENERGY = 1000;

/// `price` times `num`, refused when it would not fit.
std::int64_t times(std::int64_t price, std::int64_t num) {
    if (price < 0 || num < 1 || num > std::numeric_limits<std::int64_t>::max() / std::max<std::int64_t>(price, 1))
        throw Refusal(Code::badRequest);
    return price * num;
}

/// What the goods of this row do when `num` of them are used, without the bag: applied to the lord, the totals
/// that changed written into the answer's.
void applyGoods(GameState& state, Lord& lord, const GoodsRow& goods, std::int64_t num, Totals& totals,
                std::optional<BuffRecord>& buff) {
    UserRecord& user = lord.user;
    const std::int64_t amount = times(goods.para, num);
    switch (goods.type) {
    case GoodsRow::foodPack: totals.food = user.food += amount; break;
    case GoodsRow::stonePack: totals.stone = user.stone += amount; break;
    case GoodsRow::metalPack: totals.metal = user.metal += amount; break;
    case GoodsRow::oilPack: totals.oil = user.oil += amount; break;
    case GoodsRow::amount:
        if (goods.gid == CHRONICLE) {
            gainExperience(state, lord, amount);
        } else if (goods.gid == COIN_SACK) {
            totals.stone = user.stone += amount;
        } else {
            refreshEnergy(state, lord);
            user.energy = static_cast<int>(std::min(user.energy + amount, MOST_ENERGY));
            totals.energy = user.energy;
        }
        break;
    case CHEST: {
        const std::int64_t share = times(CHEST_SHARE * goods.color, num);
        totals.food = user.food += share;
        totals.stone = user.stone += share;
        totals.metal = user.metal += share / 10;
        break;
    }
    case BUFF_GOODS:
        if (num != 1) throw Refusal(Code::badRequest);
        buff = grantBuff(state, lord, goods);
        break;
    default: throw Refusal(Code::badRequest);
    }
}

const ShopRow& soldFor(const GameState& state, int gid, bool byStone) {
    const ShopRow* row = state.rules.shop.find(gid);
    if (!row || !state.rules.goods.find(gid) || (row->shopPage == ShopRow::fish) != byStone)
        throw Refusal(Code::badRequest);
    return *row;
}

} // namespace

void addGoodsArea(Router& router, GameState& state) {
    router.on<UseGoods>([&state](Lord& lord, const UseGoods& use) {
        const GoodsRow* goods = state.rules.goods.find(use.gid);
        if (!goods || !goods->canUse || use.num < 1 || (use.num > 1 && !goods->canUseAll))
            throw Refusal(Code::badRequest);
        const auto held = lord.bag.find(use.gid);
        if (held == lord.bag.end() || held->second < use.num) throw Refusal(Code::notEnoughItems);
        // The answer names the four resources whatever the goods, and the other figures that they changed.
        UseGoods::Answer answer{.gid = use.gid};
        applyGoods(state, lord, *goods, use.num, answer.totals, answer.buff);
        const UserRecord& user = lord.user;
        answer.totals.food = user.food;
        answer.totals.stone = user.stone;
        answer.totals.metal = user.metal;
        answer.totals.oil = user.oil;
        answer.num = held->second -= use.num;
        if (answer.num == 0) lord.bag.erase(held);
        return answer;
    });
    router.on<BuyGoods>([&state](Lord& lord, const BuyGoods& buy) {
        const std::int64_t price = times(soldFor(state, buy.gid, false).curPrice, buy.num);
        if (lord.user.gold < price) throw Refusal(Code::notEnoughGold);
        lord.user.gold -= price;
        lord.bag[buy.gid] += buy.num;
        return BuyGoods::Answer{lord.user.gold};
    });
    router.on<BuyGoodsByStone>([&state](Lord& lord, const BuyGoodsByStone& buy) {
        const std::int64_t price = times(soldFor(state, buy.gid, true).curPrice, buy.num);
        if (lord.user.stone < price) throw Refusal(Code::notEnoughResources);
        lord.user.stone -= price;
        lord.bag[buy.gid] += buy.num;
        return BuyGoodsByStone::Answer{lord.user.stone};
    });
}

} // namespace vz
