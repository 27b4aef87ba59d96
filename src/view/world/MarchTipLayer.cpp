/*
 * Keeps one row for each fleet or camp id below the merchant's row, and closes the gap when one
 * goes.
 */
#include "view/world/MarchTipLayer.h"

#include "config/WorldUtil.h"
#include "view/world/MarchTip.h"

#include <algorithm>

namespace vz {
namespace {

// Has to agree with MarchTip::getId, because rows are found by comparing the two.
std::int64_t idOf(const DrawnMarch& record) {
    if (const auto* march = std::get_if<MarchRecord>(&record)) return march->id;
    if (const auto* camp = std::get_if<CampRecord>(&record)) return camp->id;
    return 0;
}

} // namespace

MarchTipLayer::MarchTipLayer(SceneWorld& scene)
    : scene_(scene), merchant_(add<MarchTip>(scene, MerchantMarch{}, nullptr)) {}

void MarchTipLayer::updateMerchantTip() {
    merchant_.updateMerchant();
}

void MarchTipLayer::addMarchTip(const DrawnMarch& record) {
    const std::int64_t id = idOf(record);
    const auto* march = std::get_if<MarchRecord>(&record);
    // Does nothing if the destroyed fleet has no row.
    if (march && march->result == world::MARCH_RESULT_DIE) return removeMarchTip(id);
    const auto found = std::ranges::find(rows_, id, &MarchTip::getId);
    if (found != rows_.end()) return (*found)->setData(record);
    auto& row = add<MarchTip>(scene_, record, [this](MarchTip& ended) { removeMarchTip(ended.getId()); });
    rows_.push_back(&row);
    // The new row is already counted: the first lands at -75, the second at -150.
    row.setPosition({0, -static_cast<double>(rows_.size()) * SPACING});
}

void MarchTipLayer::removeMarchTip(std::int64_t id) {
    const auto found = std::ranges::find(rows_, id, &MarchTip::getId);
    if (found == rows_.end()) return;
    (*found)->removeFromParent();
    // erase returns the row after the gap; it and those behind it rise by 75.
    for (auto later = rows_.erase(found); later != rows_.end(); ++later) {
        (*later)->setPosition((*later)->position() + Vec2{0, SPACING});
    }
}

} // namespace vz
