// The table a batch is played at: the real core on a virtual clock, a
// policy's presses, and the measuring, which may read the machine's state
// (the policy never does).
#include "sim/batch.h"

#include <array>
#include <functional>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/catalogue.h"
#include "board/board.h"
#include "board/dice_rules.h"
#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "runtime/null_ports.h"
#include "sim/events.h"
#include "sim/policy.h"
#include "sim/view.h"

namespace scorvix::sim {

namespace fs = std::filesystem;

namespace {

constexpr int kCoinsCents = 1000;             // a new game's credits
constexpr std::int64_t kStuckMs = 30 * 60000;  // no play for this long: the player is stuck
constexpr std::int64_t kGiveUpMs = 4 * 3600000;
// A player the machine cannot empty leaves with the money after this many
// plays of one game (a count of games must end).
constexpr std::int64_t kLongestGame = 100000;

int cents(float amount) { return static_cast<int>(std::lround(static_cast<double>(amount) * 100.0)); }

// The game's draws: one generator per batch, u in [0, 1) from 53 bits and
// the whole part of u * n, plus one. A watcher sees every draw (the dice
// rules are counted as the board throws its draws away).
class SimRandom : public Random {
public:
    explicit SimRandom(std::uint64_t seed) {
        for (auto& w : s_) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            w = z ^ (z >> 31);
        }
    }
    int draw(int n) override {
        const double u = static_cast<double>(next() >> 11) * 0x1.0p-53;
        const int v = static_cast<int>(u * n) + 1;
        if (watch) watch(n, v);
        return v;
    }
    std::function<void(int, int)> watch;

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t next() {  // xoshiro256**
        const std::uint64_t r = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return r;
    }
    std::array<std::uint64_t, 4> s_{};
};

// A copy of the accounts in a folder of its own, removed at the end: the
// machine never writes the player's files.
class Accounts {
public:
    explicit Accounts(const fs::path& from) {
        std::string tmpl = (fs::temp_directory_path() / "scorvix-sim-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder in " + fs::temp_directory_path().string());
        dir_ = buf.data();
        try {
            for (const char* f : {"game.dat", "hscore.dat"}) fs::copy_file(from / f, dir_ / f);
        } catch (...) {
            std::error_code ec;
            fs::remove_all(dir_, ec);
            throw;
        }
    }
    ~Accounts() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& path() const { return dir_; }

private:
    fs::path dir_;
};

class Table {
public:
    Table(const RunPlan& plan, int batch, const fs::path& accounts, std::atomic<std::int64_t>* plays_done)
        : plan_(plan), batch_(batch), accounts_(accounts), random_(plan.batch_seed(batch)),
          dice_{plan.batch_seed(batch) ^ 0x5851f42d4c957f2dULL}, plays_done_(plays_done) {
        policy_ = make_policy(plan.policy);
        if (!policy_) throw std::runtime_error("no player policy named " + plan.policy);
        game_ = std::make_unique<Game>(Ports{clock_, random_, cues_, browser_, sysinfo_}, accounts_.path(), catalogue());
        game_->start_up();
        if (game_->start_failed || game_->dialog())
            throw std::runtime_error("the machine does not start from the accounts in " + accounts.string() +
                                     (game_->dialog() ? ": " + game_->dialog()->text : std::string()));
        game_->advance_to(1000);  // the splash hands over to the cabinet
        cab_ = &cabinet(*game_);
        view_ = std::make_unique<View>(*game_, *cab_);
        random_.watch = [this](int n, int v) { watch_draw(n, v); };
        res_.plan = plan;
        start_take_ = take_cents();
    }

    Results run();

private:
    void new_game();
    void step();
    void press(Button b);
    void after_change();
    void note_money();
    void stake_taken();
    void end_play();
    bool game_over() const;
    // A play still runs: a spin, a payment, the board, an award.
    bool in_play_sequence() const {
        return !cab_->start->enabled || board_ || game_->state.win != 0.0f || game_->state.nudges != 0;
    }
    void board_opened();
    void board_closed();
    void watch_draw(int n, int v);
    void count(int e) {
        ++tally_[e].count;
        hit_[e] = true;
    }
    // The money that stays in the machine: its float and its cash box.
    std::int64_t take_cents() const { return cents(game_->state.cash_float) + cents(game_->state.cash_box); }
    bool done() const {
        return plan_.by_games ? fig_.games >= plan_.batch_target(batch_) : fig_.plays >= plan_.batch_target(batch_);
    }

