#pragma once

#include "engine/ui/TableView.h"
#include "protocol/ProfileMessages.h"
#include "view/base/SceneBase.h"

#include <string>

namespace vz {

class Client;
class TextTable;

/// One ranking as the server sent it: the player's own place above, and every row below in a table that reuses
/// its cells as it scrolls. It keeps the answer and never asks again.
class SceneRankDetail : public SceneBase, TableSource {
public:
    /// The rankings by the number that the menu gives them.
    enum Kind : int { alliancePower = 1, castleLevel, lordPower, lordLevel };
    static constexpr double ROW_HEIGHT = 140;

    SceneRankDetail(Client& client, Ranking ranking, Kind kind);

    /// The line of the player's own place: an alliance ranking without the player's alliance names none, and a
    /// place from the hundredth on is shown with a plus.
    [[nodiscard]] static std::string ownRank(const TextTable& texts, Kind kind, std::int64_t rank);

    [[nodiscard]] TableView& table() { return table_; }

private:
    [[nodiscard]] std::size_t rowCount() const override { return ranking_.rank_list.size(); }
    [[nodiscard]] double rowSize(std::size_t) const override { return ROW_HEIGHT; }
    [[nodiscard]] std::unique_ptr<Node> makeCell() override;
    void fillCell(Node& cell, std::size_t row) override;

    Client& client_;
    Ranking ranking_;
    Kind kind_;
    TableView& table_;
};

} // namespace vz
