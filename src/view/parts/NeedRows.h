#pragma once

#include "model/UpgradeNeeds.h"

#include <functional>
#include <span>
#include <string_view>

namespace vz {

class Audio;
class Layouts;
class ListView;
class TextTable;

/// Fills a list afresh with a "layout/Node_UpgradeNeed" row for each need: its icon, its words and a mark for met or
/// not. A resource that is short also gets a button, whose tap hands `onJump`
/// the resource's name; without `onJump` it is left out.
void showNeeds(ListView& list, std::span<const UpgradeNeed> needs, Layouts& layouts, const TextTable& texts,
               Audio& audio, const std::function<void(std::string_view resource)>& onJump);

} // namespace vz
