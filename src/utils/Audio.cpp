/*
 * Copies the two stored mute flags into the audio object, each read by its own key.
 */
#include "utils/Audio.h"

#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"

namespace vz {

void applyStoredMutes(Audio& audio, const KeyValueStore& store) {
    audio.setMusicMuted(store.boolean(MUSIC_MUTE_KEY));
    audio.setEffectsMuted(store.boolean(EFFECTS_MUTE_KEY));
}

} // namespace vz
