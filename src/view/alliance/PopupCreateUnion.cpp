/*
 * Follows the name through its check and then founds the alliance. Ending the entry sends the name
 * to the server, and the answer or a further edit recolours the button through showAvailable. The
 * founding answer brings the player's gold and the new alliance, and enterAlliance takes over from
 * there.
 */
#include "view/alliance/PopupCreateUnion.h"

#include "app/Click.h"
#include "app/Received.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "protocol/AllianceMessages.h"
#include "view/alliance/AllianceMoves.h"
#include "view/base/Client.h"

namespace vz {

namespace {

constexpr Color3 AVAILABLE{0, 255, 0};

} // namespace

PopupCreateUnion::PopupCreateUnion(Client& client)
    : client_(client), root_(addChild(client.layouts().loadLayer("layout/Layer_CreatUnion"))),
      name_(root_.widget<TextField>("field_name")), notice_(root_.widget<TextField>("field_notice")),
      create_(root_.widget<Button>("btn_creat")) {
    setName("createAlliance");
    Audio& audio = client.engine().audio();
    holdTouchesOn(root_.widget<Node>("panel"));
    root_.widget<TextBox>("txt_price").setText(std::to_string(PRICE));
    showAvailable(false);

    name_.onReturn([this] { client_.request().send(CheckAllianceName{name_.text()}); });
    // A name changed after its check is not known to be free any more.
    name_.onChange([this] { showAvailable(false); });
    addClickListener1(
        root_.widget<Button>("btn_cancel"), [this] { removeFromParent(); }, audio);
    addClickListener1(
        create_,
        [this] {
            // Both fields are read at the tap, so the request carries the text as it stands,
            // checked or not.
            client_.request().send(CreateAlliance{name_.text(), notice_.text()});
        },
        audio);

    keep(listenTo<CheckAllianceName>(
        client.events(),
        [this](const CheckAllianceName::Answer& answer, const CheckAllianceName* asked) {
            // A late answer counts only for the text still in the field: if "Oak" was asked about
            // and the field now reads "Oaks", it is dropped and the button keeps its state.
            if (asked != nullptr && asked->name == name_.text()) showAvailable(answer.available);
        },
        this));
    keep(listenTo<CreateAlliance>(
        client.events(),
        [this](const CreateAlliance::Answer& answer) {
            client_.stores().user().updateGold(answer.gold);
            // This unwinds the scenes to the root, so it comes last and nothing of the popup is
            // used after it.
            enterAlliance(client_, answer.alliance.aid);
        },
        this));
}

void PopupCreateUnion::showAvailable(bool available) {
    create_.setGreyed(!available);
    root_.widget<TextBox>("txt_creat").setColor(available ? AVAILABLE : WHITE);
}

} // namespace vz
