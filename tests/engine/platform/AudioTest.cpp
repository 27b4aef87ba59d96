/*
 * Plays small generated sounds through SDL and checks what is reported and logged with a dummy
 * device, with bad files and with no device at all. The driver is chosen through an environment
 * variable, which has to be set before the Audio is constructed, as SDL reads it when its audio
 * starts.
 */
#include "engine/platform/Audio.h"

#include "engine/platform/ScratchFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vz {
namespace {

using testing::HasSubstr;

/// A tenth of a second of silence as a 16-bit mono WAV file.
std::string silence() {
    const std::uint32_t samples = 4410;
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        // Writes the lowest byte first, as WAV requires: 44100, or 0xAC44, becomes 44 AC 00 00.
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    };
    bytes += "RIFF";
    // This size counts what follows it: 36 bytes of headers and 4410 samples of 2 bytes, 8856 in
    // all.
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(44100, 4), put(44100 * 2, 4), put(2, 2), put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    bytes += std::string(samples * 2, '\0');
    return bytes;
}

struct AudioTest : testing::Test {
    ScratchFolder folder;
    std::vector<std::string> lines;
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
    // Built from the log and the folder, so it must be declared after both. Sounds are asked for
    // by their path below packaged/res.
    Files files{log, folder / "packaged", folder / "data"};

    AudioTest() {
        folder.put("packaged/res/sound/click.wav", silence());
        folder.put("packaged/res/sound/world.wav", silence());
        folder.put("packaged/res/sound/fire.wav", silence());
        folder.put("packaged/res/sound/broken.wav", "RIFF and nothing after");
    }
};

TEST_F(AudioTest, MusicAndEffectsPlayOnADummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(log, files);
    ASSERT_FALSE(audio.isSilent());
    audio.playMusic("sound/world.wav");
    EXPECT_EQ(audio.music(), "sound/world.wav");
    audio.playMusic("sound/fire.wav");
    EXPECT_EQ(audio.music(), "sound/fire.wav");
    audio.playMusic("sound/world.wav");
    EXPECT_EQ(audio.music(), "sound/world.wav");
    EXPECT_TRUE(audio.playEffect("sound/click.wav"));
    audio.setEffectsMuted(true);
    EXPECT_FALSE(audio.playEffect("sound/click.wav"));
    audio.setMusicMuted(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    // Asking for music while it is muted must not start it.
    audio.playMusic("sound/world.wav");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(lines.empty());
}

TEST_F(AudioTest, AMissingOrDamagedSoundIsOneLineThatNamesIt) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(log, files);
    for (const char* name : {"sound/none.wav", "sound/broken.wav"}) {
        lines.clear();
        EXPECT_FALSE(audio.playEffect(name));
        // The failure is remembered by name: a second try, and then the same file as music, add no
        // further line.
        EXPECT_FALSE(audio.playEffect(name));
        audio.playMusic(name);
        ASSERT_EQ(lines.size(), 1U) << name;
        EXPECT_THAT(lines[0], HasSubstr(name));
    }
    EXPECT_TRUE(audio.playEffect("sound/click.wav"));
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilent) {
    ::setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    Audio audio(log, files);
    EXPECT_TRUE(audio.isSilent());
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], HasSubstr("silent"));
    // Without a device these calls do nothing and report nothing playing, so the game needs no
    // check of its own.
    audio.playMusic("sound/world.wav");
    audio.preloadEffect("sound/click.wav");
    EXPECT_FALSE(audio.playEffect("sound/click.wav"));
    EXPECT_FALSE(audio.isMusicPlaying());
}

} // namespace
} // namespace vz
