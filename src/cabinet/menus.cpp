// The cabinet's menu bar: Game, Options and Help.
#include <array>

#include "cabinet/cabinet.h"
#include "cabinet/attract.h"
#include "cabinet/startup.h"
#include "cabinet/payments.h"
#include "runtime/game.h"

namespace scorvix {

// Maps option values to colours in kColourGroup order, so 1 is pure red; slot 0 holds 0, and the
// index is first passed through clamp_index with 6.
std::uint32_t display_colour_value(int display_colour) {
    static constexpr std::array<std::uint32_t, 7> values = {
        0, rgb(255, 0, 0), rgb(255, 128, 255), rgb(255, 128, 128),
        rgb(0, 255, 255), rgb(255, 255, 0), rgb(128, 255, 128)};
    return values[clamp_index(display_colour, 6)];
}

namespace {

// Ticks `entry` and clears the tick of every other entry of its group.
template <std::size_t N>
void tick_one(Cabinet& c, const std::array<const char*, N>& group, std::string_view entry) {
    // A null menu entry is skipped; an entry string matching no name, such as "", leaves the whole
    // group unticked.
    for (const char* n : group)
        if (MenuEntry* e = c.menu_entry(n)) e->checked = entry == n;
}

// In each group the option value minus one is the array position, which set_colour and
// tick_options_from_state rely on when they index these arrays.
constexpr std::array<const char*, 3> kSpinGroup = {"freelspin", "sreelspin", "rreelspin"};
constexpr std::array<const char*, 2> kSoundGroup = {"soundon", "soundoff"};
constexpr std::array<const char*, 6> kColourGroup = {"reddisp",  "purpledisp", "pinkdisp",
                                                     "bluedisp", "yellowdisp", "greendisp"};
constexpr std::array<const char*, 2> kLogoGroup = {"flon", "floff"};

void new_pressed(Game& g) {
    // A confirmation is asked only when credits or bank hold money; with both at zero the new game
    // starts at once.
    if (g.state.credits > 0.0f || g.state.bank > 0.0f) {
        g.message({"Begin New Game", "Are you sure?", DialogIcon::Question, DialogButtons::YesNo,
                   [&g](DialogAnswer a) {
                       // Only a Yes answer starts the new game; the callback holds g by reference.
                       if (a == DialogAnswer::Yes) new_game(g);
                   }});
        return;
    }
    new_game(g);
}

void set_reelspin(Game& g, int mode, const char* entry) {
    // The mode is 1, 2 or 3, as set by the three reelspin entries of the Options menu.
    g.state.reelspin_mode = static_cast<std::int16_t>(mode);
    tick_one(cabinet(g), kSpinGroup, entry);
}

void set_sound(Game& g, bool value, const char* entry) {
    g.state.sound = value;
    tick_one(cabinet(g), kSoundGroup, entry);
}

void set_colour(Game& g, int colour) {
    g.state.display_colour = static_cast<std::int16_t>(colour);
    // colour comes from a menu entry, 1 to 6, and indexes its group at colour - 1; the display
    // line takes the new colour at once.
    tick_one(cabinet(g), kColourGroup, kColourGroup[colour - 1]);
    cabinet(g).displayline->colour = display_colour_value(colour);
}

void set_logo(Game& g, bool value, const char* entry) {
    g.state.flash_logo = value;
    tick_one(cabinet(g), kLogoGroup, entry);
    // Called after the state changes, so the logo reacts to the new value.
    logo_flash_option_changed(g);
}

void open_side_screen(Game& g, const char* name) {
    // A screen that cannot be loaded is left alone, and nothing is shown.
    if (g.can_load(name)) g.show(g.load(name));
}

}  // namespace

// The ticks that match the state; an option value out of range ticks nothing.
void tick_options_from_state(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    tick_one(c, kSoundGroup, m.sound ? "soundon" : "soundoff");
    tick_one(c, kLogoGroup, m.flash_logo ? "flon" : "floff");
    logo_flash_option_changed(g);
    // A reelspin_mode outside 1 to 3, such as 0, ticks no spin entry.
    tick_one(c, kSpinGroup, m.reelspin_mode >= 1 && m.reelspin_mode <= 3 ? kSpinGroup[m.reelspin_mode - 1] : "");
    if (m.display_colour >= 1 && m.display_colour <= 6) {
        tick_one(c, kColourGroup, kColourGroup[m.display_colour - 1]);
        c.displayline->colour = display_colour_value(m.display_colour);
    } else {
        // An out-of-range colour also leaves the display line at its current colour.
        tick_one(c, kColourGroup, "");
    }
}

void Cabinet::build_menus() {
    Game& game = g;
    Menu& gm = add_menu("gamemenu", "Game");
    add_entry(gm, "newgame", "New", [&game] { new_pressed(game); });
    // Entries titled "-" are separators added without a handler, so the wrapping loop below leaves
    // them alone.
    add_entry(gm, "sep100", "-");
    add_entry(gm, "gstat", "Statistics", [&game] { open_side_screen(game, "statistics"); });
    add_entry(gm, "hscores", "View Highscores", [&game] { open_side_screen(game, "highscores"); });
    add_entry(gm, "insertcoinmenu", "Insert Coin", [&game] { transfer_bank(game); });
    add_entry(gm, "sep11", "-");
    add_entry(gm, "emenu", "Exit", [&game] { save_and_exit(game); });

    Menu& om = add_menu("optionmenu", "Options");
    add_entry(om, "freelspin", "Fast Reelspin", [&game] { set_reelspin(game, 1, "freelspin"); });
    add_entry(om, "sreelspin", "Slow Reelspin", [&game] { set_reelspin(game, 2, "sreelspin"); });
    add_entry(om, "rreelspin", "Random Reelspin", [&game] { set_reelspin(game, 3, "rreelspin"); });
    add_entry(om, "sep1", "-");
    add_entry(om, "soundon", "Sound On", [&game] { set_sound(game, true, "soundon"); });
    add_entry(om, "soundoff", "Sound Off", [&game] { set_sound(game, false, "soundoff"); });
    add_entry(om, "sep2", "-");
    add_entry(om, "reddisp", "Red Display", [&game] { set_colour(game, 1); });
    add_entry(om, "purpledisp", "Purple Display", [&game] { set_colour(game, 2); });
    add_entry(om, "pinkdisp", "Pink Display", [&game] { set_colour(game, 3); });
    add_entry(om, "bluedisp", "Blue Display", [&game] { set_colour(game, 4); });
    add_entry(om, "yellowdisp", "Yellow Display", [&game] { set_colour(game, 5); });
    add_entry(om, "greendisp", "Green Display", [&game] { set_colour(game, 6); });
    add_entry(om, "sep4", "-");
    add_entry(om, "flon", "Flashing Logo On", [&game] { set_logo(game, true, "flon"); });
    add_entry(om, "floff", "Flashing Logo Off", [&game] { set_logo(game, false, "floff"); });

    Menu& hm = add_menu("helpmenu", "Help");
    add_entry(hm, "helpcontents", "Online Help", [&game] { game.ports.browser.open(game.help_address); });
    add_entry(hm, "sep9", "-");
    add_entry(hm, "rguidemenu", "ReelGuide", [&game] { open_side_screen(game, "reelguide"); });
    add_entry(hm, "wstructuremenu", "Win Guide", [&game] { open_side_screen(game, "wintable"); });
    add_entry(hm, "visitweb", "Visit the Website", [&game] { game.ports.browser.open(game.home_address); });
    add_entry(hm, "sep10", "-");
    add_entry(hm, "helpabout", "About", [&game] { open_side_screen(game, "frmAbout"); });

    // Clicking a reel opens the reel guide, as the ReelGuide entry does.
    for (int r = 1; r <= 3; ++r) reel[r]->on_press = [&game] { open_side_screen(game, "reelguide"); };

    // Runs after every entry exists: each handler is moved into a wrapper that first calls
    // bring_name_entry_forward, and the pick runs only when that returns false; entries added
    // after this loop are not wrapped.
    for (Menu& m : menus())
        for (MenuEntry& e : m.entries)
            if (e.on_pick)
                e.on_pick = [&game, pick = std::move(e.on_pick)] {
                    if (!bring_name_entry_forward(game)) pick();
                };
}

}  // namespace scorvix
