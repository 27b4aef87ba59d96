#include "protocol/ProfileMessages.h"
#include "server/Areas.h"
#include "server/IslandBuffs.h"
#include "server/Purse.h"
#include "server/Refusal.h"

#include <limits>

namespace vz {

namespace {

/// The total of the resource that a pack fills, or null for goods of another kind.
std::int64_t* packTarget(UserRecord& user, const GoodsRow& goods) {
    switch (goods.type) {
    case GoodsRow::foodPack: return &user.food;
    case GoodsRow::stonePack: return &user.stone;
    case GoodsRow::metalPack: return &user.metal;
    case GoodsRow::oilPack: return &user.oil;
    default: return nullptr;
    }
}

/// Adds `count` packs to their resource, held below the top of the range however many are opened.
void open(std::int64_t& total, std::int64_t para, std::int64_t count) {
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    if (para > 0 && count > (top - total) / para) {
        total = top;
    } else {
        total += para * count;
    }
}

Totals resourceTotals(const UserRecord& user) {
    return {.food = user.food, .stone = user.stone, .metal = user.metal, .oil = user.oil};
}

} // namespace

void addItemsArea(Router& router, GameState& state) {
    // One pack or buff of the store, bought for gold and used at once; the bag is not touched.
    router.on<BuyAndUseGoods>([&state](Lord& lord, const BuyAndUseGoods& buy) {
        const GoodsRow* goods = state.rules.goods.find(buy.gid);
        const ShopRow* shop = state.rules.shop.find(buy.gid);
        if (!goods || !shop || shop->shopPage == ShopRow::fish) throw Refusal(Code::badRequest);
        std::int64_t* target = packTarget(lord.user, *goods);
        if (!target && goods->type != BUFF_GOODS) throw Refusal(Code::badRequest);
        if (lord.user.gold < shop->curPrice) throw Refusal(Code::notEnoughGold);
        BuyAndUseGoods::Answer answer;
        if (target) {
            open(*target, goods->para, 1);
            answer.totals = resourceTotals(lord.user);
        } else {
            answer.buff = grantBuff(state, lord, *goods);
        }
        answer.totals.gold = lord.user.gold -= shop->curPrice;
        return answer;
    });
}

} // namespace vz
