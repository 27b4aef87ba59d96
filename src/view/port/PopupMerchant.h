#pragma once

#include "view/base/PopupLayer.h"

namespace vz {

class Client;

/// The merchant ship at rest: its level, which is the castle's, the port it lies in or home, its load against
/// what it carries, and the wares in its hold with what each cost. It only shows.
class PopupMerchant : public PopupLayer {
public:
    explicit PopupMerchant(Client& client);
};

} // namespace vz
