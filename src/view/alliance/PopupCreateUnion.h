#pragma once

#include "view/base/PopupLayer.h"

namespace vz {

class Button;
class Client;
class LayoutRoot;
class TextField;

/// Founding an alliance: the name, which the server checks when the player is done typing it, and a notice. The
/// found button greys while the name is not known to be free, but the server has the last word on a tap.
class PopupCreateUnion : public PopupLayer {
public:
    static constexpr long long PRICE = 500;

    explicit PopupCreateUnion(Client& client);

private:
    void showAvailable(bool available);

    Client& client_;
    LayoutRoot& root_;
    TextField& name_;
    TextField& notice_;
    Button& create_;
};

} // namespace vz
