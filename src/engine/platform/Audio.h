#pragma once

#include "core/Log.h"
#include "engine/platform/Files.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music; // NOLINT(bugprone-reserved-identifier): the name SDL_mixer gives it

namespace vz {

/// One background track at a time and any number of effects, by file name. Without an audio device the game runs
/// silent: every call then does nothing.
class Audio {
public:
    Audio(Log& log, const Files& files);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Replaces the track that plays. Does nothing while music is muted.
    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    [[nodiscard]] bool isMusicPlaying() const;
    /// The name of the track that plays, or empty.
    [[nodiscard]] std::string music() const { return isMusicPlaying() ? musicName_ : std::string(); }

    /// Plays an effect on a channel of its own, and gives that channel; empty while effects are muted or silent.
    std::optional<int> playEffect(std::string_view name, bool loop = false, double volume = 1);
    void stopEffect(int channel);
    /// Loads an effect now, so that its first play does not wait for the disk.
    void preloadEffect(std::string_view name);

    /// Muting stops what plays of that kind.
    void setMusicMuted(bool muted);
    void setEffectsMuted(bool muted);
    [[nodiscard]] bool isMusicMuted() const { return musicMuted_; }
    [[nodiscard]] bool areEffectsMuted() const { return effectsMuted_; }

    /// From 0 to 1.
    void setMusicVolume(double volume);
    void setEffectsVolume(double volume);

    /// Holds all that plays while the game is out of sight, and goes on from there.
    void pause();
    void resume();

    [[nodiscard]] bool isSilent() const { return !open_; }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct FreeMusic {
        void operator()(_Mix_Music* music) const;
    };

    Mix_Chunk* effect(std::string_view name);

    Log& log_;
    const Files& files_;
    bool open_ = false;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
    double effectsVolume_ = 1;
    /// Null where a file was missing or damaged, so that it is reported once and not read again.
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>, std::less<>> effects_;
    std::unique_ptr<_Mix_Music, FreeMusic> music_;
    std::string musicName_;
};

} // namespace vz
