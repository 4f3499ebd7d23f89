// Widgets, timers and variables of the feature board, at their design-time
// values. Rungs stand 480 twips apart, rung 1 at the bottom.
#include <string>

#include "awards/bonus_shock.h"
#include "awards/cash_pot.h"
#include "awards/climb.h"
#include "awards/exchange.h"
#include "awards/fast_cash.h"
#include "awards/hilo.h"
#include "awards/shots.h"
#include "awards/take_award.h"
#include "board/board.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

// Top edge in twips of rung k: 6960 for rung 1 and 480 higher for each rung above, so rung 10 sits
// at 6960 - 480*9 = 2640.
constexpr int rung_top(int k) { return 6960 - 480 * (k - 1); }

constexpr std::uint32_t kRed = rgb(255, 0, 0);
constexpr std::uint32_t kBlack = rgb(0, 0, 0);
constexpr std::uint32_t kWhite = rgb(255, 255, 255);

// The cash rungs keep names that do not match their values (m160 is the
// 1.20 rung).
constexpr const char* kCashNames[11] = {"", "m1", "m160", "m2", "m240", "m3",
                                        "m4", "m5", "m6", "m8", "m12"};
// Lamp captions by rung, index 0 unused; rung k's caption stands beside the start timer that
// award_timer returns for k.
constexpr const char* kFeatureNames[11] = {"",           "Bar Spinner", "Money Belt", "CashPot",
                                           "FastCash",   "Reel Skill",  "Pick a Win", "Win Spins",
                                           "Super Moneybelt", "Let's Spin", "Win Streak"};

}  // namespace

// Registers as the screen named "feature", the name board() loads it by.
Board::Board(Game& game) : Screen(game, "feature") {
    caption = "Scorvix by Marrowquill Studio";
    width = 12060;
    height = 8895;
    background = "back_pic";
    resizable = true;
    // The board stays in front of the cabinet until its game ends: a click
    // on the cabinet must not bury it.
    topmost = true;
    // Widgets first, then the name table over the board's counters and flags.
    layout();
    bind_vars();
}

// A static_cast with no check: whatever screen is loaded as "feature" is taken to be this Board.
Board& board(Game& g) { return static_cast<Board&>(g.load("feature")); }

