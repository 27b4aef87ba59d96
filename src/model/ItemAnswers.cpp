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

} // namespace vz
