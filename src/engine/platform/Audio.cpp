/*
 * Plays music and effects through SDL_mixer. `open_` is set only after the whole setup has worked,
 * and the methods that reach the mixer test it first. Effects are loaded once and kept until
 * destruction, while music holds a single track that is replaced or dropped. Muting stops the
 * sound of its kind and makes later play calls return early.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

int mixerVolume(double volume) {
    // A volume of 0.5 gives 64 of the mixer's 128 steps.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

} // namespace

void Audio::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void Audio::FreeMusic::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

Audio::Audio(Log& log, const Files& files) : log_(log), files_(files) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.warn("no audio device ({}): the game runs silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.warn("no audio device ({}): the game runs silent", Mix_GetError());
        // Undoes the earlier steps here, because the destructor does nothing while `open_` is
        // false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Limits the effects that sound at once to 16.
    Mix_AllocateChannels(16);
    open_ = true;
}

Audio::~Audio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music must be freed while the mixer is still open, so they go before
    // `Mix_CloseAudio` rather than with the members.
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic(std::string_view name, bool loop) {
    // A track asked for while muted is not remembered, so unmuting does not start it.
    if (!open_ || musicMuted_) return;
    const auto path = files_.fullPath(name);
    if (!path) return;
    std::unique_ptr<_Mix_Music, FreeMusic> music(Mix_LoadMUS(path->c_str()));
    if (!music) {
        log_.reportMissing(std::string(name), Mix_GetError());
        return;
    }
    // Freeing a track that plays halts it first, so the old one goes only once the new one is ready.
    Mix_HaltMusic();
    music_ = std::move(music);
    musicName_ = name;
    // The counts differ between the two calls: 1 plays music once, while an effect's 0 means no
    // repeats. -1 loops forever in both.
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) log_.warn("{}: cannot be played: {}", name, Mix_GetError());
}

void Audio::stopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    music_.reset();
}

bool Audio::isMusicPlaying() const {
    // Paused music still counts as playing.
    return open_ && Mix_PlayingMusic() != 0;
}

Mix_Chunk* Audio::effect(std::string_view name) {
    if (const auto known = effects_.find(name); known != effects_.end()) return known->second.get();
    Mix_Chunk* chunk = nullptr;
    if (const auto path = files_.fullPath(name)) {
        chunk = Mix_LoadWAV(path->c_str());
        if (!chunk) log_.reportMissing(std::string(name), Mix_GetError());
    }
    // The cache owns the chunk, so callers must not free the pointer.
    effects_.emplace(std::string(name), chunk);
    return chunk;
}

std::optional<int> Audio::playEffect(std::string_view name, bool loop, double volume) {
    if (!open_ || effectsMuted_) return std::nullopt;
    Mix_Chunk* chunk = effect(name);
    if (!chunk) return std::nullopt;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Every channel busy: the effect is dropped, as a crowded mixer would drown it anyway.
    if (channel < 0) return std::nullopt;
    // A channel keeps its last volume, so it is set at each play. A volume of 0.5 with effects at
    // 0.5 gives 32. Later changes to `effectsVolume_` do not reach effects already playing.
    Mix_Volume(channel, mixerVolume(volume * effectsVolume_));
    return channel;
}

void Audio::stopEffect(int channel) {
    // The number names a channel, not a play: once an effect has ended, another may hold the same
    // channel.
    if (open_) Mix_HaltChannel(channel);
}

void Audio::preloadEffect(std::string_view name) {
    if (open_) effect(name);
}

void Audio::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (muted) stopMusic();
}

void Audio::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    if (muted && open_) Mix_HaltChannel(-1);
}

void Audio::setMusicVolume(double volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::pause() {
    if (!open_) return;
    Mix_PauseMusic();
    Mix_Pause(-1);
}

void Audio::resume() {
    if (!open_) return;
    Mix_ResumeMusic();
    Mix_Resume(-1);
}

void Audio::setEffectsVolume(double volume) {
    effectsVolume_ = std::clamp(volume, 0.0, 1.0);
}

} // namespace vz