void Board::layout() {
    // Handlers capture the Game, not the Board, and each one calls a free function that finds the
    // board again through board().
    Game& game = g;
    toplogo = &add_picture("toplogo", {0, 0, 12060, 1635}, "title");
    Widget& line = add_widget(WidgetKind::DisplayLine, "displayline", {2760, 1200, 6375, 375});
    line.text = " ";
    displayline = &line;
    // The jackpot square starts dark; it serves as rung 11 of all three ladders.
    jp_square = &add_picture("jp_square", {2640, 1680, 6315, 1005}, "jpotdark");

    // Each rung is one row, left to right: features lamp, features arrow, cash picture, shots
    // arrow, shots lamp. The lamps are 495 tall on a 480 step, so neighbouring rows overlap by 15
    // twips.
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        Widget& fr = add_widget(WidgetKind::TextLamp, "f" + n, {2640, rung_top(k), 1815, 495});
        fr.text = kFeatureNames[k];
        fr.font_size = 8;
        fr.backcolour = rgb(0, 0, 255);
        fr.forecolour = kBlack;
        f[k] = &fr;
        cf[k] = &add_picture("cf" + n, {4440, rung_top(k), 615, 495}, "arrow_dark");
        // The cash picture is named by its stem and starts on that stem's dark image, the same "d"
        // image cash_lamp shows, e.g. "m160d" on rung 2.
        cash_rung[k] = &add_picture(kCashNames[k], {5040, rung_top(k), 1695, 495},
                                    std::string(kCashNames[k]) + "d");
        cs[k] = &add_picture("cs" + n, {6720, rung_top(k), k == 1 ? 585 : 615, k == 1 ? 480 : 495},
                             "arrow_dark");
        Widget& sr = add_widget(WidgetKind::TextLamp, "s" + n, {7320, rung_top(k), 1650, 495});
        // Rung 1 reads "1 Shot"; rung 4 reads "4 Shots".
        sr.text = k == 1 ? "1 Shot" : n + " Shots";
        sr.font_size = 9;
        sr.backcolour = rgb(128, 0, 128);
        sr.forecolour = kBlack;
        s[k] = &sr;
    }

    qpanel = &add_picture("qpanel", {240, 2160, 2280, 3030}, "qpaneldark");
    luckyseven = &add_picture("luckyseven", {120, 6720, 2400, 690}, "luckyseven");
    el = &add_picture("el", {120, 6000, 2400, 690}, "el");
    nolose = &add_picture("nolose", {120, 5280, 2400, 690}, "nolose");
    // The three tokens start hidden; the dice roll treats a visible nolose or luckyseven picture
    // as a token held, so hidden means none.
    for (Widget* t : {el, nolose, luckyseven}) t->visible = false;

    dicepic = &add_picture("dicepic", {9840, 3960, 1485, 1485}, "dice1pic");
    for (int n = 1; n <= 12; ++n) {
        // Numerals 1..6 form the left column at x 9600 and 7..12 the right column at 11325; each
        // row step is 240 twips above 5160, so 9 has row 2 and top 4680.
        const int row = (n - 1) % 6;  // 1 and 7 at the bottom
        Widget& w = add_widget(WidgetKind::Label, "dicenum" + std::to_string(n),
                               {n <= 6 ? 9600 : 11325, 5160 - 240 * row, 255, 255});
        w.text = std::to_string(n);
        w.font_size = 7;
        w.backcolour = kBlack;
        w.forecolour = kWhite;
        w.align = 2, w.transparent = true;  // a lit numeral on the board, no box
        dicenum[n] = &w;
    }
    // Builds a red-lettered label on the board's black, used for HI, LO and the two LOSE words.
    auto big_label = [this](const char* n, Rect r, const char* text, int size) {
        Widget& w = add_widget(WidgetKind::Label, n, r);
        w.text = text;
        w.font_size = size;
        w.backcolour = kBlack;
        w.forecolour = kRed;
        w.align = 2, w.transparent = true;  // a lit word on the board, no box
        return &w;
    };
    hilight = big_label("hilight", {9480, 3600, 2175, 375}, "HI", 14);
    lolight = big_label("lolight", {9480, 6165, 2175, 375}, "LO", 14);
    // The HI and LO presses go to hibutton_pressed and lobutton_pressed with the Game; roll_dice
    // disables LO after a 1 and HI after a 12.
    hibutton = &add_button("hibutton", {9840, 5400, 765, 765}, "hipicdark", [&game] { hibutton_pressed(game); });
    lobutton = &add_button("lobutton", {10560, 5400, 765, 765}, "lopicdark", [&game] { lobutton_pressed(game); });

    Widget& pot = add_widget(WidgetKind::DisplayLine, "cashpotbox", {10035, 2550, 1200, 405});
    pot.text = " ";
    cashpotbox = &pot;
    losegamble = big_label("losegamble", {120, 7080, 1455, 495}, "LOSE", 18);
    losegamble1 = big_label("losegamble1", {10560, 7080, 1335, 375}, "LOSE", 14);

    bottom = &add_picture("bottom", {0, 7560, 12135, 1335}, "bottom");
    // Every bottom button starts disabled; game code enables the one it needs, such as the active
    // ladder's take button after a number change.
    auto bottom_button = [this](const char* n, int left, const char* image, std::function<void()> press) {
        Widget& w = add_button(n, {left, 7680, 1200, 975}, image, std::move(press));
        w.enabled = false;
        return &w;
    };
    exchangebutton = bottom_button("exchangebutton", 960, "exchangepicdark", [&game] { exchangebutton_pressed(game); });
    featurebutton = bottom_button("featurebutton", 2880, "featurepicdark", [&game] { featurebutton_pressed(game); });
    cashbutton = bottom_button("cashbutton", 5280, "cashpicdark", [&game] { cashbutton_pressed(game); });
    shotbutton = bottom_button("shotbutton", 7560, "shotspicdark", [&game] { shotbutton_pressed(game); });
    stopfeature = bottom_button("stopfeature", 9120, "stoppicdark", [&game] { stopfeature_pressed(game); });
    collect = bottom_button("collect", 10680, "collectpicdark", [&game] { collect_pressed(game); });

    // butflash is the only timer created with true; every other timer is created with false and
    // runs only once game code calls its enable(), as start_change_number does for dicespinner.
    butflash = &add_timer("butflash", 150, true, [&game] { board_butflash_tick(game); });
    invincible_timer = &add_timer("invincible_timer", 120, false, [&game] { invincible_timer_tick(game); });
    // Each dicespinner tick shows one spin frame; after twelve frames it stops itself, resets its
    // step to 1, and then either changes the number or rolls.
    dicespinner = &add_timer("dicespinner", 50, false, [&game] { dicespinner_tick(game); });
    traildown = &add_timer("traildown", 150, false, [&game] { traildown_tick(game); });
    savedbyextra = &add_timer("savedbyextra", 100, false, [&game] { savedbyextra_tick(game); });
    exittimer = &add_timer("exittimer", 100, false, [&game] { exittimer_tick(game); });
    flashing_lights = &add_timer("flashing_lights", 40, false, [&game] { flashing_lights_tick(game); });
    bonus_win = &add_timer("bonus_win", 300, false, [&game] { bonus_win_tick(game); });

    // hitimer is switched off while the number changes and switched back on once the new number is
    // shown.
    hitimer = &add_timer("hitimer", 200, false, [&game] { hitimer_tick(game); });
    cashwin_effect = &add_timer("cashwin_effect", 40, false, [&game] { cashwin_effect_tick(game); });
    exchange_points = &add_timer("exchange_points", 150, false, [&game] { exchange_points_tick(game); });
    exchange_flash = &add_timer("exchange_flash", 100, false, [&game] { exchange_flash_tick(game); });
    cash_2_feature = &add_timer("cash_2_feature", 80, false, [&game] { cash_2_feature_tick(game); });
    cash_2_shot = &add_timer("cash_2_shot", 80, false, [&game] { cash_2_shot_tick(game); });
    feature_2_cash = &add_timer("feature_2_cash", 80, false, [&game] { feature_2_cash_tick(game); });
    shot_2_cash = &add_timer("shot_2_cash", 80, false, [&game] { shot_2_cash_tick(game); });

    // One start timer per features rung, in rung order; award_timer hands them out by rung.
    start_barstepper = &add_timer("start_barstepper", 150, false, [&game] { start_barstepper_tick(game); });
    start_moneybelt = &add_timer("start_moneybelt", 150, false, [&game] { start_moneybelt_tick(game); });
    start_cashpot = &add_timer("start_cashpot", 150, false, [&game] { start_cashpot_tick(game); });
    start_fastcash = &add_timer("start_fastcash", 150, false, [&game] { start_fastcash_tick(game); });
    start_reelskill = &add_timer("start_reelskill", 150, false, [&game] { start_reelskill_tick(game); });
    start_pickawin = &add_timer("start_pickawin", 150, false, [&game] { start_pickawin_tick(game); });
    start_winspins = &add_timer("start_winspins", 150, false, [&game] { start_winspins_tick(game); });
    start_supermoneybelt =
        &add_timer("start_supermoneybelt", 150, false, [&game] { start_supermoneybelt_tick(game); });
    start_letsspin = &add_timer("start_letsspin", 150, false, [&game] { start_letsspin_tick(game); });
    start_winstreak = &add_timer("start_winstreak", 150, false, [&game] { start_winstreak_tick(game); });

    cashpot_effect = &add_timer("cashpot_effect", 100, false, [&game] { cashpot_effect_tick(game); });
    fastcash = &add_timer("fastcash", 50, false, [&game] { fastcash_tick(game); });
    start_shots = &add_timer("start_shots", 200, false, [&game] { start_shots_tick(game); });
    shots_timer = &add_timer("shots_timer", 60, false, [&game] { shots_timer_tick(game); });
    arrowscroll = &add_timer("arrowscroll", 30, false, [&game] { arrowscroll_tick(game); });

    start_shock = &add_timer("start_shock", 120, false, [&game] { start_shock_tick(game); });
    shock_timer = &add_timer("shock_timer", 80, false, [&game] { shock_timer_tick(game); });
    shock_trueskill = &add_timer("shock_trueskill", 500, false, [&game] { shock_trueskill_tick(game); });
}

