/*
 * Shows the sea as a scrollable picture, hangs markers on it and turns taps into a jump on the map
 * or a port screen. Each layer is a node in the scroll view's container, and build() fills it
 * once, at construction or when its toggle first shows it. Tiles become unzoomed points of the
 * picture through pointOf(), so zooming leaves the markers' positions alone. Markers and picture
 * hear the same touch and settle it through markerTapped_. The ship alone is redrawn, from the
 * store, on entry and when its move ends.
 */
#include "view/chart/SceneThumbnail.h"

#include "app/Click.h"
#include "app/Received.h"
#include "config/Rules.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/base/MapView.h"
#include "view/chart/ThumbnailMap.h"
#include "view/port/ScenePort.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {
namespace {

// The screen opens at this zoom and glides out from it; a jump glides back to it.
constexpr double MOST_ZOOM = 2;
constexpr double MENU_SECONDS = 0.2;
constexpr double MENU_TURN = 45;
constexpr int ZONE_LABELS = 6;
constexpr double ZONE_SCROLL = 0.15;
// A content offset, not a point of the picture: negative values move the picture left and down
// under the window.
constexpr Vec2 ZONE_OFFSET{-600, -50};
constexpr double ZONE_FADE = 0.4;
constexpr double ZONE_PADDING = 14;
constexpr double NAME_MARGIN = 20;
constexpr Vec2 AWAY{-100, -100};
constexpr Color3 ROUTE{255, 255, 0};
constexpr double ROUTE_WIDTH = 3;

/// Moves a scroll view's zoom, and its offset when one is given, evenly to where they are to be, then goes.
class ViewGlide : public Node {
public:
    // Takes the starting zoom and offset from the view as it stands, so the view must be set up
    // before the glide is made.
    ViewGlide(ScrollView& view, double seconds, double zoom, std::optional<Vec2> offset)
        : view_(view), seconds_(seconds), fromZoom_(view.zoom()), toZoom_(zoom), from_(view.contentOffset()),
          to_(offset) {
        scheduleUpdate();
    }

    void update(double seconds) override {
        elapsed_ += seconds;
        // Capped at 1, so the last frame lands on the target: 0.41 of 0.4 seconds gives 1, not
        // 1.025.
        const double t = std::min(1.0, elapsed_ / seconds_);
        view_.setZoom(fromZoom_ + (toZoom_ - fromZoom_) * t);
        if (to_) view_.setContentOffset(from_ + (*to_ - from_) * t);
        // Last, because the parent owns the glide and the removal may destroy it.
        if (t >= 1) removeFromParent();
    }

private:
    ScrollView& view_;
    double seconds_;
    double elapsed_ = 0;
    double fromZoom_;
    double toZoom_;
    Vec2 from_;
    std::optional<Vec2> to_;
};

} // namespace

