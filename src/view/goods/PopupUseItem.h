#pragma once

#include "protocol/ProfileMessages.h"
#include "view/base/PopupLayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;
class QuantityPicker;
class TextBox;

/// Asks how many of an item to use, from one up to a most, and uses them. The answer's counts and totals go into
/// the stores; then the caller hears how many were used and the popup goes. Every tap asks again, so a refused or
/// lost request leaves it open for another try.
class PopupUseItem : public PopupLayer {
public:
    using Used = std::function<void(std::int64_t quantity, const UseGoods::Answer& answer)>;

    /// Null for goods that the table does not know.
    [[nodiscard]] static std::unique_ptr<PopupUseItem> create(Client& client, int gid, std::int64_t most, Used used);
    ~PopupUseItem() override;

    [[nodiscard]] std::int64_t quantity() const { return quantity_; }

private:
    PopupUseItem(Client& client, int gid, int name, std::int64_t most, Used used);
    void show();

    Client& client_;
    int gid_;
    int name_;
    std::int64_t quantity_ = 1;
    Used used_;
    LayoutRoot& root_;
    TextBox& content_;
    std::unique_ptr<QuantityPicker> picker_;
};

} // namespace vz
