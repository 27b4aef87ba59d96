#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz {

struct MailContent;
struct MailRecord;

// What a letter shows as its heading and body, whatever shape its sender gave them.

/// A letter's heading: its plain title, or the text values of a title that is a JSON object.
[[nodiscard]] std::string mailHeading(const MailRecord& mail);
/// A letter's body: its plain content, or the text values of a content that is a JSON object, one to a line.
[[nodiscard]] std::string mailBody(const MailContent& content);

} // namespace vz
