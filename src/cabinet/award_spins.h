// Award spins: the board's and the trail's awards played on the reels. The
// award chooses its line first and the reels are made to show it.
#pragma once

namespace scorvix {

class Game;

// How a line is drawn at a payout percentage: 1..n, or, in a gap between
// two bands (n = 0), the line chosen last time when this award has it and
// otherwise 1..gap_n, the band below.
struct LineDraw {
    int n;
    int gap_n;
};
LineDraw pick_a_win_draw(float payout_percent);
LineDraw bar_spinner_draw(float payout_percent);
LineDraw win_spins_draw(float payout_percent);

// The prize of a line of win streak, pick a win and win spins (1..7; 0 for
// any other line, which lands nothing).
float award_line_prize(int line);

// The award starts; each disarms start and sets spinreel1 going.
void start_win_streak_spin(Game& g);
void start_pick_a_win_spin(Game& g);
void start_win_spins_spin(Game& g);
void start_bar_spinner_spin(Game& g);

// spinreel1 .. spinreel3
void spinreel_tick(Game& g, int timer);

// Let's spin: the three reels step down the band together until the
// stopper stops them.
void rollem_tick(Game& g);
// The stopper's press while the reels roll.
void stop_reel_roll(Game& g);

// A new game: the awards' own counters go back to where an award starts.
void reset_award_counters(Game& g);

}  // namespace scorvix
