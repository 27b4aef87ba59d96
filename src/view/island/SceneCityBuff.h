#pragma once

#include "engine/ui/TableView.h"
#include "model/BuffProxy.h"
#include "view/base/SceneBase.h"

#include <vector>

namespace vz {

class Client;
class LayoutRoot;

/// The eight kinds of island buff, each with the time left on the one that runs; a tap opens the kind's items.
/// The rows are taken from the store each time the screen shows, so a buff bought above it shows on the return.
class SceneCityBuff final : public SceneBase, TableSource {
public:
    static constexpr double ROW_HEIGHT = 130;

    explicit SceneCityBuff(Client& client);

protected:
    void onEnter() override;

private:
    [[nodiscard]] std::size_t rowCount() const override;
    [[nodiscard]] double rowSize(std::size_t row) const override;
    [[nodiscard]] std::unique_ptr<Node> makeCell() override;
    void fillCell(Node& cell, std::size_t row) override;

    void tapped(std::size_t row);

    Client& client_;
    LayoutRoot& layout_;
    TableView& table_;
    std::vector<BuffRow> rows_;
};

} // namespace vz
