// scorvix-soak [--hours H] [--ticks N] [--seed N] [--out DIR] [--record FILE]:
// plays the whole machine at random on the virtual clock and checks after
// every event that money is conserved, counters stay in range and the player
// is never stuck. Exit 0 when everything held; 1 when something broke, with
// the path of a script that replays it (scorvix-script FILE) on stderr.
#include <cstdio>
#include <iostream>
#include <string>

#include "runtime/numbers.h"
#include "soak.h"

using namespace scorvix::soak;

namespace {

int usage() {
    std::cerr << "usage: scorvix-soak [--hours H] [--ticks N] [--seed N] [--out DIR] [--record FILE]\n"
                 "  --hours H      virtual hours to play (default 3)\n"
                 "  --ticks N      stop after N timer ticks as well\n"
                 "  --seed N       the random player's seed (default 1)\n"
                 "  --out DIR      where a failure's replay script is written (default .)\n"
                 "  --record FILE  write the last run's script, its end state pinned\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string v = argv[++i];
        long long n = 0;
        double h = 0;
        if (a == "--hours" && scorvix::read_number(v, h) && h > 0 && h < 1e6) o.hours = h;
        else if (a == "--ticks" && scorvix::read_whole(v, 1, 1LL << 50, n)) o.max_ticks = static_cast<std::uint64_t>(n);
        else if (a == "--seed" && scorvix::read_whole(v, 0, 0xFFFFFFFFLL, n)) o.seed = static_cast<std::uint32_t>(n);
        else if (a == "--out") o.out = v;
        else if (a == "--record") o.record = v;
        else return usage();
    }
    if (o.max_ticks && o.hours == 3.0) o.hours = 1e5;  // the ticks bound the run

    Result r;
    try {
        r = run_soak(o);
    } catch (const std::exception& e) {
        std::cerr << "scorvix-soak: " << e.what() << "\n";
        return 2;
    }
    const Figures& f = r.figures;
    std::printf("seed %u: %.2f virtual hours, %llu runs, %llu events, %llu ticks\n", o.seed, f.virtual_hours,
                static_cast<unsigned long long>(f.runs), static_cast<unsigned long long>(f.events),
                static_cast<unsigned long long>(f.ticks));
    std::printf("  %lld stakes, %lld payment steps, %lld transfer steps, %lld repeat stakes, %lld resets, "
                "%llu feature boards, %llu exits\n",
                static_cast<long long>(f.stakes), static_cast<long long>(f.pay_steps),
                static_cast<long long>(f.transfers), static_cast<long long>(f.repeat_stakes),
                static_cast<long long>(f.resets), static_cast<unsigned long long>(f.boards),
                static_cast<unsigned long long>(f.exits));
    std::printf("  longest time with money and no button that leads on: %.1f s (stuck after %.0f s)\n",
                static_cast<double>(f.longest_unarmed_ms) / 1000.0, static_cast<double>(kStuckAfterMs) / 1000.0);
    if (r.broke) {
        std::printf("BROKE: %s\n", r.broke->what.c_str());
        std::cerr << r.script.string() << "\n";
        return 1;
    }
    std::printf("every invariant held\n");
    return 0;
}
