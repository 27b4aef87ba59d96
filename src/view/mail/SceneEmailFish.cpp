/*
 * Turns each cage report of one mail folder into three blocks: a banner with date and place, the
 * lord, and the lines that share out the yield. The constructor starts fill(), and addMail() looks
 * through SHARES for the resource that the mail holds, then uses that entry's texts and the three
 * fixed fractions to write the amounts.
 */
#include "view/mail/SceneEmailFish.h"

#include "app/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"
#include "protocol/MailRecords.h"
#include "view/base/Client.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <array>

namespace vz {
namespace {

constexpr int FOLDER = 7;
constexpr int CAGE_REPORT = 700;

/// How a cage's yield was shared, and the texts that say so for one resource.
constexpr double RAIDED = 0.2;
constexpr double KEPT = 0.5;
// The three fractions add up to 1, so the whole yield is accounted for: of 1000, 200 are raided,
// 500 kept and 300 lost.
constexpr double LOST = 0.3;
// The pointer to member lets one search and one set of calls serve all four resources.
struct Shares {
    std::optional<std::int64_t> ResourceAmounts::*amount;
    Text raided;
    Text kept;
    Text lost;
};
// The order decides which resource is shown if a title holds several: food comes before stone,
// then metal, then oil.
constexpr std::array SHARES{
    Shares{&ResourceAmounts::food, Text::fishRaidFood, Text::fishKeptFood, Text::fishLostFood},
    Shares{&ResourceAmounts::stone, Text::fishRaidStone, Text::fishKeptStone, Text::fishLostStone},
    Shares{&ResourceAmounts::metal, Text::fishRaidMetal, Text::fishKeptMetal, Text::fishLostMetal},
    Shares{&ResourceAmounts::oil, Text::fishRaidOil, Text::fishKeptOil, Text::fishLostOil},
};

} // namespace

SceneEmailFish::SceneEmailFish(Client& client) : SceneMailFeed(client, FOLDER, std::nullopt) {
    setName("mailFish");
    fill();
}

void SceneEmailFish::addMail(const MailRecord& mail) {
    if (mail.sub_type != CAGE_REPORT) return;
    const MailTitle& title = mail.title;
    const TextTable& texts = client().texts();
    auto& banner = addBlock("layout/Node_MailGeneralBanner");
    banner.widget<TextBox>("txt_totalArmy").setText(std::string(texts[Text::fishCage]));
    banner.widget<TextBox>("txt_date").setText(SystemProxy::formatDate(mail.time));
    showTile(banner.widget<TextBox>("txt_coordinate"), title.x.value_or(0), title.y.value_or(0));

    auto& lord = addBlock("layout/Node_MailPlayerInfoNote");
    lord.widget<ImageView>("img_avatar").setPicture(portraitPicture(title.head.value_or(1)));
    const std::string name = lordName(title.nick.value_or(""));
    lord.widget<TextBox>("txt_name").setText(name);
    auto& lines = addBlock("layout/Node_MailFishShares");
    auto& kept = lines.widget<TextBox>("txt_kept");
    auto& lost = lines.widget<TextBox>("txt_lost");
    // Both lines start with the text for an empty harvest, which stays if no resource is found
    // below.
    kept.setText(std::string(texts[Text::nothingHarvested]));
    lost.setText(std::string(texts[Text::nothingHarvested]));
    // The first of the four resources that the title holds is the cage's yield.
    const auto yield =
        std::ranges::find_if(SHARES, [&](const Shares& each) { return (title.yield.*each.amount).has_value(); });
    // A resource that is present with an amount of 0 counts as found and goes on; only a title
    // with none of the four stops here, leaving the lord's note unset.
    if (yield == SHARES.end()) return;
    const auto amount = static_cast<double>(*(title.yield.*yield->amount));
    // The raid text takes the name first and the amount second, while the two texts below take an
    // amount alone.
    lord.widget<TextBox>("txt_note")
        .setText(texts.format(static_cast<int>(yield->raided), {name, formatNumber(amount * RAIDED)}));
    kept.setText(texts.format(static_cast<int>(yield->kept), {formatNumber(amount * KEPT)}));
    lost.setText(texts.format(static_cast<int>(yield->lost), {formatNumber(amount * LOST)}));
}

} // namespace vz
