/*
 * Builds a screen's widgets, timers and menus, all owned by the screen, and finds them by name
 * with linear searches that return the first match or null. Each timer is attached to the game's
 * sequencer when it is added and detached in the destructor, so the sequencer holds no pointer to
 * a timer that has been freed.
 */
#include "runtime/screen.h"

#include "runtime/game.h"

namespace scorvix {

Screen::Screen(Game& game, std::string n) : g(game), name_(std::move(n)) {}

Screen::~Screen() {
    // Detaching here, before the timers_ vector frees the timers, removes them from the
    // sequencer's lists while they still exist.
    for (auto& t : timers_) g.seq.detach(*t);
}

Widget* Screen::widget(std::string_view n) {
    for (auto& w : widgets_)
        if (w->name == n) return w.get();
    return nullptr;
}

Timer* Screen::timer(std::string_view n) {
    for (auto& t : timers_)
        if (t->name == n) return t.get();
    return nullptr;
}

bool Screen::any_enabled(unsigned group) const {
    for (const auto& t : timers_)
        if ((t->groups & group) != 0 && t->enabled) return true;
    return false;
}

MenuEntry* Screen::menu_entry(std::string_view n) {
    for (auto& m : menus_)
        for (auto& e : m.entries)
            if (e.name == n) return &e;
    return nullptr;
}

void Screen::close_requested() { g.unload(*this); }

Widget& Screen::add_widget(WidgetKind kind, std::string n, Rect r) {
    auto w = std::make_unique<Widget>();
    w->kind = kind;
    w->name = std::move(n);
    w->geom = r;
    widgets_.push_back(std::move(w));
    // Widgets are held by unique_ptr, so this reference stays valid when more widgets are added.
    return *widgets_.back();
}

Widget& Screen::add_picture(std::string n, Rect r, std::string_view image) {
    Widget& w = add_widget(WidgetKind::Picture, std::move(n), r);
    w.image = image;
    return w;
}

Widget& Screen::add_button(std::string n, Rect r, std::string_view image, std::function<void()> press) {
    Widget& w = add_picture(std::move(n), r, image);
    w.on_press = std::move(press);
    return w;
}

Timer& Screen::add_timer(std::string n, int interval, bool enabled, std::function<void()> handler) {
    auto t = std::make_unique<Timer>();
    t->name = std::move(n);
    t->interval = interval;
    t->enabled = enabled;
    t->handler = std::move(handler);
    timers_.push_back(std::move(t));
    // The timer is attached after it is stored, so the sequencer keeps its final address. An
    // enabled timer is scheduled at once and falls due one interval from now.
    g.seq.attach(*timers_.back());
    return *timers_.back();
}

Menu& Screen::add_menu(std::string n, std::string cap) {
    menus_.push_back(Menu{std::move(n), std::move(cap), {}});
    // Menus and their entries are stored by value, so a later add_menu or add_entry may reallocate
    // the vector and invalidate the references returned.
    return menus_.back();
}

MenuEntry& Screen::add_entry(Menu& m, std::string n, std::string cap, std::function<void()> pick) {
    m.entries.push_back(MenuEntry{std::move(n), std::move(cap), false, std::move(pick)});
    return m.entries.back();
}

}  // namespace scorvix
