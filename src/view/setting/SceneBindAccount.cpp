/*
 * Links the account to Facebook or removes that link, depending on the state found when the screen
 * opened. A tap on link starts the plugin's login, whose result comes back as an event and leads
 * to bind; a tap on unlink goes straight to unbind. Both send a gateway request, and its answer
 * updates the account store and closes the screen.
 */
#include "view/setting/SceneBindAccount.h"

#include "app/Click.h"
#include "config/Text.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/LinkMessages.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"

namespace vz {

SceneBindAccount::SceneBindAccount(Client& client)
    : SceneBase(client.platform()), client_(client), linked_(client.stores().account().getFacebookId()) {
    setName("bindAccount");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    auto& root = addChild(client.layouts().loadScene("layout/Scene_BindAccount"));
    setUpPageHeader(root, *this, audio, std::string(texts[Text::linkAccount]));
    client.layouts().stretch(root.widget<Node>("img_contentMiddle"));
    root.widget<TextBox>("txt_switchNote").setText(std::string(texts[Text::linkNote]));
    root.widget<TextBox>("btn_bindFacebook/txt_bindFacebook").setText(std::string(texts[Text::linkFacebook]));
    root.widget<TextBox>("btn_relieveFacebook/txt_relieveFacebook").setText(std::string(texts[Text::unlinkFacebook]));
    // Exactly one of the two buttons shows, since both visibilities come from the same optional.
    root.widget<Node>("btn_bindFacebook").setVisible(!linked_);
    root.widget<Node>("btn_relieveFacebook").setVisible(linked_.has_value());
    addClickListener1(
        root.widget<Button>("btn_bindFacebook"), [this] { client_.plugin().loginFacebook(); }, audio);
    addClickListener1(
        root.widget<Button>("btn_relieveFacebook"), [this] { unbind(); }, audio);
    listen<FacebookLogin>(client.events(), [this](const FacebookLogin& login) {
        // A login that brings no id has nothing to link and is dropped, leaving the screen open
        // for another try.
        if (!login.id.empty()) bind(login.id);
    });
}

void SceneBindAccount::bind(const std::string& facebookId) {
    // The gateway ties the Facebook id to a game user, so nothing can be sent before the uid is
    // known.
    const std::optional<std::int64_t> uid = client_.stores().account().getUid();
    if (!uid) return;
    Client& client = client_;
    // The player may leave before the gateway answers. The store is updated through the client
    // either way, and the handle closes the screen only if it still exists.
    client.request().sendToCenter(GatewayBind{facebookId, AccountProxy::PLATFORM_FACEBOOK, *uid},
                                  [&client, self = Handle<SceneBindAccount>(*this)](const PlatformBinding& binding) {
                                      client.stores().account().bind(binding.pid, binding.pf);
                                      if (self) self->close();
                                  });
}

void SceneBindAccount::unbind() {
    // This check must come before linked_ is dereferenced for the request.
    if (!linked_) return;
    Client& client = client_;
    client.request().sendToCenter(GatewayUnbind{*linked_, AccountProxy::PLATFORM_FACEBOOK},
                                  [&client, self = Handle<SceneBindAccount>(*this)](const PlatformBinding& binding) {
                                      client.stores().account().unbind(binding.pid, binding.pf);
                                      if (self) self->close();
                                  });
}

} // namespace vz
