/*
 * Turns each gathering report of one mail folder into a banner with date and place, followed by a
 * row for each entry of the title's res. The constructor starts fill(), and addMail() settles each
 * entry's picture and name, through GATHERED for the four named resources and through the goods
 * table for keys that are goods numbers.
 */
#include "view/mail/SceneEmailGather.h"

#include "config/GoodsRow.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"
#include "protocol/MailRecords.h"
#include "view/base/Client.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace vz {
namespace {

constexpr int FOLDER = 5;
constexpr int GATHERING = 500;

/// A resource by the pack whose picture it is drawn with, and its name.
struct Gathered {
    std::string_view key;
    int pack;
    Text name;
};
// The pack number serves the picture lookup alone; the name shown comes from the text beside it.
constexpr std::array GATHERED{Gathered{"food", 2026, Text::food}, Gathered{"stone", 2035, Text::stone},
                              Gathered{"metal", 2044, Text::metal}, Gathered{"oil", 2053, Text::oil}};

} // namespace

SceneEmailGather::SceneEmailGather(Client& client) : SceneMailFeed(client, FOLDER, Text::deleteMail) {
    setName("mailGather");
    fill();
}

void SceneEmailGather::addMail(const MailRecord& mail) {
    // Mails of another sub type add no block at all.
    if (mail.sub_type != GATHERING) return;
    const MailTitle& title = mail.title;
    const TextTable& texts = client().texts();
    auto& banner = addBlock("layout/Node_MailGeneralBanner");
    banner.widget<TextBox>("txt_totalArmy").setText(std::string(texts[Text::gatherReport]));
    banner.widget<TextBox>("txt_date").setText(SystemProxy::formatDate(mail.time));
    showTile(banner.widget<TextBox>("txt_coordinate"), title.x.value_or(0), title.y.value_or(0));
    for (const auto& [key, amount] : title.res) {
        auto& row = addBlock("layout/Node_MailResourceCollected");
        row.widget<TextBox>("txt_num").setText(std::to_string(amount));
        const auto known = std::ranges::find(GATHERED, key, &Gathered::key);
        int gid = known == GATHERED.end() ? 0 : known->pack;
        // A key outside the table is read as a goods number: "2026" gives 2026. If no number can
        // be read, gid keeps the 0 it was given above.
        if (known == GATHERED.end()) std::from_chars(key.data(), key.data() + key.size(), gid);
        const GoodsRow* goods = client().rules().goods.find(gid);
        if (goods) row.widget<ImageView>("img_item").setPicture(fmt::format("goods/{}.png", goods->icon));
        // A named resource keeps its own text even if its pack has no goods row. Other keys take
        // the name of the goods, or stay blank when there is none, with the amount still shown.
        const std::string name = known != GATHERED.end() ? std::string(texts[known->name])
                                 : goods                 ? std::string(texts.get(goods->name))
                                                         : "";
        row.widget<TextBox>("txt_name").setText(name);
    }
}

} // namespace vz