SceneThumbnail::SceneThumbnail(Client& client, int x, int y)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_WorldThumb"), 1)), view_(add<ScrollView>()),
      chart_(view_.container().add<Sprite>(client.engine().textures().picture("world/thumbnail.jpg"))),
      menu_(root_.widget<Node>("img_menuBg")), menuButton_(root_.widget<Button>("btn_menu")) {
    setName("overview");
    // pointOf() scales by this size, so it is set before anything is placed by tile.
    picture_ = chart_.contentSize();
    chart_.setAnchor({0, 0});
    const Size window = client.director().designSize();
    view_.setContentSize(window);
    view_.setDirection(Direction::both);
    view_.setBounce(false);
    view_.setInnerSize(picture_);
    // A window taller than the picture zooms in just enough to leave no empty band below it.
    leastZoom_ = std::max(1.0, window.height / picture_.height);
    view_.setZoomLimits(leastZoom_, MOST_ZOOM);
    // Made in the order of Layer, whose values index this array.
    for (Node*& layer : layers_) layer = &view_.container().add<Node>();
    // The zones lie under the markers.
    layers_[zones]->setZOrder(-1);
    chart_.setZOrder(-2);
    // Their labels lie over the markers, which they would otherwise hide behind.
    zoneLabels_ = &view_.container().add<Node>();
    zoneLabels_->setVisible(false);
    route_ = &view_.container().add<DrawNode>();
    ship_ = &view_.container().add<Sprite>(client.engine().textures().picture("world/merchant_dot.png"));
    ship_->setAnchor({0.5, 0.5});

    const Vec2 middle{window.width / 2, window.height / 2};
    view_.setZoom(MOST_ZOOM);
    // Puts the opening tile in the middle: under a window 640 wide, a point at 500 gives 320 - 500
    // * 2 = -680.
    view_.setContentOffset(middle - pointOf(x, y) * MOST_ZOOM);
    addChild(std::make_unique<ViewGlide>(view_, GLIDE, leastZoom_, std::nullopt));

    // A touch is a tap only if the view's offset is the same at its end as at its start; a drag
    // that scrolled the picture is dropped.
    chart_.addTouchListener({.began =
                                 [this](const Touch& touch) {
                                     if (!chart_.hits(touch.location)) return false;
                                     tapOffset_ = view_.contentOffset();
                                     return true;
                                 },
                             .ended =
                                 [this](const Touch& touch) {
                                     const std::optional<Vec2> start = std::exchange(tapOffset_, std::nullopt);
                                     // The marker's flag is tested first, since the short circuit
                                     // would otherwise skip its reset when there is no start, and
                                     // the next tap on the sea would be lost.
                                     if (std::exchange(markerTapped_, false) || !start) return;
                                     if (view_.contentOffset() != *start) return;
                                     tapped(chart_.toLocal(touch.location));
                                 },
                             .cancelled = [this](const Touch&) { tapOffset_.reset(); }});
    // Listening starts before build() below can send the request.
    keep(listenTo<GetAllianceCoordinates>(
        client.events(), [this](const GetAllianceCoordinates::Answer& answer) { showAllies(answer); }, this));
    initMenu();
    // The zones are left out; toggle() builds them when they are first shown.
    for (const Layer layer : {ports, cages, allies}) build(layer);
    const world::Tile castle = client.stores().world().getCoordinate();
    // Hung on the container and not on a layer, so no toggle hides it.
    addMarker(view_.container(), "castle", castle.x, castle.y, {0.5, 0});
}

void SceneThumbnail::onEnter() {
    SceneBase::onEnter();
    // The ship may have sailed, or been sent, while a port screen covered this one.
    drawShip();
}

void SceneThumbnail::initMenu() {
    Audio& audio = client_.engine().audio();
    addClickListener1(
        root_.widget<Button>("btn_back"), [this] { close(); }, audio);
    menu_.setScale(1, 0);
    addClickListener1(
        menuButton_,
        [this] {
            menuOpen_ = !menuOpen_;
            // A second tap during the turn would otherwise leave two actions pulling against each
            // other.
            menuButton_.stopAllActions();
            menu_.stopAllActions();
            menuButton_.run(rotateTo(MENU_SECONDS, menuOpen_ ? MENU_TURN : 0));
            menu_.run(scaleTo(MENU_SECONDS, Vec2{1, menuOpen_ ? 1.0 : 0.0}, menuOpen_ ? ease::backOut : ease::linear));
        },
        audio);
    // The order must match Layer, since a place in this list is cast to the layer that its button
    // toggles.
    const std::array<std::pair<const char*, const char*>, 4> toggles{
        std::pair{"btn_ports", "img_hidePorts"}, std::pair{"btn_cages", "img_hideCages"},
        std::pair{"btn_ally", "img_hideAlly"}, std::pair{"btn_resource", "img_hideResource"}};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        auto& button = root_.widget<Button>(fmt::format("img_menuBg/{}", toggles[i].first));
        marks_[i] = &root_.widget<Node>(fmt::format("img_menuBg/{}/{}", toggles[i].first, toggles[i].second));
        marks_[i]->setVisible(!shown_[i]);
        addClickListener1(
            button, [this, layer = static_cast<Layer>(i)] { toggle(layer); }, audio);
    }
    layers_[zones]->setVisible(false);
}

void SceneThumbnail::toggle(Layer layer) {
    shown_[layer] = !shown_[layer];
    marks_[layer]->setVisible(!shown_[layer]);
    layers_[layer]->setVisible(shown_[layer]);
    // The labels hang outside the zones' layer, so they have to be switched along with it.
    if (layer == zones) zoneLabels_->setVisible(shown_[layer]);
    if (!shown_[layer]) return;
    build(layer);
    if (layer == zones) showZones();
}

