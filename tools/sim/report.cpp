/*
 * Turns a merged Results into three outputs for an operator: a text table, extra CSV rows and an
 * SVG chart. All three call player_return, so the printed table, the CSV rows and the chart title
 * show the same pooled return and 95 % interval. curve_points converts the summed CurvePoint
 * records into per-point averages, which feed the table's over-time rows, the CSV rows and the
 * chart's two lines. Money stays in whole cents until the money formatter prints it, and
 * percentages go through pct, so an empty run prints zeros instead of dividing by zero.
 */
#include "sim/report.h"

#include "sim/events.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace scorvix::sim {

namespace {

// Student's t for a two-sided 95 % interval.
double t95(int df) {
    // Indexed by degrees of freedom. Entry 0 is a placeholder that is never read, because df of 0
    // or less returns early. Entries 1 to 30 are the two-sided 95 % critical values.
    static const double table[] = {0,     12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                   2.201, 2.179,  2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086, 2.080,
                                   2.074, 2.069,  2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
    // Zero or negative degrees of freedom give a zero multiplier, so the half-width of the
    // interval becomes zero.
    if (df <= 0) return 0;
    if (df <= 30) return table[df];
    // Past 30 degrees of freedom, a smooth approximation falling toward 1.96 is used. At df 31 it
    // gives about 2.037, just under the table's last entry of 2.042.
    return 1.96 + 2.4 / df;
}

// Splits the value into a sign and a magnitude, so a negative amount prints one leading minus:
// -1234 gives "-12.34", and 5 gives "0.05".
std::string money(std::int64_t cents) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                  std::llabs(cents) % 100);
    return buf;
}

std::string fixed(double v, int places) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    return buf;
}

// Pads on the left by default, which right-aligns the text, or on the right when right is false. A
// string already w long or longer is returned whole, so a long value widens its column instead of
// being cut.
std::string pad(std::string s, std::size_t w, bool right = true) {
    if (s.size() >= w) return s;
    return right ? std::string(w - s.size(), ' ') + s : s + std::string(w - s.size(), ' ');
}

// A zero whole gives 0 % instead of a division by zero.
double pct(std::int64_t part, std::int64_t whole) { return whole ? 100.0 * static_cast<double>(part) / whole : 0.0; }

// A row of the prize table. A play's prize in cents counts in a band when from <= prize <= to, and
// INT64_MAX makes the last band open-ended.
struct Band {
    const char* label;
    std::int64_t from, to;  // cents, inclusive
};
constexpr Band kBands[] = {
    {"nothing", 0, 0},           {"0.05 - 0.95", 5, 95},       {"1.00 - 1.95", 100, 195},
    {"2.00 - 4.95", 200, 495},   {"5.00 - 9.95", 500, 995},    {"10.00 - 14.95", 1000, 1495},
    {"15.00 - 19.95", 1500, 1995}, {"20.00 and more", 2000, INT64_MAX},
};

// The curve's point for plays k * curve_every: the machines' mean payout
// percentage and the player's return so far.
struct Point {
    std::int64_t plays;
    double payout, ret;
};
// Skips points that no batch reached. The x value is (i + 1) * curve_every. The payout divides the
// summed thousandths by 1000 and by the batches that reached the point, so payout_milli 240000
// over 3 batches gives 80.00. The return pools paid over staked across those batches.
std::vector<Point> curve_points(const Results& r) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < r.curve.size(); ++i) {
        const CurvePoint& c = r.curve[i];
        if (c.batches == 0) continue;
        out.push_back({static_cast<std::int64_t>(i + 1) * r.plan.curve_every,
                       static_cast<double>(c.payout_milli) / 1000.0 / static_cast<double>(c.batches),
                       pct(c.paid_cents, c.staked_cents)});
    }
    return out;
}

}  // namespace

