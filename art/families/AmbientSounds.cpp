#include "families/Families.h"

#include <fmt/format.h>

#include <cmath>

// The sea's own sounds: surf from shaped noise, and gulls from gliding, nasal tones.

namespace vz::art {

namespace {

// One wave: a swell of low noise that breaks into a brighter wash and drains away.
Samples wave(Synth& synth, double seconds, double brightness, double breakAt) {
    Samples body = synth.noise(seconds);
    Synth::lowpass(body, 380 * brightness);
    Synth::lowpass(body, 500 * brightness);
    Synth::shape(body, {0, 0.35, 0.8, 1, 0.7, 0.45, 0.25, 0.1, 0});
    Samples wash = synth.noise(seconds);
    Synth::bandpass(wash, 1800 * brightness, 0.5);
    std::vector<double> curve(12, 0);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const double t = static_cast<double>(i) / (curve.size() - 1);
        curve[i] = t < breakAt ? std::pow(t / breakAt, 3) : std::exp(-(t - breakAt) * 5);
    }
    curve.back() = 0;
    Synth::shape(wash, curve);
    Synth::add(body, wash, 0, 0.35);
    return body;
}

// One call: a pitch that jumps up and falls, with a little flutter, through a nasal band.
Samples call(double seconds, double high, double low) {
    Samples s = Synth::tone(seconds * 0.3, low, high, Synth::Wave::square);
    Synth::add(s, Synth::tone(seconds * 0.7, high, low * 0.9, Synth::Wave::square), seconds * 0.3);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(0.8 + 0.2 * std::sin(i * 0.0045));
    Synth::bandpass(s, high * 1.1, 2.5);
    Synth::lowpass(s, high * 3);
    Synth::swell(s, seconds * 0.08, seconds * 0.4);
    return s;
}

Samples gull(int variant) {
    Samples s;
    const int calls = 1 + variant % 3;
    for (int i = 0; i < calls; ++i) {
        const double length = 0.28 + 0.05 * ((variant + i) % 4);
        const double high = 1500 + 120 * ((variant * 3 + i) % 5);
        Synth::add(s, call(length, high, high * 0.55), i * (length + 0.07), 0.7 - 0.1 * i);
    }
    return s;
}

} // namespace

void bakeAmbientSounds(Studio& studio) {
    Synth synth(31);
    for (int i = 1; i <= 5; ++i) {
        Samples s = wave(synth, 2.6 + 0.5 * i, 0.8 + 0.1 * (i % 3), 0.35 + 0.05 * i);
        Synth::reverb(s, 0.6, 0.2);
        Synth::finish(s, -9);
        studio.sound(fmt::format("sound/effect_wave{:02}.mp3", i), s);
    }
    for (int i = 1; i <= 7; ++i) {
        Samples s = gull(i);
        Synth::reverb(s, 0.8, 0.35);
        Synth::finish(s, -10);
        studio.sound(fmt::format("sound/effect_seagull{:02}.mp3", i), s);
    }
}

} // namespace vz::art
