/*
 * Makes and shapes mono sounds as plain vectors of samples. `tone`, `bell`, `pluck` and `noise`
 * create a sound; filters and envelopes then change it in place, and `add` mixes it into a longer
 * one. `finish` or `level` belongs at the end, because later steps would change the level they
 * set. `pluck` and `noise` draw from one shared random state, so the order of their calls on one
 * Synth decides what each of them sounds like.
 */
#include "kit/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vz::art {

namespace {

constexpr double tau = 2 * std::numbers::pi;

// Turns seconds into whole samples, rounding down: 0.05 s is 2205. Negative times count as 0.
std::size_t count(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * Synth::rate);
}

// The phase counts turns, not radians, and just its fraction matters, so callers may let it grow.
// All shapes stay within -1 to 1; the triangle starts at 1 and reaches -1 at half a turn.
double waveAt(Synth::Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Synth::Wave::sine: return std::sin(tau * p);
    case Synth::Wave::triangle: return 4 * std::abs(p - 0.5) - 1;
    case Synth::Wave::square: return std::tanh(6 * std::sin(tau * p)); // softened edges keep it from buzzing
    case Synth::Wave::saw: return 2 * p - 1;
    }
    return 0;
}

// The RBJ biquad, run once over the samples.
void biquad(Samples& s, double b0, double b1, double b2, double a0, double a1, double a2) {
    // The filter starts from silence and keeps two past inputs and outputs. These stay in double,
    // so rounding to float does not feed back into later samples.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        const double x = v;
        // Dividing by `a0` here lets the callers pass their coefficients unscaled.
        const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        v = static_cast<float>(y);
    }
}

} // namespace

// A xorshift step; the top 53 bits, as many as a double holds exactly, are scaled to -1 up to but
// not including 1.
double Synth::random() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0 * 2 - 1;
}

Samples Synth::tone(double seconds, double from, double to, Wave wave) {
    Samples s(count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(s.size());
        // Adds up the phase step by step, since multiplying a changing pitch by the time would
        // give wrong pitches during a glide. From 220 to 440 the pitch is about 311 halfway, equal
        // in musical steps. Both pitches must be above zero for the ratio to work.
        phase += from * std::pow(to / from, t) / rate;
        s[i] = static_cast<float>(waveAt(wave, phase));
    }
    return s;
}

Samples Synth::bell(double seconds, double pitch, double brightness) {
    constexpr std::array<std::pair<double, double>, 5> partials{
        {{1, 1}, {2.76, 0.5}, {5.4, 0.28}, {8.9, 0.15}, {0.5, 0.3}}};
    Samples s(count(seconds));
    for (auto [ratio, level] : partials) {
        const double f = pitch * ratio;
        // Leaves out partials above about 20045 Hz, which come too near half the sample rate and
        // could fold back as false tones. At a pitch of 4000 the ratios 5.4 and 8.9 drop out.
        if (f > rate / 2.2) continue;
        // Higher ratios fall faster: at brightness 1, ratio 1 gives 5.5 and ratio 8.9 gives 25.25.
        // More brightness lets the upper partials ring longer, and the lower limit keeps the
        // division in range.
        const double fall = 3 + ratio * 2.5 / std::max(0.2, brightness);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            s[i] += static_cast<float>(level * std::sin(tau * f * t) * std::exp(-fall * t / seconds * 2));
        }
    }
    return s;
}

Samples Synth::pluck(double seconds, double pitch, double damping) {
    // The loop length sets the pitch: 441 Hz gives 100 samples. It is a whole number, so high
    // notes are tuned more coarsely.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / pitch));
    std::vector<double> line(period);
    for (double& v : line) v = random();
    // A softened excitation, raised over a few milliseconds: raw noise would start every note with a click.
    for (int pass = 0; pass < 4; ++pass)
        for (std::size_t k = 0; k < period; ++k) line[k] = 0.5 * (line[k] + line[(k + 1) % period]);
    Samples s(count(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t k = i % period;
        const double out = line[k];
        // Each pass averages a sample with its neighbour, which dulls the high parts first, and
        // `damping` below 1 makes the rest die away too.
        line[k] = damping * 0.5 * (out + line[(k + 1) % period]);
        s[i] = static_cast<float>(out);
    }
    // Rise and tail take at most a quarter of the sound each, so they never overlap in a very
    // short note.
    const std::size_t rise = std::min(s.size() / 4, count(0.004));
    for (std::size_t i = 0; i < rise; ++i)
        s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / rise));
    // A low string still rings when the note ends; cutting it off would click.
    const std::size_t tail = std::min(s.size() / 4, count(0.06));
    for (std::size_t i = 0; i < tail; ++i)
        s[s.size() - 1 - i] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / tail));
    return s;
}

Samples Synth::noise(double seconds) {
    Samples s(count(seconds));
    for (float& v : s) v = static_cast<float>(random());
    return s;
}