// The mean is pooled from the totals (all paid over all staked plus repeats), while the width
// comes from the spread of per-batch returns. With batch means 78, 80 and 82, the sample variance
// is 4 and the standard error is sqrt(4 / 3) ≈ 1.155, so t95(2) = 4.303 gives a half-width of
// about 4.97 around the pooled mean.
Interval player_return(const Results& r) {
    Interval iv;
    std::vector<double> means;
    // Batches that staked nothing give no mean and are left out of iv.batches.
    for (const auto& [k, b] : r.batches)
        if (b.staked_cents > 0)
            means.push_back(100.0 * static_cast<double>(b.paid_cents) / static_cast<double>(b.staked_cents + b.repeat_cents));
    iv.batches = static_cast<int>(means.size());
    const BatchFigures t = r.total();
    iv.mean = pct(t.paid_cents, t.staked_cents + t.repeat_cents);
    // With one batch mean or none there is no spread, so the interval collapses onto the mean.
    if (means.size() < 2) {
        iv.low = iv.high = iv.mean;
        return iv;
    }
    double m = 0;
    for (double x : means) m += x;
    m /= static_cast<double>(means.size());
    double ss = 0;
    for (double x : means) ss += (x - m) * (x - m);
    // Standard error of the batch means: the sample variance (divided by n - 1) is divided again
    // by n, then square-rooted.
    const double se = std::sqrt(ss / static_cast<double>(means.size() - 1) / static_cast<double>(means.size()));
    const double h = t95(iv.batches - 1) * se;
    iv.low = iv.mean - h;
    iv.high = iv.mean + h;
    return iv;
}

void print_report(std::ostream& out, const Results& r) {
    const RunPlan& p = r.plan;
    const BatchFigures t = r.total();
    const Interval iv = player_return(r);
    out << "Scorvix simulator: policy " << p.policy << ", seed " << p.seed << ", " << p.target
        << (p.by_games ? " games" : " plays") << " in " << p.batches << " machines";
    // Flags a Results that holds only some of the plan's batches, as the output of a single shard
    // does.
    if (static_cast<int>(r.batches.size()) != p.batches) out << " (" << r.batches.size() << " of them here)";
    out << "\n\n";
    out << "  plays                    " << t.plays << "\n";
    out << "  staked                   " << money(t.staked_cents) << "\n";
    if (t.repeat_cents > 0)
        out << "  jackpot repeats bought   " << money(t.repeat_cents)
            << "   (taken off the credits; the machine's cash and money_in never see them)\n";
    out << "  paid onto the bank       " << money(t.paid_cents) << "\n";
    // Checks in the line itself that staked equals paid plus kept, exactly to the cent.
    out << "  kept by the machine      " << money(t.take_cents)
        << (t.staked_cents == t.paid_cents + t.take_cents ? "   (staked = paid + kept, to the cent)"
                                                          : "   (MONEY NOT CONSERVED)")
        << "\n";
    out << "  player's return          " << fixed(iv.mean, 2) << " %   95 % interval " << fixed(iv.low, 2) << " - "
        << fixed(iv.high, 2) << " %  (" << iv.batches << " batch means)\n";
    // Game lines appear only when games finished. The averages are per finished game, with machine
    // milliseconds turned into minutes.
    if (r.games_done > 0) {
        out << "  games played out         " << r.games_done << ", " << fixed(double(r.game_plays) / r.games_done, 1)
            << " plays and " << fixed(double(r.game_ms) / r.games_done / 60000.0, 1)
            << " minutes of machine time each on 10.00 of credits\n";
        if (r.games_walked_away > 0)
            out << "  games walked away from   " << r.games_walked_away
                << " (the player still had money after 100000 plays)\n";
    }
    out << "  machine time             " << fixed(double(t.machine_ms) / 3600000.0, 1) << " hours, "
        << fixed(t.plays ? double(t.machine_ms) / t.plays / 1000.0 : 0, 2) << " s a play\n";
    if (r.stuck_plays > 0) out << "  plays the player got stuck in: " << r.stuck_plays << "\n";

    const std::vector<Point> pts = curve_points(r);
    if (!pts.empty()) {
        out << "\n  Over time (each machine's plays)   payout_percent   player's return\n";
        // Samples at most ten evenly spaced points and always ends on the last one. With 200
        // points the indices are 19, 39, ..., 199; with 4 points every one is shown.
        const std::size_t rows = std::min<std::size_t>(10, pts.size());
        for (std::size_t k = 1; k <= rows; ++k) {
            const Point& q = pts[k * pts.size() / rows - 1];
            out << "  " << pad(std::to_string(q.plays), 12) << pad(fixed(q.payout, 2) + " %", 32)
                << pad(fixed(q.ret, 2) + " %", 18) << "\n";
        }
    }

    out << "\n  Prize of a play        plays    share   of the money paid\n";
    for (const Band& b : kBands) {
        std::int64_t n = 0, cents = 0;
        // Each distinct prize amount c, paid on k plays, adds k plays and c * k cents to the band
        // that holds it.
        for (const auto& [c, k] : r.prizes)
            if (c >= b.from && c <= b.to) n += k, cents += c * k;
        // Empty bands are skipped, except the zero-prize band, which always prints.
        if (n == 0 && b.from > 0) continue;
        out << "  " << pad(b.label, 16, false) << pad(std::to_string(n), 11) << pad(fixed(pct(n, t.plays), 2) + " %", 10)
            << pad(fixed(pct(cents, t.paid_cents), 1) + " %", 14) << "\n";
    }

    out << "\n  Event                                     times  per 1000 plays  plays with it  paid a play\n";
    // In the machine's own order (the trail features as the bonus numbers
    // them, the awards by rung), and those that never came with 0: an
    // operator wants to see what never happens too.
    std::string group;
    // Walks every event number rather than only the tallies present, so events that never happened
    // print with zeros; a missing tally becomes an empty Tally.
    for (int e = 0; e < kEventCount; ++e) {
        const std::string name(event_name(e));
        const auto it = r.events.find(name);
        const Tally tl = it == r.events.end() ? Tally{} : it->second;
        // The group is the name up to its first colon or digit, and a blank line separates
        // consecutive groups.
        const std::string g = name.substr(0, name.find_first_of(":0123456789"));
        if (g != group && !group.empty()) out << "\n";
        group = g;
        // "paid a play" is the event's paid cents divided by the plays it happened in, truncated
        // to whole cents, with a dash when it never happened.
        out << "  " << pad(name, 38, false) << pad(std::to_string(tl.count), 11)
            << pad(fixed(t.plays ? 1000.0 * tl.count / t.plays : 0, 3), 16) << pad(std::to_string(tl.plays), 15)
            << pad(tl.plays ? money(tl.paid_cents / tl.plays) : std::string("-"), 13) << "\n";
    }
    out << "\n  (\"paid a play\" is what a play in which the event happened paid onto the bank, on average.)\n";
}

