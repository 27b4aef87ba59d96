/*
 * Formats the power and nation lines of a lord's profile from the text table; a flag with no row
 * in the rules gets the unknown-nation text.
 */
#include "view/head/LordTexts.h"

#include "config/Text.h"
#include "view/base/Client.h"

#include <fmt/format.h>

namespace vz::lordTexts {

std::string power(const TextTable& texts, std::int64_t power) {
    return fmt::format("{}: {}", texts[Text::power], power);
}

std::string nation(Client& client, int flag) {
    const NationRow* row = client.rules().nations.find(flag);
    if (!row) return std::string(client.texts()[Text::nationUnknown]);
    return client.texts().format<Text::nation>(client.texts().get(row->name));
}

} // namespace vz::lordTexts
