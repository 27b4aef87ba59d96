#pragma once

#include <cstdint>
#include <vector>

namespace vz::art {

using Samples = std::vector<float>;

/// Makes sound from oscillators and shaped noise. The noise is seeded, so a sound is the same on every bake.
class Synth {
public:
    static constexpr int rate = 44100;
    enum class Wave { sine, triangle, square, saw };

    explicit Synth(std::uint64_t seed) : state_(seed * 2654435761u + 0x9e3779b97f4a7c15u) {}

    /// A tone gliding exponentially from one pitch to another.
    [[nodiscard]] static Samples tone(double seconds, double from, double to, Wave wave = Wave::sine);
    /// A bell or a struck bar: a few inharmonic partials that die away, higher ones first.
    [[nodiscard]] static Samples bell(double seconds, double pitch, double brightness = 1);
    /// A plucked string (Karplus-Strong): warm, and dying away by itself; what is left at the end fades out.
    [[nodiscard]] Samples pluck(double seconds, double pitch, double damping = 0.996);
    [[nodiscard]] Samples noise(double seconds);

    static void lowpass(Samples& s, double cutoff);
    static void highpass(Samples& s, double cutoff);
    static void bandpass(Samples& s, double centre, double q);
    /// A quick rise, then an exponential fall that reaches silence at the end.
    static void strike(Samples& s, double attack, double fall = 5);
    /// A slow swell and fade: rises over `attack` seconds, falls over `release` before the end.
    static void swell(Samples& s, double attack, double release);
    /// Multiplies by a curve given at evenly spaced points, joined smoothly.
    static void shape(Samples& s, const std::vector<double>& curve);
    /// A small room: combs and all-passes, mixed in with `wet`; the tail lengthens the sound.
    static void reverb(Samples& s, double room, double wet);
    static void add(Samples& into, const Samples& sound, double at, double gain = 1);
    /// Fades the first and last ten milliseconds, so nothing clicks, and levels the sound as `level` does.
    static void finish(Samples& s, double peakDb = -4.5, double loudestDb = -15);
    /// Scales to the given peak in dBFS, or lower where its loudest 50 ms would be louder than `loudestDb` (RMS),
    /// so that sounds of one family play at one loudness. A loop takes this alone: a fade would dip at its seam.
    static void level(Samples& s, double peakDb, double loudestDb);
    /// For a loop: folds the part past `seconds` back onto the start, so the end runs seamlessly into the beginning.
    static void wrap(Samples& s, double seconds);

private:
    double random();
    std::uint64_t state_;
};

} // namespace vz::art
