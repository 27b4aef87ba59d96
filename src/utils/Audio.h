#pragma once

#include <string_view>

namespace vz {

class Audio;
class KeyValueStore;

/// The player's choice to hear no music, or no effects, as the settings screen stores it. The client reads the
/// flags once, at start, and never writes them.
inline constexpr std::string_view MUSIC_MUTE_KEY = "lib_audio_music_mute";
inline constexpr std::string_view EFFECTS_MUTE_KEY = "lib_audio_effect_mute";

/// Mutes what the stored flags say, before anything plays; an absent flag leaves that kind heard.
void applyStoredMutes(Audio& audio, const KeyValueStore& store);

} // namespace vz
