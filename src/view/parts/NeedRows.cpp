/*
 * Rebuilds a list of upgrade needs, where a need is either a resource amount or a castle rule with
 * its own sentence.
 */
#include "view/parts/NeedRows.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "config/TextTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/parts/PictureNames.h"

namespace vz {

void showNeeds(ListView& list, std::span<const UpgradeNeed> needs, Layouts& layouts, const TextTable& texts,
               Audio& audio, const std::function<void(std::string_view resource)>& onJump) {
    list.removeAllItems();
    for (const UpgradeNeed& need : needs) {
        auto row = layouts.loadNode("layout/Node_UpgradeNeed");
        // An empty resource name marks a rule, which decides the icon, the text and the missing
        // button below.
        const bool isRule = need.resource.empty();
        // The rules are the castle's doing, drawn with the food icon as the castle's own mark.
        row->widget<ImageView>("img_building").setPicture(resourceIcon(isRule ? "food" : need.resource));
        row->widget<TextBox>("txt_need")
            .setText(isRule ? texts.format(static_cast<int>(need.text), {need.figure})
                            : shortNumber(static_cast<double>(need.amount)));
        row->widget<ImageView>("img_complete")
            .setPicture(need.met ? "ui/building_upNeedYes.png" : "ui/building_upNeedNo.png");
        auto& jump = row->widget<Button>("btn_jumpTo");
        // The button stays only on an unmet resource need, and only if `onJump` can be called.
        if (isRule || need.met || !onJump) {
            jump.removeFromParent();
        } else {
            // The tap comes after this call has returned, so the handler holds copies of `onJump`
            // and the resource.
            addClickListener2(
                jump, [onJump, resource = need.resource] { onJump(resource); }, audio);
        }
        list.pushBack(std::move(row));
    }
}

} // namespace vz
