#pragma once

#include "view/base/PopupLayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vz {

class Client;
class LayoutRoot;
class ListView;
struct BuildingRow;

/// A building's table of levels: what it is, and its figures at every level on bands, the present level's band
/// marked. It reads the rules once and sends nothing.
class LayerMoreInfo : public PopupLayer {
public:
    /// A line is never lower than this; a cell whose text wraps makes it higher.
    static constexpr double LEAST_LINE_HEIGHT = 32;

    /// Null for a slot without a building of a known kind.
    [[nodiscard]] static std::unique_ptr<LayerMoreInfo> create(Client& client, int pos);

    /// The widths of a line's cells, across `width`: shared alike, but the fourth of the last kind's four columns
    /// takes half the line, for its words.
    [[nodiscard]] static std::vector<double> columnWidths(int bid, std::size_t columns, double width);

private:
    LayerMoreInfo(Client& client, int bid, int lv, const BuildingRow& row);

    void initScrollView();
    void addText(const std::string& layout, const std::string& text, const std::string& band = {});
    void addLine(const std::vector<std::string>& cells, bool current);

    Client& client_;
    int bid_;
    int lv_;
    const BuildingRow& row_;
    LayoutRoot& root_;
    ListView& list_;
};

} // namespace vz
