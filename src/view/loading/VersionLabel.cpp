/*
 * Reads the packaged version and writes the version label that both loading screens share.
 */
#include "view/loading/VersionLabel.h"

#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/AssetManifest.h"

namespace vz {

std::string packagedVersion(const Files& files) {
    const auto text = files.contents(std::string(assets::VERSION_FILE));
    auto version = text ? assets::parseVersion(*text) : std::nullopt;
    return version.value_or("");
}

void showVersion(LayoutRoot& layout, std::string_view version, const KeyValueStore& store) {
    // The cast gives null both for a missing widget and for one that is no text box, and the
    // layout is then left alone.
    auto* label = dynamic_cast<TextBox*>(layout.find("txt_userId"));
    if (!label) return;
    std::string text = "v" + std::string(version);
    // Version 1.2 with user 42 reads "v1.2 42"; an id of 0 or less is left out.
    if (const std::int64_t uid = store.integer("_uid"); uid > 0) text += " " + std::to_string(uid);
    label->setText(std::move(text));
}

} // namespace vz
