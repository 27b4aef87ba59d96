/*
 * Fills a profile page for another lord from a single server answer. Everything happens in the
 * constructor, which reads the answer and keeps neither it nor the client, and no listener is
 * added, so the page stays as first drawn.
 */
#include "view/head/SceneUserInfo.h"

#include "config/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/head/LordTexts.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <fmt/format.h>

namespace vz {

SceneUserInfo::SceneUserInfo(Client& client, const GetUserInfo::Answer& lord) : SceneBase(client.platform()) {
    setName("userInfo");
    const TextTable& texts = client.texts();
    auto& root = addChild(client.layouts().loadScene("layout/Scene_MasterElse"));
    setUpPageHeader(root, *this, client.engine().audio(), std::string(texts[Text::lordInfo]));
    client.layouts().stretch(root.widget<Node>("img_listBg"));
    root.widget<TextBox>("txt_name").setText(lordName(lord.nick));
    root.widget<TextBox>("txt_level").setText(fmt::format("Lv.{}", lord.lv));
    root.widget<TextBox>("img_zhanli/txt_zhanli").setText(lordTexts::power(texts, lord.power));
    // A head of 0 stands for no portrait, and the layout's own pictures stay, as on the player's
    // own page.
    if (lord.head != 0) {
        root.widget<ImageView>("img_icon").setPicture(portraitPicture(lord.head, PortraitSize::in));
        root.widget<ImageView>("img_masterPic").setPicture(portraitPicture(lord.head, PortraitSize::large));
    }
    // The flag's picture follows the answer, while the nation's text below is the same for every
    // lord.
    root.widget<Button>("btn_nation").setPictures(flagPicture(lord.flag));
    root.widget<TextBox>("txt_nation").setText(std::string(texts[Text::nationUnknown]));
    root.widget<TextBox>("img_shadi/txt_shadi").setText(texts.format<Text::kills>(0));
}

} // namespace vz
