/*
 * Lets the player choose how many wounded of each kind to heal, prices the choice and sends it in
 * one of three ways. Each change in a picker runs updateResource, which rebuilds plan_ and
 * shortfall_ from all the pickers and repaints price, time and costs. The heal buttons read those
 * two members, so they have to be current before a tap. wounded_ and pickers_ run in parallel, one
 * picker for each entry in the same order. An answer to any of the three commands ends in healed,
 * which stores the totals and closes the screen.
 */
#include "view/building/SceneHeal.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "config/Text.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "protocol/CastleMessages.h"
#include "view/base/Client.h"
#include "view/parts/PopupLackResource.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace vz {

namespace {

constexpr Color3 SHORT_COLOR{255, 0, 0};
/// The castle levels above which metal and oil are in the game.
constexpr int METAL_FROM = 10;
constexpr int OIL_FROM = 15;

} // namespace

std::unique_ptr<SceneHeal> SceneHeal::create(Client& client, int /*pos*/) {
    return std::unique_ptr<SceneHeal>(new SceneHeal(client));
}

// priceColor_ is read from the layout before anything recolours the label, so that updateResource
// can return to it after a price was shown as short.
SceneHeal::SceneHeal(Client& client)
    : client_(client), root_(addChild(client.layouts().loadScene("layout/Scene_Rescue"))),
      totalWounded_(client.stores().heal().getTotalWoundedNum()),
      priceColor_(root_.widget<TextBox>("btn_rescueNow/txt_rescueCost").color()) {
    setName("heal");
    // The filter also lets fillList use the result of find without a null test.
    for (const ArmyEntry& entry : client.stores().heal().getWounded()) {
        // A kind that the tables lack can be neither named nor priced.
        if (client.rules().troops.find(entry.aid) != nullptr) wounded_.push_back(entry);
    }
    Audio& audio = client.engine().audio();
    showHeader();
    // Stretched before fillList, which takes the list's box as the clip for the pickers; later
    // stretching would leave them with the old box.
    client.layouts().stretch(root_.widget<Node>("node_footer/list_rescue"));
    client.layouts().stretch(root_.widget<Node>("node_footer/img_listBg"));
    fillList();
    const TextTable& texts = client.texts();
    root_.widget<TextBox>("btn_all/txt_all").setText(std::string(texts[Text::all]));
    root_.widget<TextBox>("btn_rescue/txt_rescue").setText(std::string(texts[Text::heal]));
    root_.widget<TextBox>("btn_rescueNow/txt_rescue").setText(std::string(texts[Text::healNow]));
    addClickListener1(
        root_.widget<Button>("btn_all"), [this] { selectAll(); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_rescue"), [this] { heal(); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_rescueNow"), [this] { healNow(); }, audio);
    // Has to follow fillList, as it works through the pickers. Nothing is chosen yet, so this call
    // fills the rows.
    selectAll();

    const auto heard = [this](const HospitalAnswer& answer) { healed(answer); };
    keep(listenTo<HealTroops>(client.events(), heard, this));
    keep(listenTo<HealTroopsWithGold>(client.events(), heard, this));
    // Healing at once takes a second request: CompleteHeal follows the answer. It is sent before
    // healed, which removes the screen.
    keep(listenTo<HealTroopsImmediately>(
        client.events(),
        [this](const HospitalAnswer& answer) {
            client_.request().send(CompleteHeal{});
            healed(answer);
        },
        this));
}

void SceneHeal::showHeader() {
    Audio& audio = client_.engine().audio();
    root_.widget<TextBox>("node_header/img_titleBg/txt_title").setText(std::string(client_.texts()[Text::heal]));
    addClickListener1(
        root_.widget<Button>("node_header/btn_back"), [this] { removeFromParent(); }, audio);
    const int level = client_.stores().user().getCastleLevel();
    root_.widget<Node>("img_resourceBg/panel_kuang").setVisible(level > METAL_FROM);
    root_.widget<Node>("img_resourceBg/panel_you").setVisible(level > OIL_FROM);
}

// Builds one row and one picker for each entry of wounded_. Rows are never left out here, because
// selectAll and updateResource match pickers to troops by index alone.
void SceneHeal::fillList() {
    auto& list = root_.widget<ListView>("node_footer/list_rescue");
    Audio& audio = client_.engine().audio();
    const QuantityPicker::Options options{.least = 0, .typedOnReturn = true, .clip = list.worldBox()};
    for (const ArmyEntry& entry : wounded_) {
        LayoutRoot& row = list.pushBack(client_.layouts().loadNode("layout/Node_Rescue"));
        row.setName(fmt::format("row_{}", entry.aid));
        row.widget<ImageView>("img_army").setPicture(fmt::format("army/{}.png", entry.aid));
        row.widget<TextBox>("txt_title")
            .setText(std::string(client_.texts().get(client_.rules().troops.find(entry.aid)->name)));
        row.widget<TextBox>("txt_num").setText("/" + formatNumber(entry.num));
        auto& picker = *pickers_.emplace_back(std::make_unique<QuantityPicker>(
            row, "node_quantity", audio, [this](std::int64_t) { updateResource(); }, options));
        picker.setMost(entry.num);
        picker.setAmount(0);
    }
}

