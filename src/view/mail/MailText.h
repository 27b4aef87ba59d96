#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz {

struct MailContent;
struct MailRecord;

// What a letter shows as its heading and body, whatever shape its sender gave them.

/// The most characters of a heading over a whole letter: as many of the widest letters as its banner holds.
inline constexpr std::size_t LONGEST_HEADING = 30;

/// A letter's heading: its plain title, or the text values of a title that is a JSON object; one longer than
/// `longest` characters is cut and ends in an ellipsis.
[[nodiscard]] std::string mailHeading(const MailRecord& mail, std::size_t longest = LONGEST_HEADING);
/// A letter's body: its plain content, or the text values of a content that is a JSON object, one to a line.
[[nodiscard]] std::string mailBody(const MailContent& content);

} // namespace vz
