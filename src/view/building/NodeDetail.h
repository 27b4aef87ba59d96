#pragma once

#include "protocol/CastleRecords.h"
#include "view/base/PopupLayer.h"

#include <memory>

namespace vz {

class Client;
class LayoutRoot;
struct BuildingRow;

/// What a building is: its picture, name and level, what it does, and the one figure that its kind is about, with
/// the way to its table of levels. It reads the stores once and sends nothing.
class NodeDetail : public PopupLayer {
public:
    /// Null for a slot without a building of a known kind.
    [[nodiscard]] static std::unique_ptr<NodeDetail> create(Client& client, int pos);

private:
    NodeDetail(Client& client, const BuildingRecord& building, const BuildingRow& row);

    void setIntroduce();
    void setArmsInfo();
    void setHospitalInfo();
    void setCurrentInfo();
    void addRow(std::string_view icon, std::string_view label, std::int64_t figure, bool withPlus);

    Client& client_;
    BuildingRecord building_;
    const BuildingRow& row_;
    LayoutRoot& root_;
};

} // namespace vz
