/*
 * Presents the player's account and its link state, and leads to linking, switching or starting
 * over. The constructor fills in what stays fixed while the screen lives, and onEnter refreshes
 * the link state at every entry. That state also steers startNewGame: an unlinked account is sent
 * to the linking screen, while a linked one passes two warnings before forgetDevice releases the
 * device and logs in anew.
 */
#include "view/setting/SceneAccount.h"

#include "app/Click.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/LinkMessages.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/setting/SceneBindAccount.h"
#include "view/setting/SceneSwitchAccount.h"

#include <fmt/format.h>

namespace vz {

namespace {

constexpr Color3 LINKED{80, 200, 80};
/// The pause between the two warnings, so that the second does not read as the first tapped twice.
constexpr double SECOND_WARNING = 0.5;

} // namespace

SceneAccount::SceneAccount(Client& client)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_Account"))) {
    setName("account");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    const UserProxy& user = client.stores().user();
    setUpPageHeader(root_, *this, audio, std::string(texts[Text::account]));
    root_.widget<ImageView>("img_avator").setPicture(portraitPicture(user.getHead(), PortraitSize::in));
    root_.widget<TextBox>("txt_playerName").setText(user.getNick());
    root_.widget<TextBox>("txt_level").setText(fmt::format("Lv.{}", user.getUserLevel()));
    root_.widget<TextBox>("txt_castleLevel").setText(texts.format<Text::castleLevel>(user.getCastleLevel()));
    root_.widget<TextBox>("btn_bind/txt_bind").setText(std::string(texts[Text::linkAccount]));
    root_.widget<TextBox>("btn_switchAccount/txt_switch").setText(std::string(texts[Text::switchAccount]));
    root_.widget<TextBox>("btn_startNewGame/txt_new").setText(std::string(texts[Text::startNewGame]));
    root_.widget<TextBox>("txt_startNewGameWarning").setText(std::string(texts[Text::newGameWarning]));
    client.layouts().stretch(root_.widget<Node>("img_contentMiddle"));
    // The layout's colour must be read here, before onEnter can paint the status green; afterwards
    // the original would be lost.
    statusColor_ = root_.widget<TextBox>("txt_accountStatus").color();

    addClickListener1(
        root_.widget<Button>("btn_bind"),
        [this] { client_.director().push(std::make_unique<SceneBindAccount>(client_)); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_switchAccount"),
        [this] { client_.director().push(std::make_unique<SceneSwitchAccount>(client_)); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_startNewGame"), [this] { startNewGame(); }, audio);
}

// The linking screen is pushed on top of this one, so the link may have changed by the time the
// player returns. Reading it here rather than in the constructor keeps the texts and linked_
// current.
void SceneAccount::onEnter() {
    SceneBase::onEnter();
    const std::optional<std::string>& facebook = client_.stores().account().getFacebookId();
    linked_ = facebook.has_value();
    const TextTable& texts = client_.texts();
    root_.widget<TextBox>("txt_facebookCheck").setText(linked_ ? *facebook : std::string(texts[Text::noAccountLinked]));
    root_.widget<TextBox>("txt_bindAward").setText(linked_ ? std::string() : std::string(texts[Text::linkReward]));
    auto& status = root_.widget<TextBox>("txt_accountStatus");
    status.setText(std::string(texts[linked_ ? Text::linked : Text::notLinked]));
    // Both cases set a colour, so an account unlinked in the meantime loses the green it had.
    status.setColor(linked_ ? LINKED : statusColor_);
}

void SceneAccount::startNewGame() {
    const TextTable& texts = client_.texts();
    const std::string_view title = texts[Text::warning];
    // Without a link the player could not get back to this castle through a social login, so the
    // alert offers linking instead of a new game.
    if (!linked_) {
        Layer::addSelf(client_.director(),
                       AlertNormal::create(client_.screens(), title, texts[Text::linkFirst], [this] {
                           client_.director().push(std::make_unique<SceneBindAccount>(client_));
                       }));
        return;
    }
    // Both alerts ask the same question, and forgetDevice runs only when the second is confirmed
    // as well. Confirming the first merely starts the pause that leads to the second.
    Layer::addSelf(
        client_.director(), AlertNormal::create(client_.screens(), title, texts[Text::newGameQuestion], [this, title] {
            after(SECOND_WARNING, [this, title] {
                Layer::addSelf(client_.director(),
                               AlertNormal::create(client_.screens(), title, client_.texts()[Text::newGameQuestion],
                                                   [this] { forgetDevice(); }));
            });
        }));
}

// Asks the gateway to detach the plugin's own platform identity, not the Facebook id, from the
// account. Nothing changes locally until the gateway has answered.
void SceneAccount::forgetDevice() {
    Plugin& plugin = client_.plugin();
    // The gateway answers after the screens may have gone; the account and the login belong to the run.
    Client& client = client_;
    client.request().sendToCenter(GatewayUnbind{plugin.getPid(), plugin.getPf()},
                                  [&client](const PlatformBinding& binding) {
                                      // The order matters: the stored binding goes first and the
                                      // old connection is closed next, so that the new login
                                      // starts without either.
                                      client.stores().account().unbind(binding.pid, binding.pf);
                                      client.request().close();
                                      client.logInAgain(false);
                                  });
}

} // namespace vz
