#pragma once

#include "view/base/PopupLayer.h"

namespace vz {

class Client;
class TextField;

/// A new name for gold. The box takes out what names may not hold as the player types, and refuses a name of the
/// wrong length in red before any price is asked.
class PopupRename : public PopupLayer {
public:
    explicit PopupRename(Client& client);

private:
    /// Shows the rule in red in place of a name that breaks it; true for a name that keeps it.
    bool check();
    void confirm();

    Client& client_;
    TextField& box_;
    /// Set while the box shows the rule instead of a name.
    bool refused_ = false;
};

} // namespace vz
