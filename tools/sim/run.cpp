/*
 * Plays the batches of a plan that belong to one shard on a pool of threads, shows progress while
 * waiting, then merges the parts. Workers claim batch indices from a shared atomic counter and
 * store each result in its own slot of parts, so the results need no lock. The first exception is
 * kept and stops further claims. The main thread waits on a condition variable with a 250 ms
 * timeout, redrawing the bar on each wake. It then joins the threads, rethrows any error and adds
 * the parts in batch order.
 */
#include "sim/run.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "sim/batch.h"

namespace scorvix::sim {

namespace {

std::string duration(double s) {
    char buf[32];
    // Rounds to the nearest second: 3725 s shows as 1h02m, and 95 s as 1m35s.
    const long t = static_cast<long>(s + 0.5);
    if (t >= 3600) std::snprintf(buf, sizeof buf, "%ldh%02ldm", t / 3600, t / 60 % 60);
    else std::snprintf(buf, sizeof buf, "%ldm%02lds", t / 60, t % 60);
    return buf;
}

// The fraction is clamped to 1, and trailing spaces overwrite longer text left by the previous
// draw. For example, 250,000 of 1,000,000 plays after 10 s shows 25.0 %, 25000 plays/s and left
// 0m30s.
void draw_bar(std::ostream& out, std::int64_t done, std::int64_t total, double seconds, bool plays) {
    constexpr int kWidth = 30;
    const double f = total > 0 ? std::min(1.0, static_cast<double>(done) / static_cast<double>(total)) : 0.0;
    const int full = static_cast<int>(f * kWidth);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
    std::string line = "\r[" + std::string(full, '#') + std::string(kWidth - full, '.') + "] ";
    char buf[128];
    std::snprintf(buf, sizeof buf, "%5.1f %%  %.0f %s/s  ", 100.0 * f, rate, plays ? "plays" : "machines");
    line += buf;
    if (plays && rate > 0 && done < total) line += "left " + duration(static_cast<double>(total - done) / rate) + "   ";
    else line += "             ";
    out << line << std::flush;
}

}  // namespace

Results run_plan(const RunPlan& plan, int jobs, Shard shard, const std::filesystem::path& accounts,
                 std::ostream* progress) {
    std::vector<int> mine;
    for (int b = 0; b < plan.batches; ++b)
        if (b % shard.n == shard.k - 1) mine.push_back(b);
    std::vector<Results> parts(mine.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::int64_t> plays{0};
    std::atomic<std::size_t> finished{0};
    std::atomic<int> workers_done{0};
    std::exception_ptr error;
    std::mutex m;
    std::condition_variable cv;

    auto worker = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= mine.size()) break;
            try {
                parts[i] = run_batch(plan, mine[i], accounts, &plays);
            } catch (...) {
                std::lock_guard<std::mutex> lock(m);
                if (!error) error = std::current_exception();
                // Setting next past the end stops every worker from claiming more batches; batches
                // already running still finish.
                next = mine.size();
            }
            finished.fetch_add(1);
        }
        workers_done.fetch_add(1);
        cv.notify_all();
    };
    // At least one thread, and no more threads than batches. With no batches, one worker starts,
    // finds nothing and signals that it is done.
    const int n = std::max(1, std::min<int>(jobs, static_cast<int>(mine.size())));
    std::vector<std::thread> threads;
    for (int t = 0; t < n; ++t) threads.emplace_back(worker);

    // The share of plays this shard plays (a count of games has no known total).
    std::int64_t total = 0;
    for (int b : mine) total += plan.batch_target(b);
    const auto t0 = std::chrono::steady_clock::now();
    {
        std::unique_lock<std::mutex> lock(m);
        while (workers_done.load() < n) {
            cv.wait_for(lock, std::chrono::milliseconds(250));
            if (progress) {
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                // Plays runs compare the counter handed to run_batch with the shard's play total.
                // Games runs have no known play total, so they count finished batches instead.
                draw_bar(*progress, plan.by_games ? static_cast<std::int64_t>(finished.load()) : plays.load(),
                         plan.by_games ? static_cast<std::int64_t>(mine.size()) : total, s, !plan.by_games);
            }
        }
    }
    for (auto& t : threads) t.join();
    if (progress) *progress << "\r" << std::string(78, ' ') << "\r" << std::flush;
    if (error) std::rethrow_exception(error);

    Results out;
    out.plan = plan;
    for (const Results& p : parts) out.add(p);
    return out;
}

}  // namespace scorvix::sim
