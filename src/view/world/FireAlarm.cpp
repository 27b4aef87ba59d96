/*
 * Derives the button, the timer and the music from one difference: the fire's end time less the
 * server time. It is worked out anew at construction, on each CityOnFire event and when the timer
 * runs out.
 */
#include "view/world/FireAlarm.h"

#include "app/Click.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/island/PopupOnFire.h"

namespace vz {
namespace {

constexpr const char* FIRE_MUSIC = "sound/music_baseOnFire.ogg";
constexpr const char* WORLD_MUSIC = "sound/music_world.mp3";

} // namespace

FireAlarm::FireAlarm(Client& client, LayoutRoot& root)
    : client_(client), root_(root), button_(root.widget<Button>("node_footer/btn_baseOnFire")) {
    root.listen<CityOnFire>(client.events(), [this](const CityOnFire&) { refresh(); });
    addClickListener1(
        button_, [&client] { Layer::addSelf(client.director(), std::make_unique<PopupOnFire>(client)); },
        client.engine().audio());
    refresh();
}

void FireAlarm::refresh() {
    // An event may arrive while an earlier timer still runs; stopping that one keeps at most one
    // pending.
    if (burnOut_) root_.stop(*burnOut_);
    burnOut_.reset();
    const std::int64_t left = client_.stores().world().getOnFireTime() - client_.stores().system().getServerTime();
    button_.setVisible(left > 0);
    Audio& audio = client_.engine().audio();
    if (left > 0) {
        burnOut_ = root_.after(static_cast<double>(left), [this] { refresh(); });
    } else if (audio.music() == FIRE_MUSIC) {
        audio.playMusic(WORLD_MUSIC);
    }
}

} // namespace vz
