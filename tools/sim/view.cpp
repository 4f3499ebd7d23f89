/*
 * Gives a policy its picture of the machine by reading the cabinet's and the feature board's
 * widgets, never the rules' state. look() decides whether the board is the front screen, rebinds
 * the fifteen button slots (cabinet buttons 0..6, board buttons 7..14) and rebuilds the armed
 * bitmask. Every armed() and target() answer reflects the last look(), so it must run after each
 * tick and input. The other accessors turn lamp, reel, dice and panel picture names into numbers.
 */
#include "sim/view.h"

#include <cstdlib>

#include "board/board.h"
#include "cabinet/cabinet.h"
#include "cabinet/reel_band.h"
#include "runtime/game.h"
#include "runtime/money.h"
#include "trail/trail_lamps.h"

namespace scorvix::sim {

namespace {

// A lasting empty string, so board_led() can return a reference when no board is up.
const std::string kNone;

// Indexed by the Button value, so the order must follow the enum's.
const char* const kButtonNames[kButtonCount] = {
    "main.start", "main.stopper", "main.transfer", "main.cancelbutton", "main.hold1", "main.hold2", "main.hold3",
    "feature.hibutton", "feature.lobutton", "feature.exchangebutton", "feature.featurebutton",
    "feature.cashbutton", "feature.shotbutton", "feature.stopfeature", "feature.collect",
};

// Whole cents of a money amount as the money line prints it.
int cents(float amount) { return static_cast<int>(on_cents(amount) * 100.0f + (amount >= 0 ? 0.5f : -0.5f)); }

}  // namespace

const char* button_name(Button b) { return kButtonNames[static_cast<int>(b)]; }

// Looking once here fills the targets before the first armed() or target() query.
View::View(Game& g, Cabinet& c) : g_(g), cab_(c) { look(); }

void View::look() {
    // The board, when it is up, is the window in front; nothing else of the
    // machine opens over the cabinet while a policy plays.
    Board* b = nullptr;
    Screen* a = g_.active();
    // The static_cast relies on a screen named "feature" being a Board.
    if (a && a != &cab_ && a->shown && (a == board_ || a->name() == "feature")) b = static_cast<Board*>(a);
    // Rebinding happens only when the board comes or goes, or on the first look, when slot 0 is
    // still unset.
    if (b != board_ || !targets_[0].first) {
        board_ = b;
        Cabinet& c = cab_;
        Widget* cabinet_buttons[] = {c.start, c.stopper, c.transfer, c.cancelbutton, c.hold[1], c.hold[2], c.hold[3]};
        for (int i = 0; i < 7; ++i) targets_[i] = {&c, cabinet_buttons[i]};
        // With no board, the board slots are cleared so target() reports them as not shown.
        for (int i = 7; i < kButtonCount; ++i) targets_[i] = {nullptr, nullptr};
        if (b) {
            Widget* board_buttons[] = {b->hibutton,   b->lobutton,  b->exchangebutton, b->featurebutton,
                                       b->cashbutton, b->shotbutton, b->stopfeature,   b->collect};
            for (int i = 7; i < kButtonCount; ++i) targets_[i] = {b, board_buttons[i - 7]};
        }
    }
    armed_ = 0;
    // While input is blocked, no button counts as armed. Without a board, only the seven cabinet
    // slots are read, because the board slots hold no widget.
    if (!g_.input_blocked())
        for (int i = 0; i < (board_ ? kButtonCount : 7); ++i) {
            const Widget& w = *targets_[i].second;
            if (w.enabled && w.visible) armed_ |= 1u << i;
        }
    // 0x7F covers bits 0..6, the cabinet buttons.
    if (!cab_.shown) armed_ &= ~0x7Fu;
    // The challenge types itself after the display's seven-space indent.
    const std::string& led = cab_.displayline->text;
    // Needs at least 16 characters, the 7-space indent plus "DONT HOLD". The flag is only ever set
    // here.
    if (!challenge_seen && led.size() >= 16 && led.compare(7, 9, "DONT HOLD") == 0) challenge_seen = true;
}

std::pair<Screen*, Widget*> View::target(Button b) const {
    const auto& t = targets_[static_cast<int>(b)];
    // A slot whose screen has since been hidden answers as absent.
    if (!t.first || !t.first->shown) return {nullptr, nullptr};
    return t;
}

std::int64_t View::now_ms() const { return g_.seq.clock().now_ms(); }

bool View::message_open() const { return g_.dialog() != nullptr; }

const std::string& View::led() const { return cab_.displayline->text; }
const std::string& View::board_led() const { return board_ ? board_->displayline->text : kNone; }
// The cabinet's money meters, which its money line shows.
int View::credits_cents() const { return cents(g_.state.credits); }
int View::bank_cents() const { return cents(g_.state.bank); }

bool View::hold_lamp_lit(int reel) const { return cab_.hold[reel]->image == "holdpiclight"; }
bool View::hold_shows_stop(int reel) const { return cab_.hold[reel]->image.starts_with("stoppic"); }
bool View::stopper_lit() const { return cab_.stopper->image == "stoppiclight"; }
bool View::trail_lit(int square) const { return scorvix::trail_lit(cab_, square); }

int View::trail_top() const {
    for (int s = 9; s >= 1; --s)
        if (trail_lit(s)) return s;
    return 0;
}

ReelWindow View::reel(int r) const {
    const std::string& img = cab_.reel[r]->image;
    // Matches the window picture against each of the 16 stops. A picture that is no stop gives
    // stop 0 and an empty symbol.
    for (int s = 1; s <= 16; ++s)
        if (reel_stop(s).image == img) return {s, reel_stop(s).symbol};
    return {};
}

int View::nudge_lamps() const {
    // "nudge0", "nudge1", "nudge12", "nudge123", "nudge1234" count held
    // nudges lamp by lamp; "nudge2" .. "nudge4" light one lamp of a count.
    const std::string& img = cab_.Picture1->image;
    if (img.size() < 6 || img.compare(0, 5, "nudge") != 0) return 0;
    // A run of lamps counts its digits: "nudge123" has 8 characters, so 8 - 5 = 3.
    if (img.size() > 6) return static_cast<int>(img.size()) - 5;
    // A single digit is the count itself: "nudge3" gives 3, "nudge0" gives 0.
    return img[5] - '0';
}

int View::dice_shown() const {
    if (!board_) return 0;
    const std::string& img = board_->dicepic->image;  // "dice7pic"
    if (img.size() < 8 || img.compare(0, 4, "dice") != 0) return 0;
    // atoi stops at the "pic": "dice12pic" gives 12.
    return std::atoi(img.c_str() + 4);
}

bool View::cash_rung_lit(int rung) const {
    if (!board_ || rung < 1 || rung > 10) return false;
    const std::string& img = board_->cash_rung[rung]->image;
    // A rung counts as lit when its picture name ends in 'l'.
    return !img.empty() && img.back() == 'l';
}

int View::rung_lit() const {
    if (!board_) return 0;
    const Board& b = *board_;
    // The jackpot square outranks every rung.
    if (b.jp_square->image == "jpotlight") return 11;
    // Scans from the top down. A rung is lit by its cash lamp or by a yellow f or s label.
    for (int k = 10; k >= 1; --k)
        if (cash_rung_lit(k) || b.f[k]->forecolour == rgb(255, 255, 0) || b.s[k]->forecolour == rgb(255, 255, 0))
            return k;
    return 0;
}

int View::shock_face() const {
    if (!board_) return 0;
    const std::string& img = board_->qpanel->image;  // "qpanel1" .. "qpanel6"
    // Exactly 7 characters, so the face is the one digit after "qpanel".
    if (img.size() != 7 || img.compare(0, 6, "qpanel") != 0) return 0;
    return img[6] - '0';
}

bool View::extra_life_lit() const { return board_ && board_->el->visible; }

}  // namespace scorvix::sim
