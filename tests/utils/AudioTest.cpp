/*
 * Plays generated silence through the dummy SDL audio driver to check that mutes read from a store
 * hold before the first sound starts. One Audio serves the three cases, so mutes carry over from
 * case to case unless applyStoredMutes resets them. The second case relies on that: it stores no
 * music key, yet expects music after the first case muted it.
 */
#include "utils/Audio.h"

#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vz {
namespace {

/// Half a second of silence as a 16-bit mono WAV file.
std::string silence() {
    const std::uint32_t samples = 22050;
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        // WAV numbers are little-endian, so the lowest byte goes out first: 44100 in four bytes
        // becomes 44 AC 00 00.
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own 8-byte head: 36 bytes of headers plus 44100 of samples give
    // 44136.
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(44100, 4), put(44100 * 2, 4), put(2, 2), put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    bytes += std::string(samples * 2, '\0');
    return bytes;
}

TEST(StoredMutes, KeepMusicOrEffectsSilentFromTheStart) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ScratchFolder folder;
    folder.put("packaged/res/sound/music_world.wav", silence());
    folder.put("packaged/res/sound/effect_click.wav", silence());
    Log log;
    Files files{log, folder / "packaged", folder / "data"};
    Audio audio{log, files};
    ASSERT_FALSE(audio.isSilent());
    struct Case {
        std::optional<bool> musicMuted, effectsMuted;
        bool musicPlays, effectPlays;
    };
    int run = 0;
    for (const Case each : {Case{true, std::nullopt, false, true}, Case{std::nullopt, true, true, false},
                            Case{false, false, true, true}}) {
        // A new file per case keeps the keys of the case before out of this one.
        KeyValueStore store{log, folder / "data" / fmt::format("store{}.json", ++run)};
        audio.stopMusic();
        if (each.musicMuted) store.setBoolean(MUSIC_MUTE_KEY, *each.musicMuted);
        if (each.effectsMuted) store.setBoolean(EFFECTS_MUTE_KEY, *each.effectsMuted);
        applyStoredMutes(audio, store);
        audio.playMusic("sound/music_world.wav");
        EXPECT_EQ(audio.isMusicPlaying(), each.musicPlays);
        EXPECT_EQ(audio.playEffect("sound/effect_click.wav").has_value(), each.effectPlays);
    }
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
} // namespace vz
