// A small synthesiser for the machine's sound cues: oscillators with
// envelopes and pitch glides, noise, a few filters, mixing, and a writer
// for 16-bit mono PCM wave files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 22050;

enum class Wave { sine, square, triangle, saw, pulse25 };

// Attack, then an exponential fall towards `sustain` with time constant
// `decay`; the last `release` seconds fade to silence.
struct Env {
    double attack = 0.003;
    double decay = 1e9;
    double sustain = 1.0;
    double release = 0.01;
};

class Sound {
public:
    explicit Sound(double seconds);

    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    const std::vector<float>& samples() const { return samples_; }

    // A tone from `at` lasting `dur`, its pitch gliding from `f0` to `f1`
    // (exponentially), with optional vibrato (depth in semitones).
    void tone(double at, double dur, double f0, double f1, Wave w, double amp, Env env = {},
              double vibrato_hz = 0, double vibrato_depth = 0);
    void tone(double at, double dur, double f, Wave w, double amp, Env env = {}) {
        tone(at, dur, f, f, w, amp, env);
    }
    // A struck metal bar or bell: inharmonic partials, each decaying.
    void bell(double at, double dur, double f, double amp, double decay);
    // A pleasant chip-organ note: square and sine, softened.
    void note(double at, double dur, double f, double amp, double decay = 0.25);
    // White noise through a one-pole low-pass (`cutoff` Hz) and high-pass (`low` Hz).
    void noise(double at, double dur, double amp, Env env, double cutoff, double low = 0);

    // Filters over the whole sound.
    void lowpass(double cutoff);
    void highpass(double cutoff);
    // Multiplies by 1 - depth/2 + depth/2 * sin (amplitude tremolo).
    void tremolo(double hz, double depth);
    // Scales so the loudest sample is `peak` of full scale; short fades at both ends.
    void normalise(double peak = 0.89);

private:
    std::vector<float> samples_;
    friend void mix(Sound&, const Sound&, double, double);
};

// Adds `src` into `dst` from `at` seconds, scaled by `gain`.
void mix(Sound& dst, const Sound& src, double at, double gain = 1.0);

// Frequency of a note `semitones` above (or below) A4 = 440 Hz.
double pitch(double semitones);

// Writes 16-bit mono PCM. Returns false when the file cannot be written.
bool write_wav(const std::string& path, const Sound& s);

}  // namespace synth
