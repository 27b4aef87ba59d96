/*
 * Asks for a tile in two text boxes and passes it to a callback. The same cutting function serves
 * twice: while the player types, to correct the text, and on confirmation, to turn it into
 * numbers. A third button leaves for the bookmark scene instead.
 */
#include "view/chart/PopupCoordinate.h"

#include "app/Click.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "protocol/WorldRecords.h"
#include "view/base/Client.h"
#include "view/chart/SceneCollection.h"

#include <algorithm>
#include <cctype>

namespace vz {

std::unique_ptr<PopupCoordinate> PopupCoordinate::create(Client& client, int x, int y, OnConfirm onConfirm) {
    return std::unique_ptr<PopupCoordinate>(new PopupCoordinate(client, x, y, std::move(onConfirm)));
}

// Reads the leading digits and stops at the first other character: "12.7" gives 12, while "-5" and
// an empty text give 0.
int PopupCoordinate::cutCoordinate(std::string_view typed) {
    long long value = 0;
    for (const char c : typed) {
        // The cast is needed because std::isdigit is undefined for a negative char, which bytes
        // beyond ASCII can be.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
        // Limiting the value after each digit, not at the end, keeps a long row of digits from
        // overflowing; once at the maximum, it stays there.
        value = std::min<long long>(value * 10 + (c - '0'), WorldObject::MAX_COORDINATE);
    }
    return static_cast<int>(value);
}

PopupCoordinate::PopupCoordinate(Client& client, int x, int y, OnConfirm onConfirm) {
    LayoutRoot& root = addChild(client.layouts().loadLayer("layout/Layer_Coordinate"));
    root.widget<TextBox>("panel/txt_coordinateTitle").setText(std::string(client.texts()[Text::goToCoordinates]));
    root.widget<TextBox>("panel/btn_confirm/txt_confirm").setText(std::string(client.texts()[Text::go]));
    TextField& boxX = root.widget<TextField>("panel/field_x");
    TextField& boxY = root.widget<TextField>("panel/field_y");
    // The starting tile may lie outside the sea and is brought to the nearest coordinate within
    // it.
    boxX.setText(std::to_string(std::clamp(x, 0, WorldObject::MAX_COORDINATE)));
    boxY.setText(std::to_string(std::clamp(y, 0, WorldObject::MAX_COORDINATE)));
    holdToSea(boxX);
    holdToSea(boxY);
    Audio& audio = client.engine().audio();
    addClickListener1(
        root.widget<Button>("panel/btn_close"), [this] { removeFromParent(); }, audio);
    addClickListener1(
        root.widget<Button>("panel/btn_confirm"),
        [this, &boxX, &boxY, onConfirm = std::move(onConfirm)] {
            // Both boxes belong to this popup's layout, so they are read before the popup is
            // removed.
            const int tileX = cutCoordinate(boxX.text());
            const int tileY = cutCoordinate(boxY.text());
            removeFromParent();
            if (onConfirm) onConfirm(tileX, tileY);
        },
        audio);
    addClickListener1(
        root.widget<Button>("panel/btn_favorite"),
        [this, &client] {
            // The client is captured by reference because this class keeps no member for it.
            client.director().push(std::make_unique<SceneCollection>(client));
            removeFromParent();
        },
        audio);
}

void PopupCoordinate::holdToSea(TextField& box) {
    // A box is typed afresh; left empty, it counts as 0.
    box.onBegin([&box] { box.setText({}); });
    box.onChange([&box] {
        // An empty box is left alone; otherwise it would turn to "0" as soon as the player clears
        // it.
        if (box.text().empty()) return;
        const std::string held = std::to_string(cutCoordinate(box.text()));
        // Writes just when the text differs, for example "05" becoming "5". Cutting a corrected
        // text again gives the same text, so a change raised by this write would end here.
        if (box.text() != held) box.setText(held);
    });
}

} // namespace vz
