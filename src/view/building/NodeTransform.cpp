/*
 * Offers to change an idle building into another kind, for gold and resources. The constructor
 * fills in what stays the same and builds one page per target; the choice is not stored but
 * derived by target() from the current page. Each time the sheet comes on stage, onEnter leads to
 * refresh, which either removes an outdated sheet or sets needs_ and affordable_, on which
 * tapTransform relies. A confirmed question sends ChangeBuilding, and its answer updates the
 * player's totals and removes the sheet.
 */
#include "view/building/NodeTransform.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "config/Transform.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/WidgetServices.h"
#include "protocol/CastleMessages.h"
#include "view/alert/AlertGold.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/goods/SceneResource.h"
#include "view/parts/NeedRows.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

namespace vz {

namespace {

/// The gap between the dots under the pages.
constexpr double DOT_STEP = 22;

/// Shows a building's picture whole within the box, in its own proportions.
void showWithin(ImageView& view, const WidgetServices& widgets, const std::string& name, Size box) {
    view.setPicture(name);
    const std::optional<Picture> picture = widgets.picture(name);
    // Without a known picture that has an area the view keeps its size, and the divisions below
    // never meet a zero.
    if (!picture || picture->size.width <= 0 || picture->size.height <= 0) return;
    // The smaller ratio makes both sides fit: a picture of 200 by 100 in a box of 100 by 100 is
    // scaled by 0.5 to 100 by 50.
    const double scale = std::min(box.width / picture->size.width, box.height / picture->size.height);
    view.setContentSize({picture->size.width * scale, picture->size.height * scale});
}

} // namespace

std::unique_ptr<NodeTransform> NodeTransform::create(Client& client, int pos) {
    const BuildingRecord* building = client.stores().building().getBuildingByPos(pos);
    // The main building and a building that is busy get no sheet, just as an empty slot gets none.
    if (!building || building->bid == BuildingProxy::MAIN_BUILDING || building->status != BuildingProxy::IDLE) {
        return nullptr;
    }
    const BuildingRow* row = client.rules().buildings.find(building->bid);
    if (!row) return nullptr;
    return std::unique_ptr<NodeTransform>(new NodeTransform(client, *building, *row));
}

// The record is copied, which lets refresh compare the slot's present building with the one the
// sheet was opened for.
NodeTransform::NodeTransform(Client& client, const BuildingRecord& building, const BuildingRow& row)
    : client_(client), building_(building), row_(row), targets_(transform::targets(client.rules(), building.bid)),
      root_(addChild(client.layouts().loadLayer("layout/Layer_BuildingRemould"))), header_(root_),
      pages_(root_.widget<PageView>("img_buildingBg/page_remould")), needList_(root_.widget<ListView>("list_need")),
      button_(root_.widget<Button>("btn_remould")) {
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    holdTouchesOn(root_.widget<Node>("panel"));
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, audio);
    auto& present = root_.widget<ImageView>("img_buildingBg/img_building");
    // The size from the layout serves as the box. It is passed by value, so resizing the view
    // inside the call does not disturb it.
    showWithin(present, client.widgets(), buildingPicture(building_.bid, buildingStage(building_.bid, building_.lv)),
               present.contentSize());
    const std::string level = fmt::format("Lv.{}", building_.lv);
    root_.widget<TextBox>("txt_levelNow").setText(level);
    root_.widget<TextBox>("txt_levelRemould").setText(level);
    root_.widget<TextBox>("txt_buildingNameNow").setText(std::string(texts.get(row_.name)));
    root_.widget<TextBox>("img_needTitleBg/txt_need").setText(std::string(texts[Text::require]));
    root_.widget<TextBox>("btn_remould/txt_remould").setText(std::string(texts[Text::transform]));
    root_.widget<TextBox>("btn_remould/txt_price").setText(formatNumber(transform::price(building_.lv)));
    setPageView();
    addClickListener(button_, [this] { tapTransform(); }, audio, {.pressScale = 1.1});
    keep(listenTo<ChangeBuilding>(
        client.events(),
        [this](const ChangeBuilding::Answer& answer, const ChangeBuilding* sent) {
            // An answer to a request for another slot is ignored; one that comes without its
            // request is accepted.
            if (sent && sent->pos != building_.pos) return;
            client_.stores().user().apply(answer.totals);
            removeFromParent();
        },
        this));
}

int NodeTransform::target() const {
    // The empty case must be tested first, since size() - 1 would wrap round to a huge number.
    // Otherwise the page is held to the last target.
    return targets_.empty() ? 0 : targets_[std::min(pages_.currentPage(), targets_.size() - 1)];
}

