#pragma once

#include "config/Text.h"

#include <array>
#include <optional>
#include <string>

namespace vz {

class AllianceProxy;
class TextTable;
struct MailRecord;

/// One folder of the mailbox, as its row names it.
struct MailFolder {
    int type;
    Text name;
};

inline constexpr std::array MAIL_FOLDERS{
    MailFolder{1, Text::personalMail}, MailFolder{2, Text::allianceMail}, MailFolder{3, Text::reportMail},
    MailFolder{4, Text::systemMail},   MailFolder{5, Text::gatherMail},   MailFolder{6, Text::monsterMail},
    MailFolder{7, Text::fishMail},
};

/// The folder's name; nothing for a type that is no folder.
[[nodiscard]] std::optional<Text> folderName(int type);

/// What a mail list row is headed with for the kind of mail; nothing for kinds without a heading.
[[nodiscard]] std::optional<Text> mailRowTitle(int subType);

/// The line under a report's heading: what a scout saw, who scouted, what a battle cost. Empty for other kinds,
/// and for a title that lacks what the line needs.
[[nodiscard]] std::string mailPreview(const MailRecord& mail, const TextTable& texts, const AllianceProxy& alliances);

} // namespace vz