// The flag is set before the work, so a layer is filled at most once. The allies' markers come
// later, when the answer reaches showAllies().
void SceneThumbnail::build(Layer layer) {
    if (std::exchange(built_[layer], true)) return;
    switch (layer) {
    case ports: return buildPorts();
    case cages: return buildCages();
    case allies:
        // Outside an alliance there is nobody to show, and nothing is asked.
        if (client_.stores().user().getAllianceId() != 0 && !std::exchange(alliesAsked_, true)) {
            client_.request().send(GetAllianceCoordinates{});
        }
        return;
    case zones: return buildZones();
    }
}

void SceneThumbnail::buildPorts() {
    const TextTable& texts = client_.texts();
    Audio& audio = client_.engine().audio();
    for (const auto& [id, port] : client_.rules().ports.rows()) {
        LayoutRoot& marker = layers_[ports]->addChild(client_.layouts().loadNode("layout/Node_PortThumbnail"));
        marker.setTag(id);
        marker.setName(fmt::format("port{}", id));
        marker.setPosition(pointOf(port.x, port.y));
        auto& name = marker.widget<TextBox>("txt_portName");
        name.setText(std::string(texts.get(port.name)));
        auto& plate = marker.widget<Node>("img_nameBg");
        // The plate follows the name: a text 100 wide gets a plate of 120, with the name centred
        // at 60.
        plate.setContentSize({name.textSize().width + NAME_MARGIN, plate.contentSize().height});
        name.setPosition({plate.contentSize().width / 2, plate.contentSize().height / 2});
        addClickListener2(
            marker.widget<Node>("img_port"),
            [this, x = port.x, y = port.y] {
                // Set before the check for a running jump, so the picture ignores this touch even
                // when no port opens.
                markerTapped_ = true;
                if (jumping_) return;
                if (auto screen = ScenePort::create(client_, x, y)) client_.director().push(std::move(screen));
            },
            audio);
    }
}

void SceneThumbnail::buildCages() {
    for (const auto& [id, cage] : client_.stores().world().getCages()) {
        addMarker(*layers_[cages], "cage", cage.x, cage.y);
    }
}

// Answers that come before this screen has asked are ignored. The player's own castle is skipped,
// as it has its own marker.
void SceneThumbnail::showAllies(const GetAllianceCoordinates::Answer& answer) {
    if (!alliesAsked_) return;
    const std::int64_t own = client_.stores().user().getUid().value_or(0);
    for (const auto& castle : answer.coordinates) {
        if (castle.uid != own) addMarker(*layers_[allies], "ally", castle.x, castle.y, {0.5, 0});
    }
}

// The rings are stretched to the picture's size and share its corner. The labels step down to the
// left, from (970, 940) for the first to (820, 590) for the sixth, with levels from 1 and 3 up to
// 6 and 8.
void SceneThumbnail::buildZones() {
    Node& layer = *layers_[zones];
    auto& rings = layer.add<Sprite>(client_.engine().textures().picture("world/thumbnail_resource.png"));
    rings.setAnchor({0, 0});
    rings.setContentSize(picture_);
    const TextTable& texts = client_.texts();
    for (int i = 1; i <= ZONE_LABELS; ++i) {
        LayoutRoot& label = zoneLabels_->addChild(client_.layouts().loadNode("layout/Node_ResourceZone"));
        label.setTag(i);
        label.setPosition({1000.0 - 30 * i, 1010.0 - 70 * i});
        auto& text = label.widget<TextBox>("txt_level");
        text.setText(texts.format<Text::zoneLevels>(i, i + 2));
        auto& plate = label.widget<Node>("img_bg");
        plate.setContentSize({text.textSize().width + 2 * ZONE_PADDING, plate.contentSize().height});
        text.setPosition({plate.contentSize().width / 2, plate.contentSize().height / 2});
    }
}