void NodeTransform::setPageView() {
    Audio& audio = client_.engine().audio();
    auto& dots = root_.widget<Node>("img_buildingBg/node_dots");
    const Size page = pages_.contentSize();
    for (std::size_t index = 0; index < targets_.size(); ++index) {
        auto& holder = pages_.addPage(std::make_unique<Node>());
        auto& picture = holder.add<ImageView>(client_.widgets());
        // Each target is drawn at the stage it would have at the building's present level.
        showWithin(picture, client_.widgets(),
                   buildingPicture(targets_[index], buildingStage(targets_[index], building_.lv)), page);
        picture.setAnchor({0.5, 0.5});
        picture.setPosition({page.width / 2, page.height / 2});
        auto& dot = dots.add<ImageView>(client_.widgets());
        dot.setPicture("ui/dot_dark.png");
        // Centres the dots on their node: three stand at -22, 0 and 22, two at -11 and 11. The
        // casts keep the subtraction from wrapping below zero in unsigned numbers.
        dot.setPosition({DOT_STEP * (static_cast<double>(index) - static_cast<double>(targets_.size() - 1) / 2), 0});
        dots_.push_back(&dot);
    }
    pages_.onPageChanged([this](std::size_t) { showTarget(); });
    addClickListener1(
        root_.widget<Button>("img_buildingBg/btn_prev"),
        [this] {
            // The page number is unsigned, so it must be tested before 1 is taken off.
            if (pages_.currentPage() > 0) pages_.showPage(pages_.currentPage() - 1);
        },
        audio);
    addClickListener1(
        root_.widget<Button>("img_buildingBg/btn_next"),
        [this] {
            // Adding on the left rather than subtracting on the right keeps the test right even
            // with no pages.
            if (pages_.currentPage() + 1 < pages_.pageCount()) pages_.showPage(pages_.currentPage() + 1);
        },
        audio);
    // Sets the dot and the name for the opening page, without waiting for a page to change.
    showTarget();
}

void NodeTransform::showTarget() {
    for (std::size_t index = 0; index < dots_.size(); ++index) {
        dots_[index]->setPicture(index == pages_.currentPage() ? "ui/dot_yellow.png" : "ui/dot_dark.png");
    }
    const BuildingRow* kind = client_.rules().buildings.find(target());
    root_.widget<TextBox>("txt_buildingNameRemould").setText(std::string(client_.texts().get(kind ? kind->name : 0)));
}

void NodeTransform::onEnter() {
    // The base class sizes the layer and its dim here, so this call must stay.
    PopupLayer::onEnter();
    refresh();
}

void NodeTransform::refresh() {
    // A building that changed or went while another screen covered the map is not the one this sheet offers.
    const BuildingRecord* now = client_.stores().building().getBuildingByPos(building_.pos);
    // Kind, level and status must all still match, as the price, the pictures and the needs were
    // chosen for them.
    if (!now || now->bid != building_.bid || now->lv != building_.lv || now->status != BuildingProxy::IDLE) {
        removeFromParent();
        return;
    }
    header_.show(client_.stores().user());
    setResourceItem();
    initButtons();
}

void NodeTransform::setResourceItem() {
    const UserProxy& user = client_.stores().user();
    // Judged against the stocks of this moment; tapTransform later looks at the `lack` part of the
    // result.
    needs_ = transformNeeds(building_, row_, {user.getFood(), user.getStone(), user.getMetal(), user.getOil()});
    // The sheet reads everything again when it comes back on stage, so the pack screen needs no action of it.
    showNeeds(needList_, needs_.rows, client_.layouts(), client_.texts(), client_.engine().audio(),
              [this](std::string_view resource) {
                  client_.director().push(std::make_unique<SceneResource>(client_, SceneResource::tabOf(resource)));
              });
}

void NodeTransform::initButtons() {
    // Gold is judged as the sheet comes on stage, not while it stands.
    affordable_ = client_.stores().user().getGold() >= transform::price(building_.lv);
    // The flag that greys the button is also the one that tapTransform tests, so the look and the
    // effect agree.
    button_.setGreyed(!affordable_);
}

void NodeTransform::tapTransform() {
    if (!affordable_) return;
    const TextTable& texts = client_.texts();
    // Gold has been judged by now, so this notice concerns resources only; it ends the tap without
    // a question.
    if (!needs_.lack.empty()) return client_.showToast(texts[Text::shortOfResources]);
    const BuildingRow* kind = client_.rules().buildings.find(target());
    if (!kind) return;
    const std::int64_t price = transform::price(building_.lv);
    const std::string question =
        texts.format<Text::transformPrice>(formatNumber(price), texts.get(row_.name), texts.get(kind->name));
    // The callback captures the slot and the kind by value and not the sheet, so turning a page or
    // losing the sheet cannot change what is sent.
    Layer::addSelf(client_.director(), AlertGold::create(client_.screens(), "", question, price,
                                                         [&client = client_, pos = building_.pos, bid = kind->bid] {
                                                             client.request().send(ChangeBuilding{pos, bid});
                                                         }));
}

} // namespace vz