namespace {

// Any value outside the three ladders reads as "cash".
const char* ladder_word(Ladder l) {
    switch (l) {
    case Ladder::Cash: return "cash";
    case Ladder::Features: return "features";
    case Ladder::Shots: return "shots";
    }
    return "cash";
}

// The ladders and the yes/no flag are typed inside; the driver reads and
// writes them as the words the rules spell.
void bind_ladder(FieldTable& t, const std::string& name, Ladder& l) {
    // The getter writes the ladder's word. The setter accepts only the exact words "cash",
    // "features" and "shots"; on anything else it returns false and leaves the ladder unchanged.
    t[name] = {[&l] { return std::string(ladder_word(l)); },
               [&l](std::string_view w) {
                   for (Ladder x : {Ladder::Cash, Ladder::Features, Ladder::Shots})
                       if (w == ladder_word(x)) {
                           l = x;
                           return true;
                       }
                   return false;
               },
               true};
}

// Only the exact lower-case words "yes" and "no" are taken; "Yes" or "1" returns false and leaves
// the flag as it was.
void bind_yes_no(FieldTable& t, const std::string& name, bool& v) {
    t[name] = {[&v] { return std::string(v ? "yes" : "no"); },
               [&v](std::string_view w) {
                   if (w == "yes") v = true;
                   else if (w == "no") v = false;
                   else return false;
                   return true;
               },
               true};
}

}  // namespace

