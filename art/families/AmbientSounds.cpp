#include "families/Families.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <numbers>

// The sea's own sounds: surf from shaped noise, and gulls from gliding, nasal tones.

namespace vz::art {

namespace {

// A curve of `points` over a sound's length, from a function of the time in [0, 1]; it starts at silence and tapers
// into silence over the last sixth, so that no band stops short.
std::vector<double> envelope(int points, const std::function<double(double)>& at) {
    std::vector<double> curve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const double t = static_cast<double>(i) / (points - 1);
        curve[static_cast<std::size_t>(i)] = at(t) * std::min(1.0, (1 - t) * 6);
    }
    curve.front() = 0;
    return curve;
}

Samples band(Synth& synth, double seconds, double low, double high) {
    Samples s = synth.noise(seconds);
    Synth::highpass(s, low);
    Synth::lowpass(s, high);
    Synth::lowpass(s, high);
    return s;
}

// One wave: a low swell that rises, breaks into a bright crash at `breakAt` (a share of its length), fizzes into
// foam and drains back, the higher bands dying first, so that the sound darkens as the water runs out. The waves
// are longer than the time between them, so that each rises under the tail of the one before.
Samples wave(Synth& synth, double seconds, double brightness, double breakAt) {
    Samples body = band(synth, seconds, 30, 260 * brightness);
    Synth::shape(body, envelope(24, [&](double t) {
                     return t < breakAt ? 0.35 + 0.65 * std::sin(t / breakAt * std::numbers::pi / 2)
                                        : std::exp(-(t - breakAt) * 2.6);
                 }));
    Samples crash = band(synth, seconds, 200, 2400 * brightness);
    Synth::shape(crash, envelope(32, [&](double t) {
                     return t < breakAt ? std::pow(t / breakAt, 3) : std::exp(-(t - breakAt) * 5.5);
                 }));
    Samples foam = band(synth, seconds, 1800, 7000);
    Synth::shape(foam, envelope(32, [&](double t) {
                     const double after = t - breakAt;
                     return after < 0 ? 0 : std::min(1.0, after * 14) * std::exp(-after * 4.5);
                 }));
    Samples drain = synth.noise(seconds);
    Synth::bandpass(drain, 520 * brightness, 0.8);
    Synth::shape(drain, envelope(24, [&](double t) { return std::exp(-std::pow((t - 0.78) / 0.14, 2)); }));
    Synth::add(body, crash, 0, 0.6);
    Synth::add(body, foam, 0, 0.22);
    Synth::add(body, drain, 0, 0.3);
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
        Samples s = wave(synth, 5.4 + 0.5 * i, 0.8 + 0.1 * (i % 3), 0.3 + 0.04 * i);
        Synth::reverb(s, 0.6, 0.2);
        Synth::finish(s, -9, -20);
        studio.sound(fmt::format("sound/effect_wave{:02}.mp3", i), s);
    }
    for (int i = 1; i <= 7; ++i) {
        Samples s = gull(i);
        Synth::reverb(s, 0.5, 0.2);
        Synth::finish(s, -10, -18);
        studio.sound(fmt::format("sound/effect_seagull{:02}.mp3", i), s);
    }
}

} // namespace vz::art