// Every row starts with return, summary or feature, which read_csv recognises and skips, so the
// file can still be read back as merge input. Unlike the printed table, the feature rows list only
// events present in r.events.
void write_summary_csv(std::ostream& out, const Results& r) {
    const BatchFigures t = r.total();
    const Interval iv = player_return(r);
    out << "return,player_percent," << fixed(iv.mean, 4) << "," << fixed(iv.low, 4) << "," << fixed(iv.high, 4) << ","
        << iv.batches << "\n";
    out << "summary,staked," << money(t.staked_cents) << "\n";
    out << "summary,paid," << money(t.paid_cents) << "\n";
    out << "summary,kept," << money(t.take_cents) << "\n";
    if (r.games_done > 0) {
        out << "summary,game_plays," << fixed(double(r.game_plays) / r.games_done, 2) << "\n";
        out << "summary,game_minutes," << fixed(double(r.game_ms) / r.games_done / 60000.0, 2) << "\n";
    }
    for (const Point& q : curve_points(r))
        out << "summary,payout_over_time," << q.plays << "," << fixed(q.payout, 3) << "," << fixed(q.ret, 3) << "\n";
    for (const auto& [name, tl] : r.events)
        out << "feature,\"" << name << "\"," << tl.count << "," << fixed(t.plays ? 1000.0 * tl.count / t.plays : 0, 4)
            << "," << money(tl.plays ? tl.paid_cents / tl.plays : 0) << "\n";
}

