/*
 * Makes up a fleet and sends it, with `choice_` as the one record of what is picked. Buttons,
 * sliders and text boxes change `choice_` first, and the widgets are then written again from it.
 * Go sends a command but moves no troops; the server's answer does that through `sailed`, which
 * closes the screen. A monster attack's answer is held in `attacked_` until `onExit` passes it on.
 */
#include "view/march/SceneMarch.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "config/Text.h"
#include "config/WorldUtil.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "model/Capacities.h"
#include "view/base/Client.h"
#include "view/base/MapView.h"
#include "view/parts/PageHeader.h"
#include "view/parts/QuantityPicker.h"

#include <fmt/format.h>

namespace vz {

std::unique_ptr<SceneMarch> SceneMarch::create(Client& client, int type, int x, int y) {
    return std::unique_ptr<SceneMarch>(new SceneMarch(client, type, x, y));
}

SceneMarch::SceneMarch(Client& client, int type, int x, int y)
    : SceneBase(client.platform()), client_(client), type_(type), x_(x), y_(y),
      choice_(client.stores().arms().getCityArmy()),
      root_(addChild(client.layouts().loadScene("layout/Scene_BattleArmy"))) {
    setName("march");
    const world::Tile castle = client.stores().world().getCoordinate();
    // Measured once, at opening; `showSummary` uses it again with the speed of each new choice.
    distance_ = world::getDistance(castle.x, castle.y, x, y, type == world::MARCH_TYPE_ATTACK_CASTLE ? 3 : 1);

    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    (void)setUpPageHeader(root_, *this, audio, std::string(texts[Text::sendFleet]));
    client.layouts().stretch(root_.widget<Node>("list_goBattle"));
    client.layouts().stretch(root_.widget<Node>("img_listBg"));
    root_.widget<TextBox>("btn_go/txt_go").setText(std::string(texts[Text::sendFleet]));
    root_.widget<TextBox>("btn_quickChoose/txt_quickChoose").setText(std::string(texts[Text::quickPick]));
    root_.widget<TextBox>("txt_energy").setText(fmt::format("{}{}", texts[Text::energyCost], ATTACK_ENERGY));
    addClickListener1(
        root_.widget<Button>("btn_go"), [this] { go(); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_quickChoose"), [this] { quickChoose(); }, audio);
    fillList();

    keep(listenTo<GoMarch>(
        client.events(), [this](const GoMarch::Answer&, const GoMarch* sent) { sailed(sent ? &sent->army : nullptr); },
        this));
    keep(listenTo<AttackMonster>(
        client.events(),
        [this](const AttackMonster::Answer& answer, const AttackMonster* sent) {
            // Stored before `sailed`, which closes the screen: `onExit` finds the answer only if
            // it is already here.
            attacked_ = answer;
            sailed(sent ? &sent->army : nullptr);
        },
        this));
}

void SceneMarch::onEnter() {
    // The limit depends on castle level, buffs and the time, so it is worked out at each entry,
    // and before any count is set against it.
    const std::int64_t now = client_.stores().system().getServerTime();
    choice_.setLimit(
        marchTroopLimit(client_.stores().user().getCastleLevel(), client_.stores().buffs(), client_.rules(), now));
    // Only the first entry picks troops by itself. On a later one, after another screen has
    // covered this one, the player's own choice is kept.
    if (!shown_) {
        shown_ = true;
        choice_.quickChoose();
    } else {
        // A limit that fell while the screen was covered holds the rows to it again.
        for (std::size_t row = 0; row < rows_.size(); ++row) choice_.set(row, choice_.count(row));
    }
    for (std::size_t row = 0; row < rows_.size(); ++row) showRow(row);
    showSummary();
}

void SceneMarch::onExit() {
    // The map is the running scene by now, so what the attack brings about shows there.
    if (!isClosed() || !attacked_) return;
    // Taken out as it is read, so that one attack is reported once. With a map, the map gets the
    // whole answer; without one, only the energy is brought up to date.
    const AttackMonster::Answer answer = *std::exchange(attacked_, std::nullopt);
    if (MapView* map = client_.map()) return map->attackedMonster(answer);
    client_.stores().user().updateEnergy(answer.energy, answer.energy_time);
}

// An index means the same troop in `choice_`, in `rows_` and in the list, and the handlers below
// capture that index. Rows must therefore be neither sorted nor dropped later, and a second call
// would add them all again.
void SceneMarch::fillList() {
    auto& list = root_.widget<ListView>("list_goBattle");
    Audio& audio = client_.engine().audio();
    const auto rows = choice_.rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        LayoutRoot& item = list.pushBack(client_.layouts().loadNode("layout/Node_ArmyNum"));
        item.setName(fmt::format("row_{}", rows[row].aid));
        item.widget<ImageView>("img_army").setPicture(fmt::format("army/{}.png", rows[row].aid));
        const TroopRow* troop = client_.rules().troops.find(rows[row].aid);
        item.widget<TextBox>("txt_title").setText(troop ? std::string(client_.texts().get(troop->name)) : "");
        // No bound is checked here: minus on a row at 0 passes -1 on, and `choice_` settles what
        // count results.
        addClickListener1(
            item.widget<Button>("btn_jian"), [this, row] { change(row, choice_.count(row) - 1); }, audio);
        addClickListener1(
            item.widget<Button>("btn_jia"), [this, row] { change(row, choice_.count(row) + 1); }, audio);
        auto& slider = item.widget<Slider>("slider_useMore");
        slider.setRange(0, 100);
        // The slider speaks in percent, `choice_` in troops. `showRow` then puts the slider at the
        // percent of the count really taken.
        slider.onChange([this, row](double percent) {
            choice_.slide(row, percent);
            showRow(row);
            showSummary();
        });
        auto& box = item.widget<TextField>("txt_num");
        box.onReturn([this, row, &box] { change(row, QuantityPicker::parse(box.text())); });
        rows_.push_back({&slider, &box});
    }
}

// The count may be nullopt, which goes on to `choice_` as it is. `showRow` then writes the
// resulting count over whatever was typed.
void SceneMarch::change(std::size_t row, std::optional<std::int64_t> count) {
    choice_.set(row, count);
    showRow(row);
    showSummary();
}

void SceneMarch::showRow(std::size_t row) {
    rows_[row].box->setText(formatNumber(choice_.count(row)));
    rows_[row].slider->setValue(choice_.percent(row));
}

void SceneMarch::showSummary() {
    root_.widget<TextBox>("txt_armyNum")
        .setText(fmt::format("{}/{}", formatNumber(choice_.total()), formatNumber(choice_.limit())));
    // The speed is that of the troops chosen, so the sailing time has to be worked out again
    // whenever a row changes.
    const double speed = client_.stores().arms().getSpeed(choice_.army());
    root_.widget<TextBox>("btn_go/txt_timeDown").setText(formatTime(world::getMarchTime(distance_, speed)));
}

void SceneMarch::quickChoose() {
    choice_.quickChoose();
    for (std::size_t row = 0; row < rows_.size(); ++row) showRow(row);
    showSummary();
}

// The checks come before `resting_` is set, so a refused tap, with no troops or with 4 energy
// where 5 are needed, can be repeated at once. After a send the button rests for a second and then
// works again, even if no answer has come.
void SceneMarch::go() {
    if (resting_) return;
    const ArmyMap army = choice_.army();
    if (army.empty()) return client_.showToast(client_.texts()[Text::noTroopsChosen]);
    if (type_ == world::MARCH_TYPE_ATTACK_MONSTER) {
        if (client_.stores().user().getEnergy() < ATTACK_ENERGY)
            return client_.showToast(client_.texts()[Text::notEnoughEnergy]);
        client_.request().send(AttackMonster{x_, y_, army});
    } else {
        client_.request().send(GoMarch{type_, x_, y_, army});
    }
    sent_ = army;
    client_.engine().audio().playEffect("sound/effect_startMarch.mp3");
    resting_ = true;
    after(RESEND_SECONDS, [this] { resting_ = false; });
}

// `sent` is null when the answer's command is not known, and the last send's troops stand in.
// Since this waits for the answer, a send that gets none leaves the troops at home and the screen
// open.
void SceneMarch::sailed(const ArmyMap* sent) {
    // The troops that sailed are those of the command, whatever the rows show by now.
    client_.stores().arms().go(sent ? *sent : sent_);
    close();
}

} // namespace vz
