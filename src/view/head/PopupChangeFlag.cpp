/*
 * Lays out the flags as a scrolling grid, each picture over a hidden frame, and marks the choice
 * by showing its frame. confirm turns the choice into a gold alert, and only the alert's callback
 * sends ChangeFlag and closes the popup, without waiting for an answer.
 */
#include "view/head/PopupChangeFlag.h"

#include "app/Click.h"
#include "config/Text.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "protocol/ProfileMessages.h"
#include "view/alert/AlertGold.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

#include <string>

namespace vz {

namespace {

// Used for both the cost on the popup and the alert, so the two agree; the request itself carries
// only the flag.
constexpr std::int64_t PRICE = 200;
constexpr Size FLAG_SIZE{96, 64};
// 20 more than the flag each way. Both share one centre, so the frame shows as a border of 10 on
// every side.
constexpr Size FRAME_SIZE{116, 84};

} // namespace

// One entry more than there are flags: flags count from 1 and index frames_ directly, and entry 0
// stays null.
PopupChangeFlag::PopupChangeFlag(Client& client) : client_(client), frames_(FLAGS + 1, nullptr) {
    setName("changeFlag");
    auto& root = addChild(client.layouts().loadLayer("layout/Layer_ChangeNation"));
    Audio& audio = client.engine().audio();
    root.widget<TextBox>("panel/txt_cost").setText(std::to_string(PRICE));
    root.widget<TextBox>("panel/btn_confirm/txt_confirm").setText(std::string(client.texts()[Text::changeNation]));
    auto& list = root.widget<ListView>("panel/list_nation");
    // Taps count inside the list as it stands now; a drag scrolls it.
    const Rect clip = list.worldBox();
    const double column = list.contentSize().width / PER_ROW;
    // first runs 1, 4, 7 up to 40, which makes 14 rows. The test against FLAGS in the inner loop
    // would end a last row that is not full.
    for (int first = 1; first <= FLAGS; first += PER_ROW) {
        auto row = std::make_unique<Node>();
        row->setContentSize({list.contentSize().width, ROW_HEIGHT});
        for (int flag = first; flag < first + PER_ROW && flag <= FLAGS; ++flag) {
            // The centre of the flag's column: flag 5 is in the row that starts at 4, so it stands
            // at 1.5 columns.
            const Vec2 middle{column * (flag - first + 0.5), ROW_HEIGHT / 2};
            auto frame = std::make_unique<ImageView>(client.widgets());
            frame->setPicture("ui/img_nationSelected.png");
            frame->setContentSize(FRAME_SIZE);
            frame->setAnchor({0.5, 0.5});
            frame->setPosition(middle);
            frame->setVisible(false);
            // Added before the picture, so that the frame lies behind it.
            frames_[static_cast<std::size_t>(flag)] = &row->addChild(std::move(frame));
            auto picture = std::make_unique<ImageView>(client.widgets());
            picture->setName(fmt::format("flag_{}", flag));
            picture->setPicture(flagPicture(flag));
            picture->setContentSize(FLAG_SIZE);
            picture->setAnchor({0.5, 0.5});
            picture->setPosition(middle);
            addClickListener2(
                row->addChild(std::move(picture)), [this, flag] { choose(flag); }, audio, clip);
        }
        list.pushBack(std::move(row));
    }
    list.arrange();
    addClickListener1(
        root.widget<Button>("panel/btn_confirm"), [this] { confirm(); }, audio);
}

// The flag indexes frames_ unchecked, so callers must pass 1 to FLAGS.
void PopupChangeFlag::choose(int flag) {
    if (chosen_) frames_[static_cast<std::size_t>(*chosen_)]->setVisible(false);
    // The frame is already hidden by the line above, so a second tap only has to forget the
    // choice.
    if (chosen_ == flag) {
        chosen_.reset();
        return;
    }
    chosen_ = flag;
    frames_[static_cast<std::size_t>(flag)]->setVisible(true);
}

void PopupChangeFlag::confirm() {
    if (!chosen_) return;
    // The lord's own flag gets a toast and no alert; the popup and the mark stay for another
    // choice.
    if (*chosen_ == client_.stores().user().getFlag()) return client_.showToast(client_.texts()[Text::sameFlag]);
    Client& client = client_;
    const int flag = *chosen_;
    // The alert's callback may run after this popup has gone. It therefore holds the client and a
    // copy of the flag, not this, and asks the handle before it removes the popup.
    Layer::addSelf(client.director(), AlertGold::create(client.screens(), "", client.texts()[Text::flagPrice], PRICE,
                                                        [&client, flag, self = Handle<PopupChangeFlag>(*this)] {
                                                            client.request().send(ChangeFlag{flag});
                                                            if (self) self->removeFromParent();
                                                        }));
}

} // namespace vz
