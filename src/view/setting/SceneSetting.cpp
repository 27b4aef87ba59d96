/*
 * Builds the settings screen: a clock that follows the server's time events, the user id and a
 * grid of buttons made from the settings table. The grid is laid out by hand, with plain nodes as
 * rows in the list and the entries placed inside them. A tap passes the entry's scene name to
 * open, which decides what to push.
 */
#include "view/setting/SceneSetting.h"

#include "app/Click.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"
#include "view/setting/SceneAccount.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace vz {

SceneSetting::SceneSetting(Client& client) : SceneBase(client.platform()), client_(client) {
    setName("settings");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    auto& root = addChild(client.layouts().loadScene("layout/Scene_Settings"));
    setUpPageHeader(root, *this, audio, std::string(texts[Text::settings]));
    auto& clock = root.widget<TextBox>("txt_sysTime");
    clock.setText(texts.format<Text::systemTime>(utcTime(client.stores().system().getServerTime())));
    listen<ServerTimeChanged>(client.events(), [this, &clock](const ServerTimeChanged& changed) {
        clock.setText(client_.texts().format<Text::systemTime>(utcTime(changed.time)));
    });
    // A user id that is not known yet is shown as 0.
    root.widget<TextBox>("txt_userid").setText(texts.format<Text::userId>(client.stores().user().getUid().value_or(0)));
    client.layouts().stretch(root.widget<Node>("img_listBg"));
    auto& list = root.widget<ListView>("list_settings");
    client.layouts().stretch(list);

    const auto& entries = client.rules().settings.rows();
    // The width is read after the list has been stretched, so the columns fit its final size.
    const double quarter = list.contentSize().width / PER_ROW;
    std::size_t index = 0;
    Node* row = nullptr;
    for (const auto& [number, entry] : entries) {
        // Entries 0, 4, 8 and so on start a new row, so row is set before the first item is added
        // to it. The last row may stay partly filled.
        if (index % PER_ROW == 0) {
            auto made = std::make_unique<Node>();
            made->setContentSize({list.contentSize().width, ROW_HEIGHT});
            row = &list.pushBack(std::move(made));
        }
        auto item = client.layouts().loadNode("layout/Node_Settings");
        item->setName(fmt::format("setting_{}", number));
        item->setAnchor({0.5, 0.5});
        // Items are anchored at their centre and sit in the middle of their column. In a list 800
        // wide, entry 5 falls in column 1 and lands at x = 200 * 1.5 = 300, y = 90.
        item->setPosition({quarter * (static_cast<double>(index % PER_ROW) + 0.5), ROW_HEIGHT / 2});
        item->widget<Button>("btn_settingBtn").setPictures(entry.icon);
        item->widget<TextBox>("txt_settingTxt").setText(std::string(texts.get(entry.name)));
        addClickListener2(
            item->widget<Button>("btn_settingBtn"), [this, scene = entry.scene] { open(scene); }, audio,
            list.worldBox());
        row->addChild(std::move(item));
        ++index;
    }
    list.arrange();
}

std::string SceneSetting::utcTime(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // A time that the calendar conversion cannot represent gives a lone blank instead of a date.
    if (::gmtime_r(&time, &utc) == nullptr) return " ";
    return fmt::format(" {:%Y-%m-%d %H:%M:%S}", utc);
}

void SceneSetting::open(const std::string& scene) {
    // Any other scene name is ignored, so a table entry without a branch here shows a button that
    // does nothing.
    if (scene == "SceneAccount") client_.director().push(std::make_unique<SceneAccount>(client_));
}

} // namespace vz
