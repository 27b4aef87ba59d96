#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz {

struct MailContent;
struct MailRecord;

// What a mail shows of the text that others wrote: plain characters only, cut to what a screen can hold.

/// The text with its control characters dropped (line breaks too, unless kept) and invalid bytes shown as the
/// replacement mark, cut after `characters`.
[[nodiscard]] std::string plainText(std::string_view text, std::size_t characters, bool keepLines = false);

/// A letter's heading: its plain title, or the text values of a title that is a JSON object.
[[nodiscard]] std::string mailHeading(const MailRecord& mail);
/// A letter's body: its plain content, or the text values of a content that is a JSON object, one to a line.
[[nodiscard]] std::string mailBody(const MailContent& content);

/// A lord's name as a mail shows it.
[[nodiscard]] std::string lordName(std::string_view nick);

} // namespace vz
