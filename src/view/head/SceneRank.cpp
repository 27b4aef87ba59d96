/*
 * Builds a list of four rows, one for each ranking, and turns a tap into a request and its answer
 * into a table. The constructor does all the work: it makes the rows from ENTRIES, gives each the
 * request at the same index, and then subscribes to the four answers. A tap opens nothing by
 * itself; SceneRankDetail is pushed when the answer arrives.
 */
#include "view/head/SceneRank.h"

#include "app/Click.h"
#include "app/Received.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/head/SceneRankDetail.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

#include <array>
#include <functional>

namespace vz {

namespace {

constexpr double ROW_PADDING = 20;

// One row of the menu: the ranking it stands for, its title, and the word for what is ranked, an
// alliance or a lord.
struct Entry {
    SceneRankDetail::Kind kind;
    Text title;
    Text type;
};

// The order here is the order on the screen and has to match that of the requests in the
// constructor, since the two are paired by index alone.
constexpr std::array ENTRIES{Entry{SceneRankDetail::alliancePower, Text::allianceRanking, Text::alliance},
                             Entry{SceneRankDetail::castleLevel, Text::castleRanking, Text::lord},
                             Entry{SceneRankDetail::lordPower, Text::powerRanking, Text::lord},
                             Entry{SceneRankDetail::lordLevel, Text::levelRanking, Text::lord}};

} // namespace

SceneRank::SceneRank(Client& client) : SceneBase(client.platform()) {
    setName("rank");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    auto& root = addChild(client.layouts().loadScene("layout/Scene_General"));
    setUpPageHeader(root, *this, audio, std::string(texts[Text::rankings]));
    client.layouts().stretch(root.widget<Node>("img_listBg"));
    auto& list = root.widget<ListView>("list_general");
    client.layouts().stretch(list);
    list.setBounce(true);
    // A new entry above needs its request here at the same index, or the loop would read past the
    // end of this array. The requests hold the client and no local of the constructor, because
    // taps run them long after it has returned.
    const std::array<std::function<void()>, 4> asks{[&client] { client.request().send(GetAllianceRankByPower{}); },
                                                    [&client] { client.request().send(GetRankByCastleLevel{}); },
                                                    [&client] { client.request().send(GetRankByPower{}); },
                                                    [&client] { client.request().send(GetRankByUserLevel{}); }};
    for (std::size_t index = 0; index < ENTRIES.size(); ++index) {
        auto row = client.layouts().loadNode("layout/Node_RankList");
        // The name carries the kind's number, not the index, so the first row is ranking_1.
        row->setName(fmt::format("ranking_{}", static_cast<int>(ENTRIES[index].kind)));
        row->widget<TextBox>("txt_rankName").setText(std::string(texts[ENTRIES[index].title]));
        row->widget<TextBox>("txt_rankType").setText(std::string(texts[ENTRIES[index].type]));
        // The row is made as high as its button plus the padding: a button 100 high gives a row of
        // 120. The width stays that of the layout.
        const Size face = row->widget<Node>("btn_levelBg").contentSize();
        row->setContentSize({row->contentSize().width, face.height + ROW_PADDING});
        // The list was stretched before the loop, so the box handed over here already has its
        // final size. The listener is added before the row is moved into the list, after which the
        // pointer is empty.
        addClickListener2(row->widget<Node>("btn_levelBg"), asks[index], audio, list.worldBox());
        list.pushBack(std::move(row));
    }
    list.arrange();

    // Heard only while the menu shows: a second answer that comes while a table covers it opens nothing.
    const auto opens = [this, &client](SceneRankDetail::Kind kind) {
        return [this, &client, kind](const Ranking& ranking) {
            // The scene takes its ranking by value and so gets a copy of its own that outlives the
            // answer.
            client.director().push(std::make_unique<SceneRankDetail>(client, ranking, kind));
        };
    };
    keep(listenTo<GetAllianceRankByPower>(client.events(), opens(SceneRankDetail::alliancePower), this));
    keep(listenTo<GetRankByCastleLevel>(client.events(), opens(SceneRankDetail::castleLevel), this));
    keep(listenTo<GetRankByPower>(client.events(), opens(SceneRankDetail::lordPower), this));
    keep(listenTo<GetRankByUserLevel>(client.events(), opens(SceneRankDetail::lordLevel), this));
}

} // namespace vz
