#include "families/Families.h"

#include <array>
#include <cmath>

// The two pieces of music: a calm theme for the sea and a tense one while the castle burns. Each is a whole number of
// bars, and the reverb's tail is folded back onto the start, so the loop point cannot be heard; neither is faded,
// since the end runs on into the beginning.

namespace vz::art {

namespace {

double pitch(int semitonesFromA4) {
    return 440 * std::pow(2.0, semitonesFromA4 / 12.0);
}

struct Chord {
    std::array<int, 3> tones; // semitones from A4
};

Samples pad(const Chord& chord, double seconds, Synth::Wave wave, double cutoff) {
    Samples s;
    for (int tone : chord.tones)
        for (double detune : {0.998, 1.002})
            Synth::add(s, Synth::tone(seconds, pitch(tone) * detune, pitch(tone) * detune, wave), 0, 0.2);
    Synth::lowpass(s, cutoff);
    Synth::swell(s, seconds * 0.3, seconds * 0.35);
    return s;
}

Samples calm() {
    Synth synth(101);
    constexpr double beat = 60.0 / 88;
    // D, B minor, G, A: three rounds of four bars.
    const std::array<Chord, 4> chords{{{{-7, -3, 0}}, {{-10, -7, -3}}, {{-14, -10, -7}}, {{-12, -8, -5}}}};
    // A pentatonic tune over each round, in beats and semitones; 99 rests.
    const std::array<std::array<int, 16>, 3> tunes{{
        {5, 99, 9, 12, 9, 99, 7, 5, 2, 99, 5, 7, 4, 99, 99, 99},
        {9, 12, 14, 99, 12, 9, 7, 99, 7, 9, 5, 99, 4, 5, 7, 99},
        {12, 99, 14, 12, 9, 99, 7, 9, 5, 99, 2, 4, 5, 99, 99, 99},
    }};
    Samples music;
    int bar = 0;
    for (const auto& tune : tunes)
        for (std::size_t c = 0; c < chords.size(); ++c, ++bar) {
            const double start = bar * 4 * beat;
            const Chord& chord = chords[c];
            Synth::add(music, pad(chord, 4.6 * beat, Synth::Wave::triangle, 900), start, 0.5);
            Synth::add(music, synth.pluck(2 * beat, pitch(chord.tones[0] - 12), 0.997), start, 0.7);
            Synth::add(music, synth.pluck(2 * beat, pitch(chord.tones[0] - 12), 0.997), start + 2 * beat, 0.5);
            constexpr std::array<int, 8> arpeggio{0, 1, 2, 1, 0, 2, 1, 2};
            for (std::size_t k = 0; k < arpeggio.size(); ++k)
                Synth::add(music, synth.pluck(beat, pitch(chord.tones[arpeggio[k]] + 12), 0.995), start + k * beat / 2,
                           0.16);
            for (int k = 0; k < 4; ++k) {
                const int tone = tune[c * 4 + k];
                if (tone != 99)
                    Synth::add(music, Synth::bell(beat * 2.2, pitch(tone + 5), 0.55), start + k * beat, 0.32);
            }
        }
    Synth::reverb(music, 0.85, 0.4);
    Synth::wrap(music, bar * 4 * beat);
    Synth::level(music, -5, -16);
    return music;
}

Samples tense() {
    Synth synth(202);
    constexpr double beat = 60.0 / 104;
    // D minor, B flat, C, A: an ostinato that never rests.
    const std::array<Chord, 4> chords{{{{-7, -4, 0}}, {{-11, -7, -4}}, {{-9, -5, -2}}, {{-12, -8, -5}}}};
    Samples music;
    int bar = 0;
    for (int round = 0; round < 4; ++round)
        for (std::size_t c = 0; c < chords.size(); ++c, ++bar) {
            const double start = bar * 4 * beat;
            const Chord& chord = chords[c];
            for (int k = 0; k < 8; ++k) {
                Samples low =
                    Synth::tone(beat / 2, pitch(chord.tones[0] - 24), pitch(chord.tones[0] - 24), Synth::Wave::saw);
                Synth::lowpass(low, 420);
                Synth::strike(low, 0.005, 2.5);
                Synth::add(music, low, start + k * beat / 2, k % 2 ? 0.35 : 0.5);
            }
            for (double at : {0.0, 1.5, 2.0, 3.5}) {
                Samples drum = Synth::tone(0.35, 140, 60);
                Synth::strike(drum, 0.002, 6);
                Samples skin = synth.noise(0.2);
                Synth::bandpass(skin, 700, 0.8);
                Synth::strike(skin, 0.002, 9);
                Synth::add(drum, skin, 0, 0.35);
                Synth::add(music, drum, start + at * beat, at == 0 ? 0.9 : 0.6);
            }
            Samples strings = pad(chord, 4.3 * beat, Synth::Wave::saw, 1600);
            for (std::size_t i = 0; i < strings.size(); ++i)
                strings[i] *= static_cast<float>(0.75 + 0.25 * std::sin(i * 0.0042));
            Synth::add(music, strings, start, round == 0 ? 0.22 : 0.32);
            if (round > 0)
                for (double at : {0.0, 2.5}) {
                    Samples stab = pad(chord, beat * 0.9, Synth::Wave::saw, 2200);
                    Synth::add(music, stab, start + at * beat, 0.35);
                }
        }
    Synth::reverb(music, 0.6, 0.3);
    Synth::wrap(music, bar * 4 * beat);
    Synth::level(music, -5, -16);
    return music;
}

} // namespace

void bakeMusic(Studio& studio) {
    studio.sound("sound/music_world.mp3", calm());
    studio.sound("sound/music_baseOnFire.ogg", tense());
}

} // namespace vz::art
