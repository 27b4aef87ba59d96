/*
 * Looks up its widgets once and, at each show, writes the four shortened amounts and sets which
 * panels are visible. It holds plain references, so the layout must outlive it, and a change in
 * the user's data appears only at the next show.
 */
#include "view/parts/ResourceHeader.h"

#include "app/Strings.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/UserProxy.h"

namespace vz {

ResourceHeader::ResourceHeader(const LayoutRoot& root)
    : food_(root.widget<TextBox>("node_resources/txt_liangNum")),
      stone_(root.widget<TextBox>("node_resources/txt_shiNum")),
      metal_(root.widget<TextBox>("node_resources/txt_kuangNum")),
      oil_(root.widget<TextBox>("node_resources/txt_youNum")),
      metalPanel_(root.widget<Node>("node_resources/panel_kuang")),
      oilPanel_(root.widget<Node>("node_resources/panel_you")) {}

void ResourceHeader::show(const UserProxy& user) {
    food_.setText(shortNumber(static_cast<double>(user.getFood())));
    stone_.setText(shortNumber(static_cast<double>(user.getStone())));
    metal_.setText(shortNumber(static_cast<double>(user.getMetal())));
    oil_.setText(shortNumber(static_cast<double>(user.getOil())));
    // Level 10 hides both panels, 15 shows metal alone and 16 shows both.
    metalPanel_.setVisible(user.getCastleLevel() >= METAL_FROM);
    oilPanel_.setVisible(user.getCastleLevel() >= OIL_FROM);
}

} // namespace vz
