// The synthesiser's building blocks.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace synth {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Reproducible noise: the same sounds on every build and platform.
class Noise {
public:
    // A 64-bit linear congruential step. The top 24 bits divided by 2^23 give [0, 2), shifted to
    // [-1, 1). The one shared generator keeps advancing, so a sound's noise depends on all noise
    // drawn before it; only the same order of recipes repeats the output.
    float next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(static_cast<double>(state_ >> 40) / 8388608.0 - 1.0);
    }

private:
    std::uint64_t state_ = 0x5C0A71ULL;
};
Noise g_noise;

// Ramps linearly over `attack`, then falls exponentially towards `sustain`. Inside the last
// `release` seconds of `dur` the level is scaled by the time left, so 5 ms left of a 10 ms release
// halves it.
double envelope(const Env& e, double t, double dur) {
    double v;
    if (t < e.attack) v = t / e.attack;
    else v = e.sustain + (1 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
    const double left = dur - t;
    if (left < e.release) v *= std::max(0.0, left / e.release);
    return v;
}

double oscillator(Wave w, double phase) {  // phase in cycles, [0, 1)
    switch (w) {
    case Wave::sine: return std::sin(kTau * phase);
    case Wave::square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::pulse25: return phase < 0.25 ? 1.0 : -1.0;
    // Rises from -1 at phase 0 to 1 at 0.5, then falls back.
    case Wave::triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::saw: return 2 * phase - 1;
    }
    return 0;
}

// Rounds to the nearest sample and treats negative times as 0: 0.002 s is 44.1 samples, so 44.
size_t index_of(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }

}  // namespace

Sound::Sound(double seconds) : samples_(index_of(seconds), 0.0f) {}

void Sound::tone(double at, double dur, double f0, double f1, Wave w, double amp, Env env,
                 double vibrato_hz, double vibrato_depth) {
    const size_t start = index_of(at), n = index_of(dur);
    double phase = 0;
    // Samples that would fall past the end of the sound are dropped, and the tone is added onto
    // what is already there.
    for (size_t i = 0; i < n && start + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Pitch glides exponentially, so halfway through a glide from 70 to 140 Hz it is about 99
        // Hz.
        double f = f0 * std::pow(f1 / f0, t / dur);
        if (vibrato_depth > 0) f *= std::pow(2.0, vibrato_depth / 12 * std::sin(kTau * vibrato_hz * t));
        samples_[start + i] += static_cast<float>(amp * envelope(env, t, dur) * oscillator(w, phase));
        // Accumulating phase, rather than computing it from f * t, keeps the wave continuous while
        // the pitch changes. Wrapping keeps it in [0, 1) for the oscillator.
        phase += f / kRate;
        phase -= std::floor(phase);
    }
}

void Sound::bell(double at, double dur, double f, double amp, double decay) {
    // Partials of a struck bar, louder ones lower.
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    const double levels[] = {1.0, 0.5, 0.35, 0.2, 0.12};
    // Higher partials die faster: partial k decays with decay / (1 + 0.6k), so the fifth lasts
    // 1/3.4 as long as the fundamental.
    for (int k = 0; k < 5; ++k)
        tone(at, dur, f * ratios[k], Wave::sine, amp * levels[k],
             Env{0.001, decay / (1 + k * 0.6), 0, 0.005});
}

void Sound::note(double at, double dur, double f, double amp, double decay) {
    // Release is a third of the note, capped at 30 ms, so a 70 ms note gets about 23 ms.
    const Env e{0.004, decay, 0.25, std::min(0.03, dur / 3)};
    tone(at, dur, f, Wave::square, amp * 0.45, e);
    tone(at, dur, f, Wave::sine, amp * 0.55, e);
    tone(at, dur, f * 2, Wave::sine, amp * 0.15, Env{0.002, decay / 3, 0, e.release});
}

void Sound::noise(double at, double dur, double amp, Env env, double cutoff, double low) {
    const size_t start = index_of(at), n = index_of(dur);
    // One-pole coefficients for the low-pass and high-pass; the filter state starts at zero on
    // every call.
    const double a = 1 - std::exp(-kTau * cutoff / kRate);
    const double b = low > 0 ? std::exp(-kTau * low / kRate) : 0;
    double lp = 0, hp_prev_in = 0, hp = 0;
    for (size_t i = 0; i < n && start + i < samples_.size(); ++i) {
        lp += a * (g_noise.next() - lp);
        double v = lp;
        if (low > 0) {
            hp = b * (hp + v - hp_prev_in);
            hp_prev_in = v;
            v = hp;
        }
        samples_[start + i] += static_cast<float>(amp * envelope(env, static_cast<double>(i) / kRate, dur) * v);
    }
}

void Sound::lowpass(double cutoff) {
    const double a = 1 - std::exp(-kTau * cutoff / kRate);
    double y = 0;
    // The filter state starts at 0, so the first samples are pulled towards silence.
    for (float& s : samples_) s = static_cast<float>(y += a * (s - y));
}

void Sound::highpass(double cutoff) {
    const double b = std::exp(-kTau * cutoff / kRate);
    double y = 0, prev = 0;
    for (float& s : samples_) {
        y = b * (y + s - prev);
        prev = s;
        s = static_cast<float>(y);
    }
}

void Sound::tremolo(double hz, double depth) {
    for (size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= static_cast<float>(1 - depth / 2 + depth / 2 * std::sin(kTau * hz * i / kRate));
}

void Sound::normalise(double peak) {
    // Remove any DC offset first, then fade the ends so nothing clicks.
    double mean = 0;
    for (float s : samples_) mean += s;
    if (!samples_.empty()) mean /= static_cast<double>(samples_.size());
    for (float& s : samples_) s -= static_cast<float>(mean);
    // Fades up to 2 ms (44 samples) at each end, but never more than a quarter of the sound, so
    // short sounds keep their middle.
    const size_t fade = std::min(samples_.size() / 4, index_of(0.002));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        samples_[i] *= g;
        samples_[samples_.size() - 1 - i] *= g;
    }
    float top = 0;
    for (float s : samples_) top = std::max(top, std::fabs(s));
    // Silence is returned as it is rather than divided by zero.
    if (top <= 0) return;
    const float g = static_cast<float>(peak) / top;
    for (float& s : samples_) s *= g;
}

void mix(Sound& dst, const Sound& src, double at, double gain) {
    const size_t start = index_of(at);
    for (size_t i = 0; i < src.samples_.size() && start + i < dst.samples_.size(); ++i)
        dst.samples_[start + i] += static_cast<float>(src.samples_[i] * gain);
}

double pitch(double semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

bool write_wav(const std::string& path, const Sound& s) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [f](std::uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [f](std::uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    // Two bytes per sample. The RIFF size counts the 36 header bytes that follow it plus the data.
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(s.samples().size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + data_bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Byte rate and block align for one 16-bit channel.
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(data_bytes);
    for (float v : s.samples()) {
        // Clamps to full scale before scaling to 16 bits, so a sample above 1 cannot wrap round.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    // Write errors are checked once at the end, and a failed close also counts as failure.
    const bool ok = std::ferror(f) == 0;
    return std::fclose(f) == 0 && ok;
}

}  // namespace synth
