/*
 * Offers a merchant voyage in a confirmation alert and sends the order once the player agrees. A
 * ship already under way gets a toast, and a tile without a port ends the request silently.
 */
#include "view/port/PortVoyage.h"

#include "config/SeaRules.h"
#include "protocol/MerchantMessages.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"

namespace vz {

void askVoyage(Client& client, int x, int y, std::function<void()> sent) {
    const MerchantProxy& merchant = client.stores().merchant();
    const TextTable& texts = client.texts();
    if (merchant.isMarching()) return client.showToast(texts[Text::shipAtSea]);
    const PortRow* port = client.rules().ports.find(world::getId(x, y));
    if (!port) return;
    const MerchantMarch& voyage = merchant.getMarch();
    // The ship lies still here, so the end of its last march is where the new voyage starts; the
    // load carried also enters the cost.
    const std::int64_t cost = sea::voyageCost({voyage.to_x, voyage.to_y}, {x, y}, merchant.getLoad());
    Layer::addSelf(client.director(),
                   AlertNormal::create(client.screens(), texts[Text::setSail],
                                       texts.format<Text::voyageFee>(std::string(texts.get(port->name)), cost),
                                       [&client, x, y, sent = std::move(sent)] {
                                           // Energy is checked on confirmation, because it can
                                           // change while the alert stands open. Too little shows
                                           // a toast, and neither the order nor the sent callback
                                           // follows.
                                           if (client.stores().user().getEnergy() < sea::VOYAGE_ENERGY) {
                                               return client.showToast(client.texts()[Text::notEnoughEnergy]);
                                           }
                                           client.request().send(MerchantGo{x, y});
                                           if (sent) sent();
                                       }));
}

} // namespace vz
