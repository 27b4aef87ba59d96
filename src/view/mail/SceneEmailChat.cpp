/*
 * Builds a letter as a banner with heading and time above the body, which stays empty when the
 * mail carries no content.
 */
#include "view/mail/SceneEmailChat.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/MailRecords.h"
#include "view/mail/MailText.h"

namespace vz {

SceneEmailChat::SceneEmailChat(Client& client, const MailRecord& mail) : SceneMailDetail(client, mail) {
    setName("mailChat");
    addBanner(mailHeading(mail), mail.time);
    addBody(mail.mail ? mailBody(mail.mail->content) : "");
}

} // namespace vz