void Synth::lowpass(Samples& s, double cutoff) {
    // A Q of 0.7071 gives the flattest response without a bump at the cutoff; `highpass` uses the
    // same.
    const double w = tau * cutoff / rate, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
    biquad(s, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Synth::highpass(Samples& s, double cutoff) {
    const double w = tau * cutoff / rate, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
    biquad(s, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Synth::bandpass(Samples& s, double centre, double q) {
    const double w = tau * centre / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    // With these coefficients the centre passes at its own level, and a higher `q` narrows the
    // band around it.
    biquad(s, alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Synth::strike(Samples& s, double attack, double fall) {
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        const double left = 1 - static_cast<double>(i) / n;
        // The fall runs over the whole length, whatever that is: with 5 it reaches about 0.007 at
        // the end. The last factor is 1 until the final twentieth, then leads straight down to
        // silence.
        s[i] *= static_cast<float>(rise * std::exp(-fall * (1 - left)) * std::min(1.0, left * 20));
    }
}

void Synth::swell(Samples& s, double attack, double release) {
    const double total = static_cast<double>(s.size()) / rate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double in = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        const double out = release > 0 ? std::min(1.0, (total - t) / release) : 1.0;
        // Squared sines leave and arrive gently; halfway through the attack the gain is 0.5.
        const double g = std::sin(std::numbers::pi / 2 * in) * std::sin(std::numbers::pi / 2 * out);
        s[i] *= static_cast<float>(g * g);
    }
}

void Synth::shape(Samples& s, const std::vector<double>& curve) {
    if (curve.size() < 2) return;
    const double last = static_cast<double>(curve.size() - 1);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // With the curve 0, 1, 0.5 and 1000 samples, sample 750 lies at 1.5, halfway between the
        // last two points, and is multiplied by 0.75.
        const double at = static_cast<double>(i) / static_cast<double>(s.size()) * last;
        const auto k = static_cast<std::size_t>(at);
        const double f = at - static_cast<double>(k);
        const double smooth = f * f * (3 - 2 * f);
        const double a = curve[k], b = curve[std::min(k + 1, curve.size() - 1)];
        s[i] *= static_cast<float>(a + (b - a) * smooth);
    }
}

void Synth::reverb(Samples& s, double room, double wet) {
    const std::size_t tail = count(room * 1.6);
    Samples out(s.size() + tail, 0.0f);
    constexpr std::array<double, 4> combs{0.0297, 0.0371, 0.0411, 0.0437};
    // Between 0.6 and 0.9, so each echo returns weaker than the last and the room dies away.
    const double feedback = 0.6 + 0.3 * std::clamp(room, 0.0, 1.0);
    for (double seconds : combs) {
        // The four delays differ, so their echoes fall at different times instead of piling up
        // into one ringing pitch.
        const std::size_t d = count(seconds * (0.6 + room));
        std::vector<double> line(d, 0.0);
        double damp = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double x = i < s.size() ? s[i] : 0.0;
            const double y = line[i % d];
            // Smooths what goes back into the line, so the echoes lose their high parts as they
            // repeat.
            damp = y * 0.7 + damp * 0.3;
            line[i % d] = x + damp * feedback;
            out[i] += static_cast<float>(y * 0.25);
        }
    }
    // Two short all-pass stages in a row blur the separate echoes into a denser tail without
    // favouring any pitch.
    for (double seconds : {0.005, 0.0017}) {
        const std::size_t d = count(seconds);
        std::vector<double> line(d, 0.0);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double delayed = line[i % d];
            const double x = out[i] + delayed * 0.5;
            line[i % d] = x;
            out[i] = static_cast<float>(delayed - x * 0.5);
        }
    }
    // The dry sound gives way by half of `wet`: 0.3 keeps 0.85 of it and adds 0.3 of the room.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>((i < s.size() ? s[i] * (1 - wet * 0.5) : 0.0) + out[i] * wet);
    s = std::move(out);
}

void Synth::add(Samples& into, const Samples& sound, double at, double gain) {
    const std::size_t start = count(at);
    // Grows the target with silence when the sound reaches past its end; it never shortens it.
    if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += static_cast<float>(sound[i] * gain);
}

void Synth::finish(Samples& s, double peakDb, double loudestDb) {
    // Fade first, then scale: a struck sound peaks in its first milliseconds, and the fade must not take its level.
    const std::size_t edge = std::min(s.size() / 2, count(0.01));
    for (std::size_t i = 0; i < edge; ++i) {
        const double half = std::sin(std::numbers::pi / 2 * static_cast<double>(i) / static_cast<double>(edge));
        const auto g = static_cast<float>(half * half);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    level(s, peakDb, loudestDb);
}

void Synth::level(Samples& s, double peakDb, double loudestDb) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    // Silence stays as it is; the gain below would divide by zero.
    if (peak == 0) return;
    const std::size_t window = std::min(s.size(), count(0.05));
    double loudest = 0, sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        // Drops the sample that leaves the window, so the sum slides along in one pass instead of
        // being built anew for each position.
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    double gain = std::pow(10.0, peakDb / 20) / peak;
    // The smaller gain wins. With a peak of 0.5 and a loudest RMS of 0.4, the defaults of `finish`
    // allow 1.19 for the peak but 0.44 for the loudness, so 0.44 is used.
    if (loudest > 0) gain = std::min(gain, std::pow(10.0, loudestDb / 20) / std::sqrt(loudest));
    for (float& v : s) v *= static_cast<float>(gain);
}

void Synth::wrap(Samples& s, double seconds) {
    const std::size_t n = count(seconds);
    // The remainder carries a tail longer than the loop round it again. A sound shorter than the
    // loop is filled up with silence by the resize.
    for (std::size_t i = n; i < s.size(); ++i) s[(i - n) % n] += s[i];
    s.resize(n);
}

} // namespace vz::art
