/*
 * Builds each sound from short voices and writes it as an mp3 whose name starts with effect_. The
 * simplest helpers make a single voice, such as a burst of noise, a sliding thud or a horn; others
 * lay several voices into one buffer with Synth::add, at offsets in seconds. mix joins finished
 * parts in the same way, and put gives the result its reverb and finish before handing it to the
 * Studio. One Synth object supplies the noise and the plucked strings throughout.
 */
#include "families/Families.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

// The effect sounds: short, soft and distinct, each made of a few struck, plucked or blown voices.

namespace vz::art {

namespace {

using Wave = Synth::Wave;

double note(int semitonesFromA4) {
    return 440 * std::pow(2.0, semitonesFromA4 / 12.0);
}

Samples struck(Samples s, double attack, double fall) {
    Synth::strike(s, attack, fall);
    return s;
}

// A band of noise that dies away: splashes, knocks, clacks and swishes.
Samples burst(Synth& synth, double seconds, double centre, double q, double fall = 6) {
    Samples s = synth.noise(seconds);
    Synth::bandpass(s, centre, q);
    return struck(std::move(s), 0.003, fall);
}

Samples thud(double seconds, double from, double to) {
    return struck(Synth::tone(seconds, from, to, Wave::sine), 0.002, 7);
}

// gap sets when the next bell starts, while each rings for length, so bells can overlap. Four
// notes with a gap of 0.1 and a length of 0.9 start at 0 to 0.3, and the last ends at 1.2.
Samples chime(std::initializer_list<int> notes, double gap, double length = 0.7, double brightness = 1) {
    Samples s;
    double at = 0;
    for (int n : notes) {
        Synth::add(s, Synth::bell(length, note(n), brightness), at, 0.6);
        at += gap;
    }
    return s;
}

// A soft brass voice: a low-passed saw that swells in and out.
Samples horn(double seconds, double pitch, double to = 0) {
    // A to of 0 keeps the pitch steady; a positive one makes it slide. The second saw is 0.3 per
    // cent sharp, so the two beat slowly, about once a second at 330 Hz, and sound fuller. The
    // filters scale with pitch, which keeps the tone colour alike from low notes to high.
    Samples s = Synth::tone(seconds, pitch, to > 0 ? to : pitch, Wave::saw);
    Synth::add(s, Synth::tone(seconds, pitch * 1.003, (to > 0 ? to : pitch) * 1.003, Wave::saw), 0, 0.7);
    Synth::lowpass(s, pitch * 3.5);
    Synth::lowpass(s, pitch * 5);
    // The rise is capped at a quarter of the length, which matters below 0.24 seconds: a note of
    // 0.208 rises in 0.052 rather than 0.06.
    Synth::swell(s, std::min(0.06, seconds / 4), seconds * 0.4);
    return s;
}

Samples fanfare(std::initializer_list<int> notes, double gap, double last) {
    Samples s;
    double at = 0;
    std::size_t i = 0;
    for (int n : notes) {
        // The final note is held for last. The others' horns sound for 1.3 gaps, so that each runs
        // on under the next: with a gap of 0.16 a horn lasts 0.208. The bell doubles the horn an
        // octave up.
        const bool final = ++i == notes.size();
        Synth::add(s, horn(final ? last : gap * 1.3, note(n)), at, 0.5);
        Synth::add(s, Synth::bell(final ? last : gap * 2, note(n + 12), 0.6), at, 0.25);
        at += gap;
    }
    return s;
}

Samples drums(Synth& synth, int hits, double gap, double pitch = 110) {
    Samples s;
    for (int i = 0; i < hits; ++i) {
        Synth::add(s, thud(0.25, pitch * 1.6, pitch), i * gap, 0.8);
        Synth::add(s, burst(synth, 0.12, 900, 0.8, 9), i * gap, 0.25);
    }
    return s;
}

Samples splash(Synth& synth, double seconds) {
    // Four short blips, each rising and each higher than the one before, follow the noise like
    // bubbles. They start at 0.05 to 0.23 and the last ends at 0.29, within the shortest splash
    // used here, 0.3.
    Samples s = burst(synth, seconds, 1100, 0.6, 5);
    for (int i = 0; i < 4; ++i)
        Synth::add(s, struck(Synth::tone(0.06, 400 + 150 * i, 900 + 200 * i), 0.002, 4), 0.05 + 0.06 * i, 0.25);
    return s;
}

Samples shimmer(Synth& synth, double seconds, int from, int steps) {
    Samples s;
    // Steps of 4 semitones climb an octave every three bells. The starts are spread over seconds,
    // so more steps come closer together, and the last bells ring on beyond it.
    for (int i = 0; i < steps; ++i) Synth::add(s, Synth::bell(0.5, note(from + i * 4), 1.4), i * seconds / steps, 0.35);
    Samples air = synth.noise(seconds + 0.3);
    Synth::highpass(air, 6000);
    Synth::swell(air, seconds * 0.4, seconds * 0.5);
    Synth::add(s, air, 0, 0.08);
    return s;
}

Samples coins(Synth& synth, int count, double gap) {
    Samples s;
    for (int i = 0; i < count; ++i) {
        // The remainder cycles the pitch through 2600, 2770 and 2940 Hz, so that neighbouring
        // coins differ.
        Synth::add(s, Synth::bell(0.3, 2600 + 170 * (i % 3), 1.6), i * gap, 0.45);
        Synth::add(s, burst(synth, 0.03, 5000, 1.5, 8), i * gap, 0.2);
    }
    return s;
}

Samples footsteps(Synth& synth, int steps) {
    Samples s;
    for (int i = 0; i < steps; ++i) {
        Synth::add(s, thud(0.12, 120, 70), i * 0.22, 0.7);
        Synth::add(s, burst(synth, 0.08, 400, 0.7, 9), i * 0.22, 0.3);
    }
    return s;
}

Samples pluck(Synth& synth, std::initializer_list<int> notes, double gap) {
    Samples s;
    double at = 0;
    for (int n : notes) {
        Synth::add(s, synth.pluck(0.8, note(n), 0.994), at, 0.6);
        at += gap;
    }
    return s;
}

Samples mix(std::initializer_list<std::pair<Samples, double>> parts) {
    Samples s;
    for (const auto& [part, at] : parts) Synth::add(s, part, at);
    return s;
}

} // namespace

void bakeEffectSounds(Studio& studio) {
    Synth synth(7);
    // The reverb comes before the finish, so that the finish works on the sound with its tail.
    // Small values of room and wet, as for the click, keep a sound dry.
    const auto put = [&](const std::string& name, Samples s, double room = 0.3, double wet = 0.18) {
        Synth::reverb(s, room, wet);
        Synth::finish(s);
        studio.sound("sound/effect_" + name + ".mp3", s);
    };
    put("click", mix({{struck(Synth::bell(0.12, 980, 0.7), 0, 9), 0}, {thud(0.06, 420, 260), 0}}), 0.1, 0.05);
    put("dropFish", splash(synth, 0.5));
    put("moveCage", mix({{thud(0.2, 190, 120), 0}, {burst(synth, 0.15, 700, 1, 7), 0}}));
    put("moveMainLand",
        mix({{thud(1.2, 70, 45), 0}, {burst(synth, 1.2, 250, 0.5, 3), 0}, {burst(synth, 0.8, 900, 0.5, 4), 0.2}}), 0.6,
        0.3);
    put("trainBegin", mix({{drums(synth, 3, 0.14), 0}, {horn(0.5, note(-5)), 0.42}}));
    put("startUpgrade", mix({{Synth::bell(0.3, 1250, 0.5), 0},
                             {Synth::bell(0.3, 1180, 0.5), 0.2},
                             {Synth::bell(0.4, 1250, 0.5), 0.4}}));
    put("upgradeDone", chime({3, 7, 10, 15}, 0.1, 0.9), 0.5, 0.3);
    put("speedUp",
        mix({{struck(Synth::tone(0.45, 300, 1400, Wave::triangle), 0.1, 3), 0}, {shimmer(synth, 0.4, 15, 3), 0.15}}));
    put("get_food", splash(synth, 0.4));
    put("get_stone", coins(synth, 4, 0.07));
    put("get_metal", mix({{burst(synth, 0.12, 650, 2, 9), 0},
                          {thud(0.15, 240, 180), 0},
                          {burst(synth, 0.12, 600, 2, 9), 0.15},
                          {thud(0.15, 220, 160), 0.15}}));
    put("get_oil",
        mix({{burst(synth, 0.1, 1700, 3, 10), 0}, {thud(0.1, 160, 100), 0}, {burst(synth, 0.1, 1500, 3, 10), 0.13}}));
    put("get_gold", shimmer(synth, 0.5, 24, 5), 0.5, 0.3);
    put("collectZhanli", mix({{burst(synth, 0.4, 4200, 2, 5), 0}, {Synth::bell(0.6, 2100, 1.2), 0.02}}));
    put("collectArmy", mix({{drums(synth, 2, 0.12), 0}, {horn(0.45, note(0)), 0.25}}));
    put("collectWater", mix({{struck(Synth::tone(0.12, 380, 900), 0.002, 4), 0},
                             {struck(Synth::tone(0.12, 500, 1200), 0.002, 4), 0.11}}));
    put("collectMasterExp", shimmer(synth, 0.6, 12, 6), 0.5, 0.3);
    // Winning climbs a major chord, G B D G; losing steps downwards, with longer gaps.
    put("battleWin", fanfare({-2, 2, 5, 10}, 0.16, 0.9), 0.5, 0.25);
    put("battleLose", fanfare({2, -1, -4, -9}, 0.26, 1.1), 0.5, 0.25);
    put("reward", mix({{chime({10, 14, 17, 22}, 0.08, 0.8), 0}, {shimmer(synth, 0.5, 22, 4), 0.25}}), 0.5, 0.3);
    put("missionDone", chime({7, 14}, 0.14, 0.9), 0.5, 0.3);
    // The shimmer enters at 0.55, just after the fanfare's fifth and last note starts at 0.52.
    put("masterLevelup", mix({{fanfare({-2, 2, 5, 10, 14}, 0.13, 1.3), 0}, {shimmer(synth, 0.8, 22, 6), 0.55}}), 0.6,
        0.3);
    put("settlement", mix({{coins(synth, 8, 0.06), 0}, {chime({10, 17}, 0.1, 0.6), 0.45}}));
    put("startRescue", chime({3, 10, 15, 19}, 0.16, 1.0, 0.6), 0.7, 0.4);
    // The second horn starts at 0.32, while the first still sounds until 0.35, and lies a fifth
    // above it.
    put("startMarch", mix({{horn(0.35, note(-9)), 0}, {horn(0.7, note(-2)), 0.32}, {drums(synth, 2, 0.3, 90), 0.05}}));
    put("armyStep", footsteps(synth, 4), 0.2, 0.1);
    put("clickBase", mix({{horn(0.4, note(-5)), 0}, {Synth::bell(0.5, note(7), 0.7), 0.05}}));
    put("clickGongBingYing", pluck(synth, {-17, -10}, 0.09), 0.2, 0.1);
    put("clickDaoKeYing", mix({{Synth::bell(0.35, 920, 1.3), 0},
                               {Synth::bell(0.35, 1390, 1.3), 0.01},
                               {burst(synth, 0.2, 3800, 2, 6), 0}}));
    put("clickLieBingYing", mix({{struck(Synth::tone(0.3, 1300, 1700, Wave::triangle), 0.03, 3), 0},
                                 {struck(Synth::tone(0.35, 1700, 1200, Wave::triangle), 0.03, 3), 0.2}}));
    put("clickQiangBingYing", drums(synth, 4, 0.11, 130));
    put("clickBaoKu", coins(synth, 5, 0.05), 0.3, 0.2);
    put("clickYiYuan", chime({5, 12}, 0.12, 0.8, 0.5), 0.6, 0.35);
    put("clickYueLiangJing", shimmer(synth, 0.7, 17, 5), 0.7, 0.4);
    put("clickXueYuan", mix({{burst(synth, 0.12, 2500, 0.8, 5), 0},
                             {burst(synth, 0.12, 3000, 0.8, 5), 0.1},
                             {Synth::bell(0.4, note(12), 0.8), 0.2}}));
    // Two blows, at 0 and 0.28, each of noise and thud together; the second differs slightly in
    // pitch, so that it is not a plain repeat.
    put("clickWoodMine", mix({{burst(synth, 0.1, 900, 2, 10), 0},
                              {thud(0.18, 200, 130), 0},
                              {burst(synth, 0.1, 950, 2, 10), 0.28},
                              {thud(0.18, 190, 120), 0.28}}));
    put("clickStoneMine", mix({{Synth::bell(0.15, 2100, 0.6), 0},
                               {burst(synth, 0.1, 1600, 2, 10), 0},
                               {Synth::bell(0.15, 1950, 0.6), 0.25},
                               {burst(synth, 0.1, 1500, 2, 10), 0.25}}));
    put("clickFishPop", struck(Synth::tone(0.1, 500, 1500), 0.002, 5), 0.2, 0.1);
    put("clickCamp", mix({{burst(synth, 0.25, 500, 0.6, 5), 0}, {drums(synth, 1, 0.1, 100), 0.1}}));
    put("clickCage", mix({{splash(synth, 0.3), 0}, {thud(0.15, 200, 140), 0}}));
}

} // namespace vz::art