// The plot area is the 800 by 500 canvas minus its margins: 710 by 310 pixels.
void write_chart_svg(std::ostream& out, const Results& r) {
    const std::vector<Point> pts = curve_points(r);
    const double W = 800, H = 500, L = 70, R = 20, T = 50, B = 140;
    const double pw = W - L - R, ph = H - T - B;
    double lo = 60, hi = 100;
    for (const Point& q : pts) lo = std::min({lo, q.payout, q.ret}), hi = std::max({hi, q.payout, q.ret});
    // The y range starts as 60 to 100 and widens to cover every point. It then gets 3 points of
    // headroom and is rounded outward to tens, so values all inside 60 to 100 give 50 to 110.
    lo = std::floor((lo - 3) / 10) * 10;
    hi = std::ceil((hi + 3) / 10) * 10;
    // An empty curve uses 1 as the x range, so X never divides by zero.
    const double xmax = pts.empty() ? 1 : static_cast<double>(pts.back().plays);
    auto X = [&](double plays) { return L + pw * plays / xmax; };
    // Screen y grows downward, so a higher percentage is drawn nearer the top.
    auto Y = [&](double v) { return T + ph * (hi - v) / (hi - lo); };
    const Interval iv = player_return(r);

    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H << "\" viewBox=\"0 0 " << W
        << " " << H << "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    out << "<rect width=\"100%\" height=\"100%\" fill=\"#101418\"/>\n";
    out << "<text x=\"" << L << "\" y=\"28\" fill=\"#f0f0f0\" font-size=\"16\">Scorvix: " << r.plan.policy << " player, "
        << r.total().plays << " plays on " << r.batches.size() << " machines; return " << fixed(iv.mean, 2) << " % ("
        << fixed(iv.low, 2) << " - " << fixed(iv.high, 2) << ")</text>\n";
    // The small tolerance keeps the top gridline at hi despite accumulated floating-point error in
    // v.
    for (double v = lo; v <= hi + 1e-9; v += 10) {
        out << "<line x1=\"" << L << "\" x2=\"" << L + pw << "\" y1=\"" << Y(v) << "\" y2=\"" << Y(v)
            << "\" stroke=\"#2c343c\"/>\n";
        out << "<text x=\"" << L - 8 << "\" y=\"" << Y(v) + 4 << "\" fill=\"#b0b8c0\" text-anchor=\"end\">" << v
            << " %</text>\n";
    }
    for (int k = 0; k <= 4; ++k) {
        const double plays = xmax * k / 4;
        out << "<text x=\"" << X(plays) << "\" y=\"" << T + ph + 20 << "\" fill=\"#b0b8c0\" text-anchor=\"middle\">"
            << static_cast<std::int64_t>(plays) << "</text>\n";
    }
    out << "<text x=\"" << L + pw / 2 << "\" y=\"" << T + ph + 42
        << "\" fill=\"#b0b8c0\" text-anchor=\"middle\">plays on each machine</text>\n";
    // the 80 % the stake split is designed to pay back
    out << "<line x1=\"" << L << "\" x2=\"" << L + pw << "\" y1=\"" << Y(80) << "\" y2=\"" << Y(80)
        << "\" stroke=\"#8a8f3a\" stroke-dasharray=\"6 4\"/>\n";
    // The interval band is at least one pixel tall, so an interval that collapsed onto the mean
    // still shows.
    out << "<rect x=\"" << L << "\" y=\"" << Y(iv.high) << "\" width=\"" << pw << "\" height=\""
        << std::max(1.0, Y(iv.low) - Y(iv.high)) << "\" fill=\"#3fa7ff\" opacity=\"0.15\"/>\n";
    // Draws one polyline through every curve point, taking each y value from the accessor passed
    // in.
    auto line = [&](auto value, const char* colour) {
        out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
        for (const Point& q : pts) out << fixed(X(static_cast<double>(q.plays)), 1) << "," << fixed(Y(value(q)), 1) << " ";
        out << "\"/>\n";
    };
    line([](const Point& q) { return q.payout; }, "#ff8c3f");
    line([](const Point& q) { return q.ret; }, "#3fa7ff");
    const double ky = T + ph + 70;  // the key, under the plot
    out << "<line x1=\"" << L + 10 << "\" x2=\"" << L + 40 << "\" y1=\"" << ky << "\" y2=\"" << ky
        << "\" stroke=\"#ff8c3f\" stroke-width=\"2\"/><text x=\"" << L + 46 << "\" y=\"" << ky + 4
        << "\" fill=\"#f0f0f0\">the machine's payout_percent (mean of the machines)</text>\n";
    out << "<line x1=\"" << L + 10 << "\" x2=\"" << L + 40 << "\" y1=\"" << ky + 20 << "\" y2=\"" << ky + 20
        << "\" stroke=\"#3fa7ff\" stroke-width=\"2\"/><text x=\"" << L + 46 << "\" y=\"" << ky + 24
        << "\" fill=\"#f0f0f0\">the player's return so far (band: its 95 % interval at the end)</text>\n";
    out << "<line x1=\"" << L + 10 << "\" x2=\"" << L + 40 << "\" y1=\"" << ky + 40 << "\" y2=\"" << ky + 40
        << "\" stroke=\"#8a8f3a\" stroke-dasharray=\"6 4\"/><text x=\"" << L + 46 << "\" y=\"" << ky + 44
        << "\" fill=\"#f0f0f0\">80 %: the share of each stake set aside for prizes</text>\n";
    out << "</svg>\n";
}

}  // namespace scorvix::sim
