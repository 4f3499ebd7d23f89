/*
 * Maps each Event index to the "group: name" text a run reports it under. The table is read by
 * position, so its entries follow the enum in events.h one for one: twelve trail features, ten
 * board awards, shots, jackpot repeater, eight dice rules, the twentieth draw, six shock faces,
 * games played, six board endings and the extra-life save, 47 in all.
 */
#include "sim/events.h"

namespace scorvix::sim {

namespace {

// Indexed by Event value, so kDiceRule + 2 (24 + 2 = 26) reads "dice rule 3: rung 7, high payout";
// an entry inserted here without a matching enum change shifts every later name.
constexpr std::array<std::string_view, kEventCount> kNames = {
    "trail feature: SUPER HOLD", "trail feature: TRAIL SKILL", "trail feature: SELECTOR",
    "trail feature: TRAIL CLIMBER", "trail feature: RESPIN", "trail feature: BOOST", "trail feature: SUPER BOOST",
    "trail feature: NUDGES", "trail feature: ADD AGAIN", "trail feature: SPIN A WIN", "trail feature: STOPPER",
    "trail feature: NUMBER RUNNER",
    "board award: Bar Spinner", "board award: Money Belt", "board award: CashPot", "board award: FastCash",
    "board award: Reel Skill", "board award: Pick a Win", "board award: Win Spins", "board award: Super Moneybelt",
    "board award: Let's Spin", "board award: Win Streak",
    "board award: shots", "board award: jackpot repeater",
    "dice rule 1: top of the board", "dice rule 2: low start, high payout", "dice rule 3: rung 7, high payout",
    "dice rule 4: rung 10, high payout", "dice rule 5: invincible game", "dice rule 6: first gamble",
    "dice rule 7: no-lose token", "dice rule 8: lucky-7 token",
    "dice rule: twentieth draw taken",
    "shock face: CHANGE NUMBER", "shock face: EXTRA LIFE", "shock face: EXTRA EXCHANGE", "shock face: LUCKY 7",
    "shock face: NO LOSE", "shock face: GAME OVER",
    "board: games played",
    "board ending: lost", "board ending: cash taken", "board ending: feature taken", "board ending: shots",
    "board ending: jackpot", "board ending: other",
    "board: saved by extra life",
};

}  // namespace

// Negative or too-large indices, such as 47 (kEventCount), give "unknown" instead of reading
// outside the table.
std::string_view event_name(int e) { return e >= 0 && e < kEventCount ? kNames[e] : "unknown"; }

}  // namespace scorvix::sim