// Works as a switch: if anything at all is chosen, every row goes to 0, otherwise the rows are
// filled as far as the resources go. With 5 chosen in one row and 0 in the others, the first tap
// clears and the second fills.
void SceneHeal::selectAll() {
    if (plan_.count > 0) {
        for (const auto& picker : pickers_) picker->setAmount(0);
    } else {
        const UserProxy& user = client_.stores().user();
        const std::vector<std::int64_t> filled = fillHeal(
            wounded_, client_.rules().troops, {user.getFood(), user.getStone(), user.getMetal(), user.getOil()});
        for (std::size_t row = 0; row < pickers_.size(); ++row) pickers_[row]->setAmount(filled[row]);
    }
    updateResource();
}

// Collects the amounts in row order, as planHeal gets them beside wounded_ without any troop id.
// showCosts comes last because it colours by the new shortfall_.
void SceneHeal::updateResource() {
    std::vector<std::int64_t> chosen;
    chosen.reserve(pickers_.size());
    for (const auto& picker : pickers_) chosen.push_back(picker->amount());
    plan_ = planHeal(wounded_, chosen, client_.rules().troops);
    const UserProxy& user = client_.stores().user();
    auto& price = root_.widget<TextBox>("btn_rescueNow/txt_rescueCost");
    auto& time = root_.widget<TextBox>("btn_rescue/txt_timeDown");
    if (plan_.count > 0) {
        shortfall_ = shortfallOf(plan_.wholeCost(), {user.getFood(), user.getStone(), user.getMetal(), user.getOil()});
        setTextGold(price, plan_.seconds, shortfall_, user.getGold(), priceColor_);
        // Capped before the cast, since turning a double too large for 64 bits into an integer is
        // undefined. 9e15 is well inside the range.
        time.setText(SystemProxy::format(static_cast<std::int64_t>(std::min(plan_.seconds, 9e15))));
    } else {
        // An old shortfall has to go with the choice, or showCosts would keep its labels red.
        shortfall_.clear();
        price.setText("0");
        price.setColor(user.getGold() < 0 ? SHORT_COLOR : priceColor_);
        time.setText(SystemProxy::format(0));
    }
    root_.widget<TextBox>("img_injuredBg/txt_injured")
        .setText(client_.texts().format<Text::healChosen>(plan_.count, totalWounded_));
    showCosts();
}

// Writes cost before holding, such as what the heal takes and then what the player has. The colour
// comes from shortfall_ and not from comparing the two numbers, so each name here has to equal the
// one a Shortfall carries.
void SceneHeal::showCosts() {
    const UserProxy& user = client_.stores().user();
    const struct {
        const char* label;
        std::string_view name;
        double cost;
        std::int64_t held;
    } rows[] = {{"txt_liangNum", "food", plan_.food(), user.getFood()},
                {"txt_shiNum", "stone", plan_.stone(), user.getStone()},
                {"txt_kuangNum", "metal", plan_.metal(), user.getMetal()},
                {"txt_youNum", "oil", plan_.oil(), user.getOil()}};
    for (const auto& row : rows) {
        auto& label = root_.widget<TextBox>(fmt::format("img_resourceBg/{}", row.label));
        label.setText(shortNumber(row.cost) + "/" + shortNumber(static_cast<double>(row.held)));
        const bool short_ = std::ranges::any_of(shortfall_, [&](const Shortfall& s) { return s.name == row.name; });
        label.setColor(short_ ? SHORT_COLOR : WHITE);
    }
}

// Does nothing with no troops chosen. If resources are short, the command with gold waits in the
// popup's callback, which reads plan_ when it runs and not when the popup opens.
void SceneHeal::heal() {
    if (plan_.army.empty()) return;
    if (shortfall_.empty()) return client_.request().send(HealTroops{plan_.army});
    addChild(std::make_unique<PopupLackResource>(client_.screens(), client_.texts(), LackPurpose::heal, shortfall_,
                                                 [this] { client_.request().send(HealTroopsWithGold{plan_.army}); }));
}

// Goes out even with a shortfall, which updateResource has already passed into the price on this
// button.
void SceneHeal::healNow() {
    if (plan_.army.empty()) return;
    client_.request().send(HealTroopsImmediately{plan_.army});
}

// Removal stands last, because the lines before it still reach the stores and the audio through
// this screen's client_.
void SceneHeal::healed(const HospitalAnswer& answer) {
    client_.stores().user().apply(answer.totals);
    client_.engine().audio().playEffect("sound/effect_startRescue.mp3");
    removeFromParent();
}

} // namespace vz
