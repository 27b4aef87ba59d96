/*
 * Makes the heading and the body of a letter from its single text or, when that is empty, from its
 * joined list of texts, both passed through plainText.
 */
#include "view/mail/MailText.h"

#include "app/Strings.h"
#include "protocol/MailRecords.h"
#include "view/parts/PlayerText.h"

#include <span>

namespace vz {
namespace {

constexpr std::size_t LONGEST_BODY = 3000;

std::string joined(std::span<const std::string> texts, std::string_view between) {
    std::string all;
    for (const std::string& text : texts) {
        // Empty texts at the start bring no separator: "", "a" and "b" joined by a space give "a
        // b".
        if (!all.empty()) all += between;
        all += text;
    }
    return all;
}

} // namespace

std::string mailHeading(const MailRecord& mail, std::size_t longest) {
    const MailTitle& title = mail.title;
    const std::string whole = title.text.empty() ? joined(title.texts, " ") : title.text;
    // One character more than allowed is asked for, to tell a full heading from a cut one. With a
    // limit of 30, a result of 31 is replaced by 29 characters and the ellipsis.
    std::string heading = plainText(whole, longest + 1);
    if (utf8len(heading) <= longest) return heading;
    return longest == 0 ? std::string() : plainText(whole, longest - 1) + "\u2026";
}

std::string mailBody(const MailContent& content) {
    return plainText(content.text.empty() ? joined(content.texts, "\n") : content.text, LONGEST_BODY, true);
}

} // namespace vz
