// The generated sound cues: every cue a valid 16-bit mono PCM wave of a
// sensible length, loud but not clipped; cues played on each tick of a
// timer end before the next tick; the exchange scale rises.
#include "runtime/image_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Wave {
    int rate = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Reads a RIFF/WAVE file, failing the test with the reason when it is not a
// 16-bit mono PCM file at 22050 or 44100 Hz.
std::optional<Wave> read_wave(const std::string& cue) {
    const std::string path = std::string(SCORVIX_RUNTIME_DIR "/sounds/") + cue;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> f((std::istreambuf_iterator<char>(in)), {});
    if (f.size() < 44) { ADD_FAILURE() << "missing or short: " << path; return std::nullopt; }
    if (std::memcmp(f.data(), "RIFF", 4) || std::memcmp(f.data() + 8, "WAVE", 4)) {
        ADD_FAILURE() << "not RIFF/WAVE"; return std::nullopt;
    }
    if (le32(&f[4]) + 8 != f.size()) { ADD_FAILURE() << "RIFF size does not match the file"; return std::nullopt; }
    Wave w;
    bool fmt = false, data = false;
    for (size_t pos = 12; pos + 8 <= f.size();) {
        const std::uint32_t size = le32(&f[pos + 4]);
        if (pos + 8 + size > f.size()) { ADD_FAILURE() << "chunk runs past the end"; return std::nullopt; }
        const unsigned char* body = &f[pos + 8];
        if (!std::memcmp(&f[pos], "fmt ", 4)) {
            if (size < 16 || le16(body) != 1 || le16(body + 2) != 1 || le16(body + 14) != 16) {
                ADD_FAILURE() << "not 16-bit mono PCM"; return std::nullopt;
            }
            w.rate = static_cast<int>(le32(body + 4));
            if (w.rate != 22050 && w.rate != 44100) { ADD_FAILURE() << "rate " << w.rate; return std::nullopt; }
            if (le32(body + 8) != static_cast<std::uint32_t>(w.rate) * 2 || le16(body + 12) != 2) {
                ADD_FAILURE() << "byte rate or block align wrong"; return std::nullopt;
            }
            fmt = true;
        } else if (!std::memcmp(&f[pos], "data", 4)) {
            if (!fmt) { ADD_FAILURE() << "data before fmt"; return std::nullopt; }
            for (std::uint32_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le16(body + i)));
            data = true;
        }
        pos += 8 + size + (size & 1);
    }
    if (!data) { ADD_FAILURE() << "no data chunk"; return std::nullopt; }
    return w;
}

TEST(Sounds, EveryCueIsALoudCleanWave) {
    ASSERT_EQ(scorvix::cue_names().size(), 43u);
    for (std::string_view name : scorvix::cue_names()) {
        SCOPED_TRACE(std::string(name));
        const std::optional<Wave> w = read_wave(std::string(name));
        if (!w) continue;
        EXPECT_GE(w->seconds(), 0.025);
        EXPECT_LE(w->seconds(), 4.0);
        int peak = 0;
        for (std::int16_t s : w->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 32768 * 0.5) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
        // Starts and ends quietly, so nothing clicks.
        EXPECT_LT(std::abs(w->samples.front()), 3000);
        EXPECT_LT(std::abs(w->samples.back()), 3000);
    }
}

// A new cue cuts off the one playing, so a cue played on every tick of a
// timer must be over before that timer's next tick.
TEST(Sounds, TickCuesEndBeforeTheNextTick) {
    struct Tick {
        const char* cue;
        int interval_ms;  // the fastest timer that plays it on every tick
    };
    const Tick ticks[] = {
        {"trail.wav", 40},  {"win2bank.wav", 50}, {"ping.wav", 80},    {"pick.wav", 100},
        {"coins.wav", 100}, {"dong.wav", 150},    {"1.wav", 150},      {"2.wav", 150},
        {"3.wav", 150},     {"4.wav", 150},       {"5.wav", 150},      {"6.wav", 150},
        {"7.wav", 150},     {"8.wav", 150},       {"addnudge.wav", 350}, {"select.wav", 500},
    };
    for (const Tick& t : ticks) {
        SCOPED_TRACE(t.cue);
        const std::optional<Wave> w = read_wave(t.cue);
        if (!w) continue;
        EXPECT_LT(w->seconds() * 1000, t.interval_ms);
    }
}

// 1.wav to 8.wav count the exchange points up: each a higher note.
TEST(Sounds, ExchangeScaleRises) {
    double previous = 0;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const std::optional<Wave> w = read_wave(std::to_string(n) + ".wav");
        ASSERT_TRUE(w);
        int crossings = 0;
        for (size_t i = 1; i < w->samples.size(); ++i)
            crossings += (w->samples[i - 1] < 0) != (w->samples[i] < 0);
        const double rate = crossings / w->seconds();
        EXPECT_GT(rate, previous * 1.03);
        previous = rate;
    }
}

}  // namespace
