/*
 * Builds the sheet on the alert layout and asks the server for the owner's name, all in the
 * constructor. The content line stays empty until the answer's handler fills it in. Confirm sends
 * the scouts and takes the sheet down; cancel just takes it down.
 */
#include "view/march/PopupScout.h"

#include "app/Click.h"
#include "app/Received.h"
#include "config/Text.h"
#include "config/WorldUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/MarchMessages.h"
#include "view/base/Client.h"

namespace vz {

std::unique_ptr<PopupScout> PopupScout::create(Client& client, const WorldObject& target) {
    return std::unique_ptr<PopupScout>(new PopupScout(client, target));
}

// Only a castle has a type of its own; whatever else is given, a resource isle included, is
// scouted as a camp. The answer's handler makes the same split for its wording, so the two must
// change together.
int PopupScout::scoutTypeOf(const WorldObject& target) {
    return target.oid == world::OBJECT_CASTLE ? world::MARCH_TYPE_SCOUT_CASTLE : world::MARCH_TYPE_SCOUT_CAMP;
}

PopupScout::PopupScout(Client& client, const WorldObject& target) : client_(client), target_(target) {
    setName("scout");
    LayoutRoot& root = addChild(client.layouts().loadLayer("layout/Layer_Alert"));
    const TextTable& texts = client.texts();
    root.widget<TextBox>("panel/txt_title").setText(std::string(texts[Text::recon]));
    root.widget<TextBox>("panel/btn_confirm/txt_confirm").setText(std::string(texts[Text::confirm]));
    root.widget<TextBox>("panel/btn_cancel/txt_cancel").setText(std::string(texts[Text::cancel]));
    auto& content = root.widget<TextBox>("panel/txt_content");
    content.setText("");
    Audio& audio = client.engine().audio();
    addClickListener1(
        root.widget<Button>("panel/btn_confirm"),
        [this] {
            // The command reads `target_`, so it is built before the sheet is removed; removal
            // stays last.
            client_.request().send(ScoutTarget{target_.x, target_.y, scoutTypeOf(target_)});
            removeFromParent();
        },
        audio);
    addClickListener1(
        root.widget<Button>("panel/btn_cancel"), [this] { removeFromParent(); }, audio);
    keep(listenTo<GetScoutInfo>(
        client.events(),
        [this, &content](const GetScoutInfo::Answer& answer) {
            const TextTable& texts = client_.texts();
            const Text kind = target_.oid == world::OBJECT_CASTLE ? Text::castleTarget : Text::campKind;
            content.setText(texts.format<Text::scoutedTarget>(answer.nick, texts[kind]));
        },
        this));
    // Asked only once the listener stands, so that no answer can come before it.
    client.request().send(GetScoutInfo{target.uid});
}

} // namespace vz
