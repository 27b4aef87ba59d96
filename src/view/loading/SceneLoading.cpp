/*
 * Preloads the map's sprite sheets behind a progress bar and then signs the player in. Every
 * texture that comes in is counted by arrived, and the last one starts logIn, which goes by the
 * stored account, the desktop form or the gateway. All three ways lead to login, which opens the
 * link and sends ConnectLink; its answer sends LoginUser, and the answer to that fills the stores
 * and enters the world. The listeners for both answers are in place before the preload starts, as
 * it is what leads to the login.
 */
#include "view/loading/SceneLoading.h"

#include "view/loading/VersionLabel.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "protocol/LinkMessages.h"

#include <charconv>

namespace vz {

namespace {

// Used when the address typed in the form has no port, or one that cannot be read.
constexpr std::uint16_t DEFAULT_PORT = 5000;

/// A whole number of the text entire, or nothing.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reading stops at the first character that does not fit, so "7x" ends early and gives
    // nothing. Empty text and a number too large for the type, such as 70000 for a 16-bit port,
    // give an error instead.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& SceneLoading::preloads() {
    // Made on the first call and kept from then on, so the reference returned stays valid. It
    // holds 28 pairs: the 12 named here and the 16 fish.
    static const std::vector<std::pair<std::string, std::string>> list = [] {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const char* name :
             {"ship/shipwaters", "ship/merchant", "ship/scout", "ship/war", "effect/resource/e_ui_main_gold",
              "effect/resource/e_ui_res_bubble", "effect/basefire/tarqenzhaohuo", "effect/basefire/jianzhuranshao",
              "effect/build/r_p_jijia", "effect/levelup/ScreenEffect", "effect/flybird/albatross_walk_top",
              "effect/citizens/rd_01"}) {
            pairs.emplace_back(std::string(name) + ".png", std::string(name) + ".plist");
        }
        for (int fish = 1; fish <= 16; ++fish) {
            const std::string name = "fish/fish" + std::to_string(fish);
            pairs.emplace_back(name + ".png", name + ".plist");
        }
        return pairs;
    }();
    return list;
}

SceneLoading::SceneLoading(Client& client, bool switchingAccount)
    : client_(client), switchingAccount_(switchingAccount),
      layout_(addChild(client.layouts().loadScene("layout/Scene_Loading"))),
      bar_(layout_.widget<ProgressBar>("img_bar")), note_(layout_.widget<TextBox>("txt_note")) {
    setName("loading");
    std::string version = client_.engine().store().text("assets_version");
    // Without a stored version the packaged one is shown, except on the desktop, where the label
    // is then a bare "v".
    if (version.empty() && !isDesktop(client_.platform())) version = packagedVersion(client_.engine().files());
    showVersion(layout_, version, client_.engine().store());
    keep(listenTo<ConnectLink>(
        client_.events(),
        [this](const ConnectLink::Answer& answer) {
            // The player's data is asked for only once the link has been accepted.
            if (answer._connected) client_.request().send(LoginUser{});
        },
        this));
    keep(listenTo<LoginUser>(
        client_.events(),
        [this](const LoginUser::Answer& answer) {
            // The stores take the player's data first, so that it is there when the system store
            // starts and the world opens.
            client_.stores().setData(answer);
            client_.stores().system().start();
            client_.enterWorld();
        },
        this));
    preload();
}

void SceneLoading::preload() {
    // Nothing is loaded yet, so this only draws the empty bar and "0/28".
    arrived();
    loaded_ = 0;
    for (const auto& [texture, sheet] : preloads()) {
        // The picture is not looked at: a load that brought none counts as well, so it does not
        // hold up the login. The sheet is added before the count, so that all sheets have been
        // handed over when the last texture starts the login.
        keep(client_.engine().textures().load(texture, [this, sheet](const std::optional<Picture>&) {
            client_.engine().spriteFrames().addSheet(sheet);
            ++loaded_;
            arrived();
        }));
    }
}

void SceneLoading::arrived() {
    const std::size_t total = preloads().size();
    // With 7 of the 28 loaded the bar stands at 25 and the note reads "7/28".
    bar_.setPercent(100.0 * double(loaded_) / double(total));
    note_.setText(std::to_string(loaded_) + "/" + std::to_string(total));
    if (loaded_ == total) logIn();
}

void SceneLoading::logIn() {
    AccountProxy& account = client_.stores().account();
    if (switchingAccount_) {
        // The link in use is closed before login opens one for the account now in the store. An
        // account without a user id logs in with 0.
        client_.request().close();
        return login(account.getHost(), static_cast<std::uint16_t>(account.getPort()), account.getUid().value_or(0));
    }
    if (isDesktop(client_.platform())) return showForm();
    Plugin& plugin = client_.plugin();
    client_.request().sendToCenter(GatewayLogin{plugin.getPid(), plugin.getPf()}, [this](const AccountInfo& info) {
        AccountProxy& account = client_.stores().account();
        // The account store takes the gateway's answer first, because the host, the port and the
        // user id are read back from it below.
        account.setServer(info.server);
        account.setUser(info.user);
        account.setPlatform(info.platform);
        login(account.getHost(), static_cast<std::uint16_t>(account.getPort()), account.getUid().value_or(0));
    });
}

void SceneLoading::login(const std::string& host, std::uint16_t port, std::int64_t uid) {
    // Stored before the link is tried, so the id is remembered even if the connection fails; the
    // form and the version label read the same key.
    client_.engine().store().setInteger("_uid", uid);
    client_.request().connect(host, port, [this, uid] { client_.request().send(ConnectLink{uid}); });
}

void SceneLoading::showForm() {
    layout_.widget<Node>("node_form").setVisible(true);
    const KeyValueStore& store = client_.engine().store();
    auto& uid = layout_.widget<TextField>("node_form/field_uid");
    if (store.contains("_uid")) uid.setText(std::to_string(store.integer("_uid")));
    auto& host = layout_.widget<TextField>("node_form/field_host");
    // The placeholder shows the host that submitForm falls back on when the field is left empty.
    host.setPlaceholder(client_.settings().devHost);
    if (const std::string stored = store.text("host"); !stored.empty()) host.setText(stored);
    addClickListener1(
        layout_.widget<Button>("node_form/btn_login"), [this] { submitForm(); }, client_.engine().audio());
}

void SceneLoading::submitForm() {
    const auto uid = numberIn<std::int64_t>(layout_.widget<TextField>("node_form/field_uid").text());
    if (!uid) return client_.showToast(client_.texts()[Text::userIdNotANumber]);

    std::string address = layout_.widget<TextField>("node_form/field_host").text();
    if (address.empty())
        address = client_.settings().devHost;
    else
        client_.engine().store().setText("host", address);

    // The pieces are views into the address, which therefore has to stay unchanged until the host
    // is copied out below.
    const std::vector<std::string_view> pieces = split(address, ':');
    if (pieces.empty()) return;
    // "devbox:6000" gives port 6000, while "devbox" and "devbox:x" both give 5000.
    const auto port = pieces.size() > 1 ? numberIn<std::uint16_t>(pieces[1]) : std::optional<std::uint16_t>();
    login(std::string(pieces[0]), port.value_or(DEFAULT_PORT), *uid);
}

} // namespace vz
