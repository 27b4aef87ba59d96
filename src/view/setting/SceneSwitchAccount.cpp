/*
 * Moves this device to the game account that belongs to another Facebook login. The button starts
 * the plugin's login, the login event passes its id to change, and the gateway answers with the
 * account to use. Its details go into the account store before the client logs in again.
 */
#include "view/setting/SceneSwitchAccount.h"

#include "app/Click.h"
#include "config/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/LinkMessages.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"

namespace vz {

SceneSwitchAccount::SceneSwitchAccount(Client& client) : SceneBase(client.platform()), client_(client) {
    setName("switchAccount");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    auto& root = addChild(client.layouts().loadScene("layout/Scene_SwitchAccount"));
    setUpPageHeader(root, *this, audio, std::string(texts[Text::switchAccount]));
    client.layouts().stretch(root.widget<Node>("img_contentMiddle"));
    root.widget<TextBox>("txt_switchNote").setText(std::string(texts[Text::switchNote]));
    root.widget<TextBox>("btn_bindFacebook/txt_bindFacebook").setText(std::string(texts[Text::logInFacebook]));
    // Logging out first lets the player choose another social account.
    addClickListener1(
        root.widget<Button>("btn_bindFacebook"),
        [this] {
            client_.plugin().logoutFacebook();
            client_.plugin().loginFacebook();
        },
        audio);
    listen<FacebookLogin>(client.events(), [this](const FacebookLogin& login) {
        // A login without an id would name no account to change to, so it is ignored and the
        // current account stays.
        if (!login.id.empty()) change(login.id);
    });
}

void SceneSwitchAccount::change(const std::string& facebookId) {
    Client& client = client_;
    // The answer may come after this screen has gone, so the callback captures the client and
    // nothing of the screen.
    client.request().sendToCenter(GatewayChange{facebookId, AccountProxy::PLATFORM_FACEBOOK},
                                  [&client](const AccountInfo& account) {
                                      AccountProxy& proxy = client.stores().account();
                                      proxy.setKey(account.key);
                                      proxy.setServer(account.server);
                                      proxy.setUser(account.user);
                                      proxy.setPlatform(account.platform);
                                      // This has to come last, so that the login finds the key,
                                      // server, user and platform of the new account already
                                      // stored.
                                      client.logInAgain(true);
                                  });
}

} // namespace vz
