/*
 * Fills the profile page of the player's own lord from the user store and keeps it in step with
 * three paid changes. The constructor writes every widget once, hooks the buttons to the popups
 * and the settings, and then listens for the answers about name, portrait and flag. Each answer
 * goes into the store first and onto the page second, because showPortrait() and showNation() read
 * the store and take no arguments. Values without such a listener, such as energy and power, stay
 * as they were when the page was built.
 */
#include "view/head/SceneHead.h"

#include "app/Click.h"
#include "app/Received.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/head/LordTexts.h"
#include "view/head/PopupChangeFlag.h"
#include "view/head/PopupChangeHead.h"
#include "view/head/PopupRename.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"
#include "view/setting/SceneSetting.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {

namespace {

constexpr int FULL_ENERGY = 100;

} // namespace

SceneHead::SceneHead(Client& client)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_MasterSelf"))) {
    setName("head");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    const UserProxy& user = client.stores().user();
    setUpPageHeader(root_, *this, audio, std::string(texts[Text::lordProfile]));
    client.layouts().stretch(root_.widget<Node>("img_listBg"));

    showPortrait();
    root_.widget<TextBox>("txt_name").setText(user.getNick());
    root_.widget<TextBox>("txt_level").setText(fmt::format("Lv.{}", user.getUserLevel()));
    root_.widget<TextBox>("txt_exp").setText(std::string(texts[Text::experience]));
    root_.widget<TextBox>("txt_energy").setText(std::string(texts[Text::energy]));
    // A level without a row counts as needing 0, which expPercent() turns into a full bar; with
    // 500 experience the text then reads 500/0.
    const LevelRow* level = client.rules().levels.find(user.getUserLevel());
    const std::int64_t needed = level ? level->exp : 0;
    root_.widget<TextBox>("img_expBg/txt_expNum").setText(fmt::format("{}/{}", user.getExp(), needed));
    root_.widget<ProgressBar>("loading_exp").setPercent(expPercent(user.getExp(), needed));
    root_.widget<TextBox>("img_energyBg/txt_energyNum").setText(fmt::format("{}/ {}", user.getEnergy(), FULL_ENERGY));
    // The energy can serve as the percentage directly because FULL_ENERGY is 100; another maximum
    // would need a division here. The text above is not clamped: an energy of 120 reads "120/ 100"
    // beside a bar at 100.
    root_.widget<ProgressBar>("loading_energy").setPercent(std::clamp(user.getEnergy(), 0, FULL_ENERGY));
    root_.widget<TextBox>("img_shadi/txt_shadi").setText(texts.format<Text::kills>(0));
    root_.widget<TextBox>("img_zhanli/txt_zhanli").setText(lordTexts::power(texts, user.getPower()));
    showNation();

    // These three lay a popup over the page, which stays in place to hear the answer. The portrait
    // and the flag can each be tapped in two places, so their actions are named and shared.
    const auto rename = [this] { Layer::addSelf(client_.director(), std::make_unique<PopupRename>(client_)); };
    const auto portrait = [this] { Layer::addSelf(client_.director(), std::make_unique<PopupChangeHead>(client_)); };
    const auto flag = [this] { Layer::addSelf(client_.director(), std::make_unique<PopupChangeFlag>(client_)); };
    addClickListener1(root_.widget<Button>("btn_changeName"), rename, audio);
    addClickListener1(root_.widget<Node>("img_icon"), portrait, audio);
    addClickListener1(root_.widget<Button>("btn_changeIcon"), portrait, audio);
    addClickListener1(root_.widget<Button>("btn_nation"), flag, audio);
    addClickListener1(root_.widget<Button>("btn_changeNation"), flag, audio);
    // The settings are a scene of their own and are pushed on the director, unlike the popups
    // above.
    addClickListener1(
        root_.widget<Button>("btn_setting"),
        [this] { client_.director().push(std::make_unique<SceneSetting>(client_)); }, audio);

    // PopupRename closes as soon as it has sent its request, so the answer is handled by the page
    // beneath it. The gold is taken from the answer, not worked out from the price.
    keep(listenTo<ChangeNickByGold>(
        client.events(),
        [this](const ChangeNickByGold::Answer& answer) {
            client_.stores().user().setNick(answer.nick);
            client_.stores().user().updateGold(answer.gold);
            root_.widget<TextBox>("txt_name").setText(lordName(answer.nick));
        },
        this));
    // The head has to be stored before showPortrait() runs, or the old picture would be drawn
    // again.
    keep(listenTo<ChangeHeadByGold>(
        client.events(),
        [this](const ChangeHeadByGold::Answer& answer) {
            client_.stores().user().setHead(answer.head);
            client_.stores().user().updateGold(answer.gold);
            showPortrait();
        },
        this));
    // The same order holds for the flag, which showNation() reads back from the store.
    keep(listenTo<ChangeFlag>(
        client.events(),
        [this](const ChangeFlag::Answer& answer) {
            client_.stores().user().setFlag(answer.flag);
            client_.stores().user().updateGold(answer.gold);
            showNation();
        },
        this));
}

// With 150 of 600 the bar stands at 25; experience beyond the need, such as 700 of 600, is held at
// 100. A need of zero or less returns early, which also avoids the division.
double SceneHead::expPercent(std::int64_t exp, std::int64_t needed) {
    if (needed <= 0) return 100;
    return std::clamp(static_cast<double>(exp) * 100 / static_cast<double>(needed), 0.0, 100.0);
}

void SceneHead::showPortrait() {
    const int head = client_.stores().user().getHead();
    // A lord without a portrait keeps the layout's own pictures.
    if (head == 0) return;
    // One portrait number gives both pictures, the large figure and the small icon, so they are
    // always changed together.
    root_.widget<ImageView>("img_masterPic").setPicture(portraitPicture(head, PortraitSize::large));
    root_.widget<ImageView>("img_icon").setPicture(portraitPicture(head, PortraitSize::in));
}

// The button's picture and the text beside it come from the same stored flag and so cannot
// disagree. Unlike the portrait, a flag of 0 is not skipped but goes through the same lookups.
void SceneHead::showNation() {
    const int flag = client_.stores().user().getFlag();
    root_.widget<Button>("btn_nation").setPictures(flagPicture(flag));
    root_.widget<TextBox>("txt_nation").setText(lordTexts::nation(client_, flag));
}

} // namespace vz
