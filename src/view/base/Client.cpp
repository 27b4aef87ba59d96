/*
 * Builds the parts of one run and ties them together with callbacks. Incoming messages pass from
 * request_ to listener_, which works on the stores; the stores and the listener are handed the
 * client itself to call back. Whatever concerns the screens above goes out through hooks_, and a
 * hook that is not set is skipped.
 */
#include "view/base/Client.h"

#include "engine/platform/Files.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "utils/Audio.h"
#include "view/base/MapView.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vz {

namespace {

/// One source of tables for each folder of the search path, so that a downloaded table that does not load gives
/// way to the packaged one.
std::vector<ReadFile> tableSources(const Files& files) {
    std::vector<ReadFile> sources;
    // The sources keep the order of the search path. Each lambda holds its own copy of the folder,
    // as it outlives this loop.
    for (const std::filesystem::path& folder : files.searchPath()) {
        sources.emplace_back([folder](std::string_view path) -> std::optional<std::string> {
            std::ifstream file(folder / path, std::ios::binary);
            // A missing file gives nullopt, which keeps it apart from an empty one.
            if (!file) return std::nullopt;
            return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        });
    }
    return sources;
}

std::string httpAddress(const std::string& host) {
    return host.starts_with("http://") || host.starts_with("https://") ? host : "http://" + host;
}

} // namespace

// Members are built in the order the class declares them, and later ones take earlier ones: rules_
// reads through engine_, layouts_ uses widgets_, listener_ needs stores_. The callbacks given to
// request_ name stores_ and listener_, which do not exist yet at that point, so they may run only
// after construction. Moving a member in the class can break this.
Client::Client(Log& log, std::unique_ptr<Engine> engine, ClientSettings settings, NativeBridge* bridge)
    : log_(log), engine_(std::move(engine)), settings_(std::move(settings)), bridge_(bridge),
      rules_(Rules::load(tableSources(engine_->files()), log)),
      widgets_{engine_->fonts(), engine_->textFocus(),
               [this](const std::string& name) {
                   // Paths name files; a name without a folder is a frame of a loaded sheet.
                   return name.find('/') != std::string::npos ? engine_->textures().picture(name)
                                                              : engine_->spriteFrames().frame(name);
               },
               [this](int id) { return std::string(rules_.texts.get(id)); }},
      layouts_(
          log, engine_->director(),
          [&files = engine_->files()](const std::string& path) { return files.contents(path); }, widgets_),
      events_(log), request_(log, engine_->director().scheduler(), events_, engine_->http(), rules_.texts,
                             httpAddress(settings_.gateway),
                             {.serverTime = [this](std::int64_t time) { stores_.system().setServerTime(time); },
                              .apply = [this](const Incoming& message) { listener_.apply(message); },
                              .toast = [this](std::string_view text) { showToast(text); },
                              .linkLost =
                                  [this] {
                                      // The hook is looked up at the time of the call, because
                                      // setHooks can run only after construction; calling an empty
                                      // std::function would throw.
                                      if (hooks_.linkLost) hooks_.linkLost();
                                  },
                              .connectFailed =
                                  [this] {
                                      if (hooks_.connectFailed) hooks_.connectFailed();
                                  }}),
      plugin_(log, engine_->store(), events_, bridge,
              {settings_.platform, settings_.analyticsKey, settings_.socialAppId},
              [this] { showToast(rules_.texts[Text::socialLoginFailed]); }),
      stores_({events_, engine_->director().scheduler(), rules_, plugin_, *this,
               [] { return static_cast<std::int64_t>(std::time(nullptr)); }}),
      listener_(stores_, events_, *this, log) {
    applyStoredMutes(engine_->audio(), engine_->store());
    // The interval of 0 means every frame. The client does not own the bridge, which therefore has
    // to outlive this subscription.
    if (bridge_) nativeDelivery_ = director().scheduler().every(0, [this](double) { bridge_->deliver(); });
}

// Left to themselves, members would be destroyed in reverse order, taking the stores, events and
// layouts away before the engine.
Client::~Client() {
    // The screens go first, while everything they hold on to is still there.
    engine_.reset();
}

void Client::showToast(std::string_view text) {
    if (hooks_.toast) hooks_.toast(text);
}

void Client::enterWorld() {
    if (hooks_.enterWorld) hooks_.enterWorld();
}

void Client::logInAgain(bool switchingAccount) {
    if (hooks_.logInAgain) hooks_.logInAgain(switchingAccount);
}

void Client::playEffect(std::string_view file) {
    if (hooks_.playEffect) hooks_.playEffect(file);
}

void Client::popToWorld() {
    director().popToRoot();
    // The map is there only while the world scene lives, so it may be null here.
    if (map_) map_->updateWorld();
}

void Client::reconnect() {
    // The link is closed before the alert is asked for, and closes even when no hook is set.
    request_.close();
    if (hooks_.reconnect) hooks_.reconnect();
}

Director& Client::director() {
    return engine_->director();
}

} // namespace vz
