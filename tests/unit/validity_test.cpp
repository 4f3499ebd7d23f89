// The machine's named parts resolve before anything runs: every screen of
// the catalogue builds, every image it or its rules show is in the one image
// list, no two parts of a screen share a name, and every name the rules and
// the driver reach finds the widget, timer or variable it means.
#include <set>
#include <string>
#include <vector>

#include "cabinet_fixture.h"
#include "runtime/image_names.h"

using namespace scorvix;
using namespace scorvix::testing;

namespace {

class Validity : public CabinetTest {
protected:
    // Every image shown on every loaded screen, as a list of faults.
    std::vector<std::string> unknown_images() {
        std::vector<std::string> bad;
        for (Screen* s : game->screens()) {
            if (!s->background.empty() && !is_image_name(s->background))
                bad.push_back(s->name() + " background " + s->background);
            for (const auto& w : s->widgets())
                if (!w->image.empty() && !is_image_name(w->image))
                    bad.push_back(s->name() + "." + w->name + " shows " + w->image);
        }
        return bad;
    }
};

TEST_F(Validity, EveryScreenBuildsWithKnownImagesAndUniqueNames) {
    int built = 0;
    for (const ScreenMaker& maker : catalogue()) {
        if (!maker.make) continue;  // not built yet
        SCOPED_TRACE(maker.name);
        Screen& s = game->load(maker.name);
        ++built;
        EXPECT_EQ(s.name(), maker.name);
        std::set<std::string> names;
        auto unique = [&](const std::string& kind, const std::string& n) {
            EXPECT_FALSE(n.empty()) << "a " << kind << " without a name";
            EXPECT_TRUE(names.insert(n).second) << kind << " " << n << " shares its name";
        };
        for (const auto& w : s.widgets()) unique("widget", w->name);
        for (const auto& t : s.timers()) {
            unique("timer", t->name);
            EXPECT_TRUE(t->handler) << "timer " << t->name << " has no handler";
        }
        for (const Menu& m : s.menus()) {
            unique("menu", m.name);
            for (const MenuEntry& e : m.entries) unique("menu entry", e.name);
        }
    }
    EXPECT_GE(built, 3);
    EXPECT_EQ(unknown_images(), std::vector<std::string>{});
}

TEST_F(Validity, ImageListHasNoRepeats) {
    std::set<std::string_view> seen;
    for (std::string_view n : image_names()) EXPECT_TRUE(seen.insert(n).second) << n;
    EXPECT_EQ(seen.size(), 127u);
}

// Every widget and timer of the cabinet is a typed member the rules hold,
// and its name (the driver's way in) finds that same part.
TEST_F(Validity, CabinetPartsAreTypedAndFoundByName) {
    Cabinet& k = c();
    std::vector<Widget*> widgets = {k.toplogo, k.displayline, k.transfer, k.Picture1, k.nudgenow,
                                    k.trailheld, k.Picture3, k.cancelbutton, k.stopper, k.start};
    for (int r = 1; r <= 3; ++r) widgets.insert(widgets.end(), {k.reel[r], k.hold[r]});
    for (int s = 1; s <= 9; ++s) widgets.push_back(k.trail[s]);
    std::vector<Timer*> timers = {k.butflash,    k.startattract,  k.scrolltimer,     k.attracthold,
                                  k.flashtimer,  k.banktocredits, k.wintobank,       k.start_spin_in,
                                  k.dontholdany, k.letemspin,     k.addnudges,       k.nudgetimer,
                                  k.skill_nudges, k.pseudo_nudges, k.init_trail_timer, k.trail_flash,
                                  k.feature_start, k.numbers2,   k.bonusnumbers,  k.start_bonus,
                                  k.bonus_timer, k.super_hold,   k.numberrun,     k.trailskill,
                                  k.selector,    k.trailclimb,   k.trailstopper};
    for (int r = 1; r <= 3; ++r) timers.push_back(k.reelspin[r]);
    // the awards played on the reels and the display line
    for (int r = 1; r <= 3; ++r) timers.push_back(k.spinreel[r]);
    timers.insert(timers.end(), {k.rollem, k.start_winspins, k.start_winstreak, k.start_barspinner, k.start_pickawin,
                                 k.start_reelskill, k.reelskill, k.reelskill2, k.reelskill3, k.start_repeatchance,
                                 k.yes_no, k.moneybelttimer, k.bonus_win});

    for (Widget* w : widgets) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(k.widget(w->name), w) << w->name;
    }
    for (Timer* t : timers) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(k.timer(t->name), t) << t->name;
    }
    EXPECT_EQ(k.widgets().size(), widgets.size()) << "a widget the rules do not hold";
    EXPECT_EQ(k.timers().size(), timers.size()) << "a timer the rules do not hold";
}