    const RunPlan& plan_;
    const int batch_;
    Accounts accounts_;
    VirtualClock clock_;
    SimRandom random_;
    SilentCues cues_;
    NoBrowser browser_;
    NoSystemInfo sysinfo_;
    std::unique_ptr<Game> game_;
    Cabinet* cab_ = nullptr;
    std::unique_ptr<View> view_;
    std::unique_ptr<Policy> policy_;
    PlayerDice dice_;
    std::atomic<std::int64_t>* plays_done_;

    Results res_;
    BatchFigures fig_;
    std::int64_t start_take_ = 0;
    std::array<Tally, kEventCount> tally_{};
    std::array<bool, kEventCount> hit_{};  // events of the play under way

    // the play and the game under way
    bool in_play_ = false;
    bool play_stuck_ = false;
    std::int64_t play_paid_ = 0;
    std::int64_t last_stake_ms_ = 0;
    float last_bank_ = 0.0f;
    std::int64_t game_start_ms_ = 0, game_start_plays_ = 0;
    // the press the player is reaching for
    bool pending_ = false;
    Move move_{Button::Start, 0};
    std::int64_t move_at_ = 0;
    // money moved tick by tick (two ticks due at one time may move it both ways)
    float last_credits_ = 0.0f;
    std::function<bool()> note_money_ = [this] {
        note_money();
        return true;
    };
    // what the player saw at the last look
    unsigned seen_mask_ = ~0u;
    Board* seen_board_ = nullptr;
    float seen_credits_ = -1.0f;
    std::string seen_led_;
    // the board visit under way
    Board* board_ = nullptr;
    bool took_cash_ = false, took_feature_ = false, took_shots_ = false, saving_ = false;
};

Results Table::run() {
    new_game();
    // The last play is played out: its prize counts.
    while (!done() || (in_play_ && !game_over() && in_play_sequence())) step();
    if (in_play_) end_play();
    fig_.machine_ms = clock_.now_ms();
    fig_.take_cents = take_cents() - start_take_;
    res_.batches[batch_] = fig_;
    for (int e = 0; e < kEventCount; ++e)
        if (tally_[e].count > 0) res_.events[std::string(event_name(e))] = tally_[e];
    return std::move(res_);
}

void Table::new_game() {
    Game& g = *game_;
    if (g.dialog()) g.answer(DialogAnswer::Ok);
    g.pick_menu(*cab_, "newgame");
    if (const Dialog* d = g.dialog(); d && d->buttons == DialogButtons::YesNo) g.answer(DialogAnswer::Yes);
    res_.inserted_cents += kCoinsCents;
    last_bank_ = g.state.bank;
    last_credits_ = g.state.credits;
    game_start_ms_ = clock_.now_ms();
    game_start_plays_ = fig_.plays;
    last_stake_ms_ = clock_.now_ms();
    pending_ = false;
    seen_mask_ = ~0u;
    policy_->new_play();
    after_change();
}

// One step: the player's press when it comes before the next tick, else the
// next tick; then what changed is measured and the player looks again.
void Table::step() {
    Game& g = *game_;
    const std::int64_t due = g.seq.next_due();
    if (pending_ && move_at_ <= due) {
        if (move_at_ > clock_.now_ms()) g.advance_to(move_at_, note_money_);
        pending_ = false;
        press(move_.button);
        seen_mask_ = ~0u;  // look again after every press
    } else if (due != Sequencer::never) {
        g.advance_to(due, note_money_);
    } else {
        g.advance_to(clock_.now_ms() + 1000, note_money_);  // nothing runs: the player's watch goes on
    }
    after_change();

    if (const Dialog* d = g.dialog()) {  // a box the play opened: the player reads it and closes it
        note_money();
        g.answer(d->buttons == DialogButtons::YesNo ? DialogAnswer::No : DialogAnswer::Ok);
        after_change();
    }
    const bool walks_away = fig_.plays - game_start_plays_ >= kLongestGame && !in_play_sequence();
    if (game_over() || walks_away) {
        if (walks_away) ++res_.games_walked_away;
        ++fig_.games;
        ++res_.games_done;
        res_.game_plays += fig_.plays - game_start_plays_;
        res_.game_ms += clock_.now_ms() - game_start_ms_;
        res_.left_cents += cents(g.state.bank) + cents(g.state.credits);
        if (in_play_) end_play();
        if (!done()) new_game();
        return;
    }
    // A player who cannot get on presses what is armed until something moves.
    const std::int64_t idle = clock_.now_ms() - last_stake_ms_;
    if (idle > kStuckMs && !pending_) {
        if (!play_stuck_) ++res_.stuck_plays, play_stuck_ = true;
        if (idle > kGiveUpMs) {  // hours without a play: the player leaves with what the meters show
            if (in_play_) end_play();
            res_.left_cents += cents(g.state.bank) + cents(g.state.credits);
            new_game();
            return;
        }
        const int b = dice_.next(kButtonCount);
        if (view_->armed(static_cast<Button>(b))) pending_ = true, move_ = {static_cast<Button>(b), 0},
                                                  move_at_ = clock_.now_ms() + 2000;
        return;
    }
    // The player looks again when something a player notices changed, or
    // while watching for a moment; otherwise there is nothing to decide.
    const View& v = *view_;
    const bool changed = v.armed_mask() != seen_mask_ || v.board() != seen_board_ ||
                         g.state.credits != seen_credits_ || v.led() != seen_led_;
    if (!pending_ && (changed || policy_->watching())) {
        seen_mask_ = v.armed_mask();
        seen_board_ = v.board();
        seen_credits_ = g.state.credits;
        if (v.led() != seen_led_) seen_led_ = v.led();
        if (auto m = policy_->next(*view_, dice_)) {
            pending_ = true;
            move_ = *m;
            move_at_ = clock_.now_ms() + std::max(0, m->after_ms);
        }
    }
}

void Table::press(Button b) {
    Game& g = *game_;
    auto [screen, widget] = view_->target(b);
    if (!screen) return;
    note_money();
    const int credits_before = cents(g.state.credits);
    const bool shuffling = cab_->bonus_timer->enabled;
    const int shock_face = board_ && g.state.award_name == "electricshock" ? board_->shock_step : 0;
    const int rung = board_ ? board_->ladder_pos : 0;
    const bool taken = g.press(*screen, *widget);
    last_credits_ = g.state.credits;  // a stake is no repeat
    if (!taken) return;
    switch (b) {
    case Button::Start:
        if (cents(g.state.credits) == credits_before - 25) stake_taken();
        break;
    case Button::Stopper:
        if (shuffling && !cab_->bonus_timer->enabled) count(kTrailFeature + std::clamp(cab_->bonus_pick, 1, 12) - 1);
        break;
    case Button::TakeFeature:
        took_feature_ = true;
        if (rung >= 1 && rung <= 10) count(kBoardAward + rung - 1);
        else if (rung == 11) count(kJackpotRepeater);
        break;
    case Button::TakeShots:
        took_shots_ = true;
        count(kShotsTaken);
        break;
    case Button::TakeCash:
        took_cash_ = true;
        break;
    case Button::Stop:
        if (shock_face >= 1 && shock_face <= 6 && g.state.award_name != "electricshock") count(kShockFace + shock_face - 1);
        break;
    default:
        break;
    }
}

// What changed since the last look: the board coming or going, money paid
// onto the bank, the end of an extra-life rescue.
void Table::after_change() {
    view_->look();
    Board* b = view_->board();
    if (b != board_) {
        if (board_) board_closed();
        board_ = b;
        if (board_) board_opened();
    }
    if (board_) {
        const bool saving = board_->savedbyextra->enabled;
        if (saving && !saving_) count(kSavedByExtraLife);
        saving_ = saving;
    }
    note_money();
}

// Money onto the bank is paid; money off the credits outside a start press
// is a repeat bought.
void Table::note_money() {
    const MachineState& m = game_->state;
    if (m.bank != last_bank_) {
        const int paid = cents(m.bank) - cents(last_bank_);
        if (paid > 0) {
            play_paid_ += paid;
            fig_.paid_cents += paid;
        }
        last_bank_ = m.bank;
    }
    if (m.credits != last_credits_) {
        const int spent = cents(last_credits_) - cents(m.credits);
        if (spent > 0) fig_.repeat_cents += spent;
        last_credits_ = m.credits;
    }
}

void Table::stake_taken() {
    if (in_play_) end_play();
    in_play_ = true;
    play_stuck_ = false;
    play_paid_ = 0;
    hit_ = {};
    ++fig_.plays;
    fig_.staked_cents += 25;
    last_stake_ms_ = clock_.now_ms();
    policy_->new_play();
    view_->challenge_seen = false;
    if (plays_done_) plays_done_->fetch_add(1, std::memory_order_relaxed);
    if (fig_.plays % plan_.curve_every == 0) {
        const std::size_t i = static_cast<std::size_t>(fig_.plays / plan_.curve_every) - 1;
        if (res_.curve.size() <= i) res_.curve.resize(i + 1);
        CurvePoint& p = res_.curve[i];
        p.batches += 1;
        p.staked_cents += fig_.staked_cents;
        p.paid_cents += fig_.paid_cents;
        p.payout_milli += std::llround(static_cast<double>(game_->state.payout_percent) * 1000.0);
    }
}

// A play ends where the next stake is taken (or the game or batch ends):
// everything paid meanwhile is its prize.
void Table::end_play() {
    in_play_ = false;
    res_.prizes[play_paid_] += 1;
    for (int e = 0; e < kEventCount; ++e)
        if (hit_[e]) {
            tally_[e].plays += 1;
            tally_[e].paid_cents += play_paid_;
        }
    hit_ = {};
}

bool Table::game_over() const {
    const MachineState& m = game_->state;
    if (m.credits != 0.0f || m.bank >= 1.0f || m.win != 0.0f || m.nudges != 0 || board_) return false;
    if (cab_->stopper->enabled || cab_->banktocredits->enabled || cab_->any_enabled(PlayBusy)) return false;
    return true;
}

void Table::board_opened() {
    count(kBoardVisit);
    took_cash_ = took_feature_ = took_shots_ = saving_ = false;
}

void Table::board_closed() {
    const MachineState& m = game_->state;
    if (m.award_name == "jackpot") count(kEndJackpot);
    else if (took_feature_) count(kEndFeature);
    else if (took_shots_) count(kEndShots);
    else if (took_cash_) count(kEndCash);
    else if (m.win == 0.0f) count(kEndLost);
    else count(kEndOther);
}

// The board's roll draws 1..12 and throws a draw away by the first rule that
// applies; the same rules, read off the board, name the rule.
void Table::watch_draw(int n, int v) {
    if (n != 12 || !board_) return;
    const Board& b = *board_;
    if (v == b.previous_number) return;  // not counted
    if (b.roll_attempts + 1 >= kLastCountedDraw) {
        count(kTwentiethDraw);
        return;
    }
    RollSituation s;
    s.hi = b.gamble_choice == "hi";
    s.previous_number = b.previous_number;
    s.ladder_pos = b.ladder_pos;
    s.invincible = game_->state.invincible;
    s.payout_percent = game_->state.payout_percent;
    s.first_gamble = b.first_gamble;
    s.nolose_shown = b.nolose->visible;
    s.luckyseven_shown = b.luckyseven->visible;
    if (const int rule = throw_away_rule(s, v); rule >= 1 && rule <= 8) count(kDiceRule + rule - 1);
}

}  // namespace

fs::path shipped_accounts() {
    for (const char* dir : {SCORVIX_DEFAULTS_DIR, SCORVIX_ASSETS_DIR})
        if (fs::is_regular_file(fs::path(dir) / "game.dat") && fs::is_regular_file(fs::path(dir) / "hscore.dat"))
            return dir;
    throw std::runtime_error(std::string("the shipped game.dat and hscore.dat are in neither ") + SCORVIX_DEFAULTS_DIR +
                             " nor " + SCORVIX_ASSETS_DIR);
}

Results run_batch(const RunPlan& plan, int batch, const fs::path& accounts, std::atomic<std::int64_t>* plays_done) {
    Table t(plan, batch, accounts, plays_done);
    return t.run();
}

}  // namespace scorvix::sim