// The labels fade in one after another: the first begins after 0.15 seconds, the sixth after 0.9,
// and that one is full at 1.3.
void SceneThumbnail::showZones() {
    view_.scrollTo(ZONE_OFFSET, ZONE_SCROLL);
    for (int i = 1; i <= ZONE_LABELS; ++i) {
        Node* label = zoneLabels_->childByTag(i);
        if (!label) continue;
        // Fades left from an earlier showing would run on beside the new ones.
        label->stopAllActions();
        label->setOpacity(0);
        label->run(sequence(delay(i * ZONE_SCROLL), fadeIn(ZONE_FADE)));
    }
}

void SceneThumbnail::drawShip() {
    const MerchantProxy& merchant = client_.stores().merchant();
    const MerchantMarch& voyage = merchant.getMarch();
    ship_->stopAllActions();
    route_->clear();
    const Vec2 to = pointOf(voyage.to_x, voyage.to_y);
    // A voyage without a known start has no line to draw, so it is treated as at rest at its
    // destination, where the ship shows only if that tile is a port's.
    if (!merchant.isMarching() || !voyage.from_x || !voyage.from_y) {
        const bool inPort = client_.rules().ports.find(static_cast<int>(world::getId(voyage.to_x, voyage.to_y)));
        ship_->setPosition(inPort ? to : AWAY);
        ship_->setVisible(inPort);
        return;
    }
    const Vec2 from = pointOf(*voyage.from_x, *voyage.from_y);
    const std::int64_t now = client_.stores().system().getServerTime();
    const double length = static_cast<double>(voyage.end_time - voyage.begin_time);
    // The share of the way already sailed: from 100 to 200, a time of 150 gives 0.5. A voyage of
    // no length counts as finished, which avoids a division by zero.
    const double t = length > 0 ? std::clamp(static_cast<double>(now - voyage.begin_time) / length, 0.0, 1.0) : 1.0;
    ship_->setVisible(true);
    ship_->setPosition(from + (to - from) * t);
    // Sails the rest in the time that is left, then reads the store again to draw whatever holds
    // by then.
    ship_->run(sequence(moveTo(static_cast<double>(voyage.end_time - now), to), call([this] { drawShip(); })));
    // The dashes cover the whole route, also the part already sailed.
    for (const thumbnail::Dash& dash : thumbnail::routeDashes(from, to)) {
        route_->line(dash.from, dash.to, ROUTE_WIDTH, ROUTE);
    }
}

// The kind picks the picture and names the node. The anchor is the part of the picture that stands
// on the tile's point: {0.5, 0} is the middle of its foot.
Sprite& SceneThumbnail::addMarker(Node& layer, const char* kind, double x, double y, Vec2 anchor) {
    auto& marker = layer.add<Sprite>(client_.engine().textures().picture(fmt::format("world/thumbnail_{}.png", kind)));
    marker.setName(kind);
    marker.setAnchor(anchor);
    const Vec2 point = pointOf(x, y);
    marker.setPosition(point);
    addClickListener2(
        marker,
        [this, point, x, y] {
            markerTapped_ = true;
            if (const auto tile = thumbnail::jumpTile({x, y})) jump(point, *tile);
        },
        client_.engine().audio());
    return marker;
}

Vec2 SceneThumbnail::pointOf(double x, double y) const {
    return thumbnail::tileToPoint(x, y, picture_);
}

void SceneThumbnail::tapped(Vec2 point) {
    if (const auto tile = thumbnail::jumpTile(thumbnail::pointToTile(point, picture_))) jump(point, *tile);
}

// The flag is not set back here, so the first jump wins, and later taps on sea, markers or ports
// start nothing.
void SceneThumbnail::jump(Vec2 point, world::Tile tile) {
    if (std::exchange(jumping_, true)) return;
    const Size window = client_.director().designSize();
    addChild(std::make_unique<ViewGlide>(view_, GLIDE, MOST_ZOOM,
                                         Vec2{window.width / 2, window.height / 2} - point * MOST_ZOOM));
    // The glide ends at 0.4 seconds and this runs at 0.6, so the picture rests for 0.2 before the
    // map takes over.
    after(JUMP_AFTER, [this, tile] {
        close();
        if (MapView* map = client_.map()) map->jumpTo(tile.x, tile.y);
    });
}

} // namespace vz