// The names the menus' rules tick and the driver picks, and the state
// fields the driver reads by the rules' names.
TEST_F(Validity, NamesTheRulesAndTheDriverUseResolve) {
    for (const char* entry :
         {"newgame", "gstat", "hscores", "insertcoinmenu", "emenu", "freelspin", "sreelspin", "rreelspin",
          "soundon", "soundoff", "reddisp", "purpledisp", "pinkdisp", "bluedisp", "yellowdisp", "greendisp",
          "flon", "floff", "helpcontents", "rguidemenu", "wstructuremenu", "visitweb", "helpabout"})
        EXPECT_NE(c().menu_entry(entry), nullptr) << entry;
    for (const char* field :
         {"credits", "bank", "win", "money_in", "money_out", "payout_percent", "last_win", "cash_float",
          "cash_box", "main_fund", "reserve_fund", "house_take", "cash_pot", "reel_pos[1]", "reel_pos[3]",
          "line_symbol[1]", "line_symbol[3]", "sound", "flash_logo", "reelspin_mode", "display_colour",
          "nudges", "award_name", "bonus_cash", "belt_counter", "pickawin_flag", "pickawin_count",
          "pickawin_target", "winspins_left", "streak_total", "invincible", "fastcash_direction",
          "version_text", "hiscore_value[1]", "hiscore_value[10]", "hiscore_name[10]", "new_score", "exiting"})
        EXPECT_TRUE(game->fields.count(field)) << field;
    for (const char* var :
         {"reel_held[1]", "line_number[2]", "held_number[3]", "spin_step", "spin_in_armed", "dont_hold_any",
          "bad_hold_pressed", "holds_offered", "pair_holds", "effect_step", "text_step", "award_step",
          "nudge_phase", "trail_busy", "trail_position", "transfer_step", "pay_phase", "end_phase",
          "bonus_start_step", "bonus_pick", "bonus_pick_previous", "boost_squares", "super_hold_step",
          "super_hold_saved_pos[3]", "runner_count", "selector_previous", "selector_ticks", "climb_pair",
          "belt_stop", "trail_flash_count", "award_line", "winspins_total", "repeat_intro_step", "repeat_phase",
          "repeat_answer", "repeat_stop", "jackpot_repeats", "belt_tick", "belt_text", "belt_shown",
          "belt_value[3]", "bonus_win_step"})
        EXPECT_TRUE(c().vars().count(var)) << var;
    for (const ScreenMaker& maker : catalogue()) EXPECT_TRUE(game->knows(maker.name)) << maker.name;
}

// The images the rules show as they run: a player pressing every button at
// random moments through many plays never brings up a picture outside the
// list.
TEST_F(Validity, ImagesShownByTheRulesAreInTheList) {
    Hammer h{12345};
    auto next = [&h](int n) { return h.next(n); };
    const float played_before = m().money_in;
    for (int step = 0; step < 8000; ++step) {
        if (game->dialog()) game->answer(DialogAnswer::Ok);
        if (m().credits < 1.0f && m().bank < 1.0f) m().credits = 10.0f;
        const auto buttons = buttons_shown();
        auto [sc, b] = buttons[static_cast<std::size_t>(next(static_cast<int>(buttons.size())))];
        game->press(*sc, *b);
        if (game->find(sc->name()) == sc) game->release(*sc, *b);
        wait(next(400));
        const auto bad = unknown_images();
        ASSERT_EQ(bad, std::vector<std::string>{}) << "after step " << step;
    }
    EXPECT_GT(m().money_in - played_before, 100.0f) << "the run hardly played";
}

}  // namespace