void Board::bind_vars() {
    // Each name reaches the member it spells. active_ladder and exchange_target go through ladder
    // words, first_gamble goes through yes/no, and the rest go through bind.
    FieldTable& v = vars();
    bind(v, "ladder_pos", ladder_pos);
    bind_ladder(v, "active_ladder", active_ladder);
    bind(v, "dice_number", dice_number);
    bind(v, "previous_number", previous_number);
    bind(v, "gamble_choice", gamble_choice);
    bind_yes_no(v, "first_gamble", first_gamble);
    bind(v, "roll_attempts", roll_attempts);
    bind(v, "dice_spin_step", dice_spin_step);
    bind(v, "chase_step", chase_step);
    bind(v, "finale_cycle", finale_cycle);
    bind(v, "finale_phase", finale_phase);
    bind(v, "exit_step", exit_step);
    bind(v, "button_flash_phase", button_flash_phase);
    bind(v, "award_step", award_step);
    bind(v, "shimmer_step", shimmer_step);
    bind(v, "shock_step", shock_step);
    bind(v, "shots_won", shots_won);
    bind(v, "shot_state", shot_state);
    bind(v, "shots_phase", shots_phase);
    bind(v, "fastcash_step", fastcash_step);
    bind(v, "fastcash_speed", fastcash_speed);
    bind(v, "change_draw", change_draw);
    bind(v, "luck_draw", luck_draw);
    bind(v, "climb_step", climb_step);
    bind(v, "offer_step", offer_step);
    bind(v, "exchange_pattern", exchange_pattern);
    bind(v, "exchange_points_step", exchange_points_step);
    bind(v, "exchange_flash_phase", exchange_flash_phase);
    bind_ladder(v, "exchange_target", exchange_target);
    bind(v, "exchange_rung", exchange_rung);
}

}  // namespace scorvix
