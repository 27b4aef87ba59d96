/*
 * Fills a scrolling list with a building's description, a caption and a table of its figures per
 * level. create looks up the building and its row; the constructor then loads the layout and
 * builds the whole list once through initScrollView. addText makes the items of a single text,
 * addLine the lines of the table, whose cell widths come from columnWidths. Nothing is refreshed
 * later, so the marked level is the one held on opening.
 */
#include "view/building/LayerMoreInfo.h"

#include "app/Click.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {

namespace {

/// The kind whose last column names a text, and takes half the line.
constexpr int WORDED_KIND = 9;
// Counted from 0, so this is the fourth column.
constexpr std::size_t WORDED_COLUMN = 3;
constexpr double WORDED_LESS = 10;
constexpr double CELL_PADDING = 8;
constexpr NineSlice::Insets BAND_SLICES{12, 12, 12, 12};

} // namespace

std::unique_ptr<LayerMoreInfo> LayerMoreInfo::create(Client& client, int pos) {
    const BuildingRecord* building = client.stores().building().getBuildingByPos(pos);
    if (!building) return nullptr;
    const BuildingRow* row = client.rules().buildings.find(building->bid);
    if (!row) return nullptr;
    // The level and kind are copied, but the row is kept by reference, so the rules must outlive
    // the layer.
    return std::unique_ptr<LayerMoreInfo>(new LayerMoreInfo(client, building->bid, building->lv, *row));
}

std::vector<double> LayerMoreInfo::columnWidths(int bid, std::size_t columns, double width) {
    if (columns == 0) return {};
    if (bid == WORDED_KIND && columns == WORDED_COLUMN + 1) {
        // A width of 600 gives 100, 100, 100 and 290, which ends 10 short of the full line.
        return {width / 6, width / 6, width / 6, width / 2 - WORDED_LESS};
    }
    return std::vector<double>(columns, width / static_cast<double>(columns));
}

LayerMoreInfo::LayerMoreInfo(Client& client, int bid, int lv, const BuildingRow& row)
    : client_(client), bid_(bid), lv_(lv), row_(row),
      root_(addChild(client.layouts().loadLayer("layout/Layer_BuildingDetails"))),
      list_(root_.widget<ListView>("list_info")) {
    root_.widget<Node>("txt_note").removeFromParent();
    const std::string name(client.texts().get(row.name));
    root_.widget<TextBox>("txt_title").setText(fmt::format("{}Lv.{}", name, lv));
    holdTouchesOn(root_.widget<Node>("panel"));
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, client.engine().audio());
    initScrollView();
}

void LayerMoreInfo::initScrollView() {
    const TextTable& texts = client_.texts();
    addText("layout/Node_LevelNote", std::string(texts.get(row_.desc)));
    addText("layout/Node_LevelText", fmt::format("{}{}", texts.get(row_.name), texts[Text::levelTable]),
            "common/common_frame.png");
    std::vector<std::string> heading;
    for (const int id : row_.informationHeader) heading.emplace_back(texts.get(id));
    // At level 0 no line below can match, so the heading takes the mark instead.
    addLine(heading, lv_ == 0);
    for (std::size_t level = 0; level < row_.information.size(); ++level) {
        const std::vector<std::int64_t>& figures = row_.information[level];
        std::vector<std::string> cells;
        for (std::size_t column = 0; column < figures.size(); ++column) {
            // In this column the figure is the id of a text, so it is looked up rather than
            // printed.
            const bool worded = bid_ == WORDED_KIND && column == WORDED_COLUMN;
            cells.push_back(worded ? std::string(texts.get(static_cast<int>(figures[column])))
                                   : std::to_string(figures[column]));
        }
        // Entry 0 belongs to level 1: at level 3 the entry with index 2 is marked.
        addLine(cells, static_cast<int>(level + 1) == lv_);
    }
    list_.scrollToStart();
}

void LayerMoreInfo::addText(const std::string& layout, const std::string& text, const std::string& band) {
    auto item = client_.layouts().loadNode(layout);
    auto& label = item->widget<TextBox>("txt_text");
    label.setText(text);
    // Text 50 high gives an item of 58; text 20 high would give 28 and is raised to 32.
    const double height = std::max(LEAST_LINE_HEIGHT, label.textSize().height + CELL_PADDING);
    item->setContentSize({item->contentSize().width, height});
    label.setPosition({item->contentSize().width / 2, height / 2});
    if (!band.empty()) {
        auto line = client_.layouts().loadNode("layout/Node_LevelLine");
        auto& plate = line->widget<Panel>("img_band");
        plate.setBackground(client_.widgets(), band, BAND_SLICES);
        // The sizes are copied from the item before it is moved into the line, after which the
        // pointer is empty.
        plate.setContentSize(item->contentSize());
        line->setContentSize(item->contentSize());
        line->addChild(std::move(item));
        list_.pushBack(std::move(line));
        return;
    }
    list_.pushBack(std::move(item));
}

// Works in two passes: the first wraps each text to its column and finds the tallest, the second
// centres all labels at half the final height.
void LayerMoreInfo::addLine(const std::vector<std::string>& cells, bool current) {
    auto line = client_.layouts().loadNode("layout/Node_LevelLine");
    line->setName(current ? "line_current" : "line");
    const double width = line->contentSize().width;
    const std::vector<double> widths = columnWidths(bid_, cells.size(), width);
    std::vector<TextBox*> labels;
    double height = LEAST_LINE_HEIGHT;
    double x = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        auto cell = client_.layouts().loadNode("layout/Node_LevelText");
        auto& label = cell->widget<TextBox>("txt_text");
        // The width must be set before the height is read, since wrapping decides how high the
        // text is.
        label.setBoxWidth(widths[column] - CELL_PADDING);
        label.setText(cells[column]);
        height = std::max(height, label.textSize().height + CELL_PADDING);
        // Four equal columns on a line of 400 put the label centres at 50, 150, 250 and 350.
        label.setPosition({x + widths[column] / 2, 0});
        x += widths[column];
        // The line comes to own the cell, so the label outlives the local pointer and can be
        // placed later.
        labels.push_back(&label);
        cell->setContentSize({width, 0});
        line->addChild(std::move(cell));
    }
    line->setContentSize({width, height});
    auto& band = line->widget<Panel>("img_band");
    band.setContentSize({width, height});
    if (current) band.setBackground(client_.widgets(), "common/common_framefenge2.png", BAND_SLICES);
    for (TextBox* label : labels) label->setPosition({label->position().x, height / 2});
    list_.pushBack(std::move(line));
}

} // namespace vz
