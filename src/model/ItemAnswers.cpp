/*
 * Writes purchase and use answers into the user, goods and buff stores; totals overwrite the old
 * values, while a purchase adds its amount to the bag.
 */
#include "model/ItemAnswers.h"

#include "model/Stores.h"

namespace vz {

void applyPurchase(Stores& stores, const BuyGoods& bought, const BuyGoods::Answer& answer) {
    stores.user().updateGold(answer.gold);
    stores.goods().addGoods(bought.gid, bought.num);
}

void applyPurchase(Stores& stores, const BuyGoodsByStone& bought, const BuyGoodsByStone::Answer& answer) {
    stores.user().updateStone(answer.stone);
    stores.goods().addGoods(bought.gid, bought.num);
}

void applyUse(Stores& stores, const UseGoods::Answer& answer) {
    stores.goods().updateGoodsNum(answer.gid, answer.num);
    stores.user().apply(answer.totals);
    if (answer.buff) stores.buffs().updateBuff(*answer.buff);
}

// The goods store is left alone, because goods bought and used at once never enter the bag.
void applyUse(Stores& stores, const BuyAndUseGoods::Answer& answer) {
    stores.user().apply(answer.totals);
    if (answer.buff) stores.buffs().updateBuff(*answer.buff);
}

} // namespace vz
