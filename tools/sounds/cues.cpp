// What each cue sounds like. Cues that a timer plays on every tick are kept
// shorter than that timer's interval, since a new cue cuts off the last:
// trail (40 ms trail runner), win2bank (50 ms payment tick), ping (80 ms
// bonus-shock faces), pick and coins (100 ms), dong and the exchange scale
// 1-8 (150 ms), addnudge (350 ms).
#include "cues.h"

#include <cmath>

namespace synth {

namespace {

// Semitones above A4.
constexpr double C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15, D6 = 17,
                 E6 = 19, G6 = 22, C7 = 27, A4 = 0, G4 = -2, E4 = -5, C4 = -9, F4 = -4, D4 = -7,
                 B4 = 2, Bb4 = 1, Eb5 = 6, Ab4 = -1;

// Takes n from 1 to 8 and reads steps[n - 1]. Each step is a 130 ms organ note topped by a 30 ms
// sine an octave higher, which gives a click of attack. The whole step stays under the 150 ms
// timer that plays the scale.
Sound scale_step(int n) {  // 1.wav ... 8.wav: C major upwards
    const double steps[] = {C5, D5, E5, F5, G5, A5, B5, C6};
    Sound s(0.13);
    s.note(0, 0.13, pitch(steps[n - 1]), 0.8, 0.05);
    s.tone(0, 0.03, pitch(steps[n - 1] + 12), Wave::sine, 0.3, Env{0.001, 0.01, 0, 0.005});
    return s;
}

// Plays the notes `step` seconds apart, each held for `hold`, and the sound ends when the last
// note ends. For addnudge's two notes that is 0.09 + 0.16 = 0.25 s, inside its 350 ms timer.
Sound arpeggio(const std::vector<double>& notes, double step, double hold, double decay = 0.2) {
    Sound s(step * (notes.size() - 1) + hold);
    for (size_t i = 0; i < notes.size(); ++i) s.note(i * step, hold, pitch(notes[i]), 0.7, decay);
    return s;
}

// A bell with a 6 ms bright noise tick on top, and the caller's duration sets the whole length. So
// pick (70 ms) and trail (32 ms) both end before their timers fire again.
Sound metal_tick(double dur, double f, double decay) {
    Sound s(dur);
    s.bell(0, dur, f, 0.8, decay);
    s.noise(0, 0.006, 0.4, Env{0.0005, 0.002, 0, 0.002}, 8000, 2000);
    return s;
}

Sound coins() {  // two coins dropping into the tray
    Sound s(0.092);
    s.bell(0, 0.05, 2650, 0.7, 0.018);
    // The second coin strikes 38 ms after the first, at a higher pitch. Its bell ends at 0.038 +
    // 0.054 = 0.092 s, which is why the sound is 92 ms long, under the 100 ms tick.
    s.bell(0.038, 0.054, 3150, 0.6, 0.02);
    s.noise(0, 0.004, 0.3, Env{0.0005, 0.001, 0, 0.001}, 9000, 3000);
    s.noise(0.038, 0.004, 0.3, Env{0.0005, 0.001, 0, 0.001}, 9000, 3000);
    return s;
}

Sound reelspin() {  // motor whirr with a ratchet that speeds up
    Sound s(0.62);
    // With decay 1e9 and sustain 1, the envelope holds at full level after the attack. So the
    // motor tone, gliding from 70 to 140 Hz, and its hiss stay steady until their release.
    s.tone(0, 0.62, 70, 140, Wave::saw, 0.35, Env{0.05, 1e9, 1, 0.08});
    s.noise(0, 0.62, 0.5, Env{0.06, 1e9, 1, 0.08}, 1500, 200);
    // Each ratchet click comes 12% sooner than the last, down to a 22 ms floor. Gaps run 60, 52.8,
    // 46.5 ms and so on until the clicks pass 0.55 s.
    double t = 0, gap = 0.06;
    while (t < 0.55) {
        s.noise(t, 0.012, 0.7, Env{0.0005, 0.004, 0, 0.003}, 5000, 800);
        t += gap;
        gap = std::max(0.022, gap * 0.88);
    }
    s.lowpass(4000);
    return s;
}

Sound reelstop() {  // the reel's brake: a thud and a latch click
    Sound s(0.13);
    // A sine falling from 150 to 55 Hz gives the thud; two noise bursts, one low and one bright,
    // form the latch click.
    s.tone(0, 0.13, 150, 55, Wave::sine, 1.0, Env{0.001, 0.035, 0, 0.02});
    s.noise(0, 0.03, 0.6, Env{0.0005, 0.008, 0, 0.01}, 3000, 300);
    s.noise(0.004, 0.01, 0.4, Env{0.0005, 0.003, 0, 0.003}, 8000, 2500);
    return s;
}

Sound buzzer() {  // badhold: two harsh low buzzes
    Sound s(0.46);
    // Two 200 ms buzzes start 240 ms apart. Each pairs a 110 Hz square with a 116.5 Hz saw, and
    // the 6.5 Hz difference makes them beat against each other.
    for (double at : {0.0, 0.24}) {
        s.tone(at, 0.2, 110, Wave::square, 0.5, Env{0.005, 1e9, 1, 0.02});
        s.tone(at, 0.2, 116.5, Wave::saw, 0.5, Env{0.005, 1e9, 1, 0.02});
    }
    s.lowpass(2200);
    return s;
}

Sound clap() {  // applause: many hands at random moments
    Sound s(1.9);
    double t = 0;
    int k = 0;
    // Claps come at pseudo-random gaps of 11 to 25 ms, since the sine mixture in the gap has
    // magnitude at most 1. Loudness swings with k, and after 1.2 s it fades linearly to zero at
    // 1.75 s.
    while (t < 1.75) {
        const double level = 0.25 + 0.2 * std::sin(k * 1.7) * std::sin(k * 1.7);
        s.noise(t, 0.03, level * (t < 1.2 ? 1.0 : (1.75 - t) / 0.55), Env{0.001, 0.007, 0, 0.01}, 3500, 700);
        t += 0.011 + 0.014 * std::fabs(std::sin(k * 12.9898) * 0.5 + std::sin(k * 78.233) * 0.5);
        ++k;
    }
    return s;
}

Sound fanfare() {  // jackpot
    Sound s(2.6);
    struct N { double at, dur, note; };
    const N brass[] = {{0, 0.14, G4}, {0.15, 0.14, C5}, {0.3, 0.14, E5}, {0.45, 0.3, G5},
                       {0.8, 0.14, E5}, {0.95, 0.9, G5}};
    // Each brass note is a saw with slight vibrato (5.5 Hz, 0.12 semitones) plus a square an
    // octave below for body.
    for (const N& n : brass) {
        s.tone(n.at, n.dur, pitch(n.note), pitch(n.note), Wave::saw, 0.35, Env{0.02, 0.3, 0.6, 0.05}, 5.5, 0.12);
        s.tone(n.at, n.dur, pitch(n.note - 12), Wave::square, 0.18, Env{0.02, 0.3, 0.6, 0.05});
    }
    for (double n : {C5, E5, G5, C6})
        s.tone(1.85, 0.75, pitch(n), pitch(n), Wave::saw, 0.2, Env{0.02, 0.4, 0.5, 0.3}, 6, 0.1);
    // The low-pass runs before the bells are added, so the closing bell run stays bright while the
    // brass is softened.
    s.lowpass(3200);
    // Ten bells 60 ms apart, stepping down two semitones from C7 and starting again every five.
    for (int i = 0; i < 10; ++i) s.bell(1.85 + i * 0.06, 0.2, pitch(C7 - (i % 5) * 2), 0.12, 0.06);
    return s;
}

Sound shimmer(double dur, double base) {  // wand: rising sparkles
    Sound s(dur);
    // 26 sparkles are spread over all but the last 0.25 s, so the final one's 0.22 s tone still
    // fits. Each pitch climbs by up to an octave across the sound, plus a repeating step of i % 9
    // sixths of an octave. For wand (0.95 s) they are 0.7 / 26 ≈ 27 ms apart.
    for (int i = 0; i < 26; ++i) {
        const double at = i * (dur - 0.25) / 26;
        const double f = base * std::pow(2.0, (i % 9) / 6.0 + at / dur);
        s.tone(at, 0.22, f, Wave::sine, 0.25, Env{0.01, 0.07, 0, 0.05});
    }
    // A soft triangle underneath glides from half to one and a half times `base`, with vibrato.
    s.tone(0, dur, base / 2, base * 1.5, Wave::triangle, 0.12, Env{0.15, 1e9, 1, 0.2}, 7, 0.3);
    return s;
}

Sound falling(const std::vector<double>& notes, double step, double last, Wave w) {
    Sound s(step * (notes.size() - 1) + last);
    for (size_t i = 0; i < notes.size(); ++i) {
        // Every note but the last takes 95% of the step, leaving short gaps. The last is held for
        // `last`, sags 1.5 semitones and gets vibrato.
        const bool end = i + 1 == notes.size();
        const double dur = end ? last : step * 0.95;
        s.tone(i * step, dur, pitch(notes[i]), end ? pitch(notes[i] - 1.5) : pitch(notes[i]), w, 0.5,
               Env{0.01, end ? 0.5 : 0.2, 0.5, 0.05}, end ? 5 : 0, end ? 0.3 : 0);
    }
    s.lowpass(2500);
    return s;
}

Sound alert() {  // nudgenow: three two-tone calls
    Sound s(0.6);
    // Each call is a 90 ms E6 and, 95 ms later, a 90 ms A5; the calls repeat every 200 ms.
    for (int i = 0; i < 3; ++i) {
        s.tone(i * 0.2, 0.09, pitch(E6), Wave::square, 0.45, Env{0.003, 1e9, 1, 0.01});
        s.tone(i * 0.2 + 0.095, 0.09, pitch(A5), Wave::square, 0.45, Env{0.003, 1e9, 1, 0.01});
    }
    s.lowpass(5000);
    return s;
}

Sound blip(double dur, double f0, double f1, Wave w = Wave::square) {
    Sound s(dur);
    // The envelope falls towards 0.2 of its peak, with a time constant of half the length, so the
    // blip fades while it glides from f0 to f1.
    s.tone(0, dur, f0, f1, w, 0.6, Env{0.002, dur / 2, 0.2, dur / 4});
    s.tone(0, dur, f0, f1, Wave::sine, 0.4, Env{0.002, dur / 2, 0.2, dur / 4});
    s.lowpass(6000);
    return s;
}

Sound sweep_up(double dur) {  // exchange: a whoosh and a chirp
    Sound s(dur);
    s.noise(0, dur * 0.7, 0.6, Env{0.1, 1e9, 1, 0.1}, 2500, 400);
    s.tone(0, dur * 0.7, 300, 1500, Wave::triangle, 0.4, Env{0.05, 1e9, 1, 0.05});
    s.note(dur * 0.65, dur * 0.35, pitch(C6), 0.6, 0.08);
    return s;
}

Sound startup() {  // power up: rising sweep into a major chord
    Sound s(1.1);
    s.tone(0, 0.5, 120, 900, Wave::saw, 0.35, Env{0.02, 1e9, 1, 0.05});
    for (double n : {C5, E5, G5, C6}) s.note(0.5, 0.6, pitch(n), 0.3, 0.35);
    s.lowpass(4000);
    return s;
}

Sound hilo() {  // high then low: the gamble call
    Sound s(0.42);
    s.note(0, 0.2, pitch(E6), 0.8, 0.12);
    s.note(0.2, 0.22, pitch(E5), 0.8, 0.12);
    return s;
}

Sound jingle(const std::vector<std::pair<double, double>>& notes, double total, double bell_top) {
    Sound s(total);
    // Notes are (time, semitone) pairs. Each is held 0.3 s at most and cut at `total`, so a late
    // note never runs past the end.
    for (const auto& [at, n] : notes) s.note(at, std::min(0.3, total - at), pitch(n), 0.6, 0.15);
    // A bell_top of 0 means no bells, as in win.wav. Otherwise six bells 50 ms apart, each three
    // semitones lower than the last, start 0.45 s before the end.
    if (bell_top > 0)
        for (int i = 0; i < 6; ++i) s.bell(total - 0.45 + i * 0.05, 0.3, pitch(bell_top - i * 3), 0.15, 0.08);
    return s;
}

}  // namespace

std::vector<Cue> cues() {
    std::vector<Cue> list;
    // Captures n by value, so each of the eight entries builds its own step of the scale.
    for (int n = 1; n <= 8; ++n) list.push_back({std::to_string(n) + ".wav", [n] { return scale_step(n); }});
    list.push_back({"addnudge.wav", [] { return arpeggio({G5, C6}, 0.09, 0.16, 0.06); }});
    list.push_back({"badhold.wav", buzzer});
    list.push_back({"bonus.wav", [] {
        Sound s(0.75);
        // The pair C6, G5 rises a whole tone every two notes: C6 and G5, then C6+2 and G5+2, and
        // so on.
        for (int i = 0; i < 10; ++i) s.note(i * 0.065, 0.09, pitch((i % 2 ? G5 : C6) + (i / 2) * 2), 0.6, 0.05);
        return s; }});
    list.push_back({"bonuswin.wav", [] {
        return jingle({{0, C5}, {0.1, E5}, {0.2, G5}, {0.3, C6}, {0.45, G5}, {0.55, C6}, {0.7, E6}}, 1.15, C7); }});
    list.push_back({"cancel.wav", [] { return blip(0.12, 900, 400); }});
    list.push_back({"clap.wav", clap});
    list.push_back({"coins.wav", coins});
    list.push_back({"collect.wav", [] {
        Sound s(0.7);
        s.bell(0, 0.5, pitch(E6), 0.6, 0.25);
        for (int i = 0; i < 6; ++i) s.bell(0.12 + i * 0.07, 0.09, 2400 + 350 * (i % 3), 0.35, 0.03);
        return s; }});
    // One 130 ms bell, kept under the 150 ms timer.
    list.push_back({"dong.wav", [] { Sound s(0.13); s.bell(0, 0.13, pitch(E5), 0.9, 0.05); return s; }});
    list.push_back({"exchange.wav", [] { return sweep_up(0.5); }});
    list.push_back({"ext_life.wav", [] { return arpeggio({C5, E5, G5, C6, E6, G6}, 0.08, 0.45, 0.2); }});
    list.push_back({"fastcash.wav", [] {
        Sound s(0.72);
        for (int i = 0; i < 12; ++i) s.note(i * 0.05, 0.07, pitch(C5 + i * 2), 0.5, 0.04);
        s.bell(0.6, 0.12, pitch(C7), 0.3, 0.05);
        return s; }});
    list.push_back({"gameover.wav", [] { return falling({G5, E5, C5, G4}, 0.22, 0.6, Wave::square); }});
    list.push_back({"gameover1.wav", [] { return falling({Bb4, A4, Ab4, G4}, 0.3, 0.8, Wave::saw); }});
    list.push_back({"gameover2.wav", [] { return falling({E5, Eb5, D5, C5, B4, A4}, 0.14, 0.45, Wave::pulse25); }});
    list.push_back({"hilo.wav", hilo});
    list.push_back({"hold.wav", [] { return blip(0.08, 700, 1100); }});
    list.push_back({"jackpot.wav", fanfare});
    list.push_back({"like-it.wav", [] { return arpeggio({C5, E5, G5, E5, G5, C6}, 0.1, 0.3); }});
    list.push_back({"lucky.wav", [] {
        Sound s(0.7);
        for (int i = 0; i < 7; ++i) s.bell(i * 0.06, 0.3, pitch(C6 + (i % 4) * 4), 0.4, 0.08);
        return s; }});
    list.push_back({"lucky2.wav", [] {
        return jingle({{0, G5}, {0.12, G5}, {0.24, A5}, {0.36, B5}, {0.5, D6}}, 0.95, G6); }});
    list.push_back({"nudgenow.wav", alert});
    list.push_back({"pick.wav", [] { return metal_tick(0.07, 1800, 0.02); }});
    // 55 ms, under the 80 ms face timer.
    list.push_back({"ping.wav", [] { Sound s(0.055); s.bell(0, 0.055, pitch(E6), 0.8, 0.02); return s; }});
    list.push_back({"reelspin.wav", reelspin});
    list.push_back({"reelstop.wav", reelstop});
    list.push_back({"select.wav", [] { return blip(0.15, 500, 1400, Wave::triangle); }});
    list.push_back({"start.wav", [] { return blip(0.18, 400, 800); }});
    list.push_back({"startup.wav", startup});
    list.push_back({"trail.wav", [] { return metal_tick(0.032, 2200, 0.01); }});
    list.push_back({"trailhld.wav", [] { return arpeggio({C6, G5}, 0.12, 0.22, 0.1); }});
    list.push_back({"wand.wav", [] { return shimmer(0.95, 900); }});
    list.push_back({"win.wav", [] {
        return jingle({{0, C5}, {0.08, E5}, {0.16, G5}, {0.28, C6}, {0.4, G5}, {0.48, C6}}, 0.75, 0); }});
    list.push_back({"win2bank.wav", [] {
        // 40 ms, under the 50 ms payment tick.
        Sound s(0.04);
        s.bell(0, 0.04, 2900, 0.8, 0.012);
        s.noise(0, 0.003, 0.3, Env{0.0005, 0.001, 0, 0.001}, 9000, 3000);
        return s; }});
    list.push_back({"winner.wav", [] {
        return jingle({{0, G4}, {0.1, C5}, {0.2, E5}, {0.3, G5}, {0.45, E5}, {0.55, G5}, {0.7, C6},
                       {0.85, G5}, {0.95, C6}, {1.05, E6}}, 1.55, C7); }});
    // Wraps every recipe so its sound comes out normalised to the same peak. `make` is copied out
    // first because the new lambda replaces c.make and must call the old recipe, not itself.
    for (Cue& c : list) {
        auto make = c.make;
        c.make = [make] { Sound s = make(); s.normalise(); return s; };
    }
    return list;
}

}  // namespace synth
