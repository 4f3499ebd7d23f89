// A screen: its widgets, timers, menus and variables, created by its layout
// with their design-time values.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/fields.h"
#include "runtime/sequencer.h"
#include "runtime/widget.h"

namespace scorvix {

class Game;

struct MenuEntry {
    std::string name;
    std::string caption;  // "-" for a separator
    bool checked = false;
    std::function<void()> on_pick;
    bool separator() const { return caption == "-"; }
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuEntry> entries;
};

class Screen {
public:
    Screen(Game& g, std::string name);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return name_; }

    std::string caption;
    int width = 0, height = 0;  // client area, twips
    std::string background;     // image shown behind the widgets, "" for none
    std::uint32_t backcolour = rgb(0, 0, 0);
    bool shown = false;
    bool topmost = false;
    bool closes_on_deactivate = false;  // side screens close when they lose the focus
    bool resizable = true;
    // How the window sits on the desktop: the main window carries the menu
    // bar and is the one beneath every other; the others open centred over
    // it, or centred on the desktop when it is not shown yet.
    bool main_window = false;
    bool frameless = false;
    enum class Placement { CentreOverMain, CentreOnDesktop };
    Placement placement = Placement::CentreOverMain;

    Widget* widget(std::string_view n);
    Timer* timer(std::string_view n);
    MenuEntry* menu_entry(std::string_view n);
    // Whether any timer of a group (a bitmask; any of its bits) is switched on.
    bool any_enabled(unsigned group) const;
    const std::vector<std::unique_ptr<Widget>>& widgets() const { return widgets_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    std::vector<Menu>& menus() { return menus_; }
    FieldTable& vars() { return vars_; }

    // The load step, run once the screen can be found by its name.
    virtual void on_load() {}

    // Window events, fed in by the front end (or the driver).
    virtual void activated() {}
    virtual void deactivated() {}
    virtual void close_requested();
    virtual void key_pressed(int /*code*/) {}

protected:
    Widget& add_widget(WidgetKind kind, std::string n, Rect r);
    Widget& add_picture(std::string n, Rect r, std::string_view image = {});
    Widget& add_button(std::string n, Rect r, std::string_view image, std::function<void()> press);
    Timer& add_timer(std::string n, int interval, bool enabled, std::function<void()> handler);
    Menu& add_menu(std::string n, std::string caption);
    MenuEntry& add_entry(Menu& m, std::string n, std::string caption, std::function<void()> pick = {});

    Game& g;

private:
    std::string name_;
    std::vector<std::unique_ptr<Widget>> widgets_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Menu> menus_;
    FieldTable vars_;
};

}  // namespace scorvix
