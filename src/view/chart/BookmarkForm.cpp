/*
 * Fills a bookmark layout owned by a dialog and keeps the state that the player edits. The kind
 * lives in a field that taps on the plates change, while the name stays in the text field until
 * point() reads it. The listeners hold the form's address, so the form must stay where it was
 * built.
 */
#include "view/chart/BookmarkForm.h"

#include "app/Click.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "view/base/Client.h"

#include <fmt/format.h>

namespace vz {

BookmarkForm::BookmarkForm(Client& client, LayoutRoot& root, int x, int y, int type, const std::string& name)
    : client_(client), x_(x), y_(y), name_(root.widget<TextField>("panel/field_name")),
      highlight_(root.widget<Node>("panel/img_markFlashBg")) {
    const TextTable& texts = client.texts();
    root.widget<TextBox>("panel/txt_title").setText(std::string(texts[Text::bookmark]));
    root.widget<TextBox>("panel/txt_edit").setText(std::string(texts[Text::bookmarkName]));
    root.widget<TextBox>("panel/txt_type").setText(std::string(texts[Text::bookmarkKind]));
    root.widget<TextBox>("panel/txt_coordinate").setText(fmt::format("X:{} Y:{}", x, y));
    root.widget<TextBox>("panel/btn_confirm/txt_confirm").setText(std::string(texts[Text::confirm]));
    struct Kind {
        const char* plate;
        const char* label;
        Text text;
    };
    // The order carries the numbering: index 0 is kind 1, the favourite, and index 2 is kind 3,
    // the enemy.
    constexpr std::array<Kind, 3> kinds{Kind{"panel/img_likeBg", "txt_typeLike", Text::favouriteKind},
                                        Kind{"panel/img_friendBg", "txt_typeFriend", Text::friendKind},
                                        Kind{"panel/img_enemyBg", "txt_typeEnemy", Text::enemyKind}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Node& plate = root.widget<Node>(kinds[i].plate);
        root.widget<TextBox>(std::string(kinds[i].plate) + "/" + kinds[i].label)
            .setText(std::string(texts[kinds[i].text]));
        kinds_[i] = &plate;
        addClickListener1(
            plate, [this, kind = static_cast<int>(i) + 1] { choose(kind); }, client.engine().audio());
    }
    name_.setText(name);
    // Must follow the loop, since choose() reads the plate pointers stored there.
    choose(type);
}

// Reads the name at the time of the call, so a dialog gets what is typed at that moment. The owner
// is 0 while no user id is known.
SavedPoint BookmarkForm::point() const {
    return SavedPoint{x_, y_, type_, name_.text(), client_.stores().user().getUid().value_or(0)};
}

// A kind outside 1 to 3 becomes the favourite: 7 turns into 1 and selects plate 0. This keeps the
// array index in range.
void BookmarkForm::choose(int type) {
    type_ = type >= FAVOURITE && type <= ENEMY ? type : FAVOURITE;
    const Node& plate = *kinds_[static_cast<std::size_t>(type_ - 1)];
    // Plates and highlight all sit under the same panel, so a position can be copied from one to
    // the other.
    highlight_.setPosition(plate.position());
}

} // namespace vz
