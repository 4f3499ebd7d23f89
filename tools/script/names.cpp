/*
 * Maps a dotted name to a Prop: a getter giving the printed form and, where the name can be
 * written, a setter that parses and stores a value. The props capture references into the Game,
 * its screens, widgets and timers, or the recorded ports, so they read live state when called and
 * must be used only while those objects live. resolve chooses the form by the number of parts and
 * the first part. Any ScriptError raised on the way is thrown again with the full name in front.
 */
#include "names.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lexer.h"
#include "runtime/game.h"
#include "runtime/numbers.h"
#include "script_ports.h"

namespace scorvix::script {

namespace {

// Empty parts are kept: "a..b" gives a, "", b, and an empty name gives one empty part.
std::vector<std::string_view> split_dots(std::string_view s) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t dot = s.find('.');
        parts.push_back(s.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        s.remove_prefix(dot + 1);
    }
}

// Only the exact lowercase words are accepted; on any other text, out is left as it was.
bool parse_bool(std::string_view s, bool& out) {
    if (s == "true") out = true;
    else if (s == "false") out = false;
    else return false;
    return true;
}

bool parse_int(std::string_view s, long long lo, long long hi, long long& out) {
    return read_whole(s, lo, hi, out);
}

std::string bool_text(bool b) { return b ? "true" : "false"; }

Prop bool_prop(bool& b) {
    return {false, [&b] { return bool_text(b); }, [&b](std::string_view s) { return parse_bool(s, b); }};
}

Prop text_prop(std::string& t) {
    return {true, [&t] { return t; }, [&t](std::string_view s) {
                t = s;
                return true;
            }};
}

template <typename T>
Prop int_prop(T& v, long long lo, long long hi) {
    // The text is parsed as a long long and range-checked before the cast to T, so a refused value
    // leaves v unchanged.
    return {false, [&v] { return std::to_string(v); }, [&v, lo, hi](std::string_view s) {
                long long x = 0;
                if (!parse_int(s, lo, hi, x)) return false;
                v = static_cast<T>(x);
                return true;
            }};
}

// An empty setter makes set refuse the name as one that cannot be set.
Prop read_only(bool text, std::function<std::string()> get) { return {text, std::move(get), {}}; }

Prop widget_prop(Widget& w, std::string_view prop) {
    if (prop == "image") return text_prop(w.image);
    if (prop == "enabled") return bool_prop(w.enabled);
    if (prop == "visible") return bool_prop(w.visible);
    if (prop == "blink") return bool_prop(w.blink);
    if (prop == "text") return text_prop(w.text);
    // The colour properties take 0..16777215, the 24-bit range.
    if (prop == "colour") return int_prop(w.colour, 0, 0xFFFFFF);
    if (prop == "backcolour") return int_prop(w.backcolour, 0, 0xFFFFFF);
    if (prop == "forecolour") return int_prop(w.forecolour, 0, 0xFFFFFF);
    if (prop == "left") return int_prop(w.geom.left, -1000000, 1000000);
    if (prop == "top") return int_prop(w.geom.top, -1000000, 1000000);
    if (prop == "width") return int_prop(w.geom.width, 0, 1000000);
    if (prop == "height") return int_prop(w.geom.height, 0, 1000000);
    throw ScriptError("widget " + w.name + " has no property " + std::string(prop));
}

// Setting a timer acts as the game's own enable/disable/set_interval do.
Prop timer_prop(Timer& t, std::string_view prop) {
    if (prop == "enabled")
        return {false, [&t] { return bool_text(t.enabled); }, [&t](std::string_view s) {
                    bool on = false;
                    if (!parse_bool(s, on)) return false;
                    t.set_enabled(on);
                    return true;
                }};
    if (prop == "interval")
        return {false, [&t] { return std::to_string(t.interval); }, [&t](std::string_view s) {
                    long long ms = 0;
                    // Intervals from 0 to 65535 ms are accepted.
                    if (!parse_int(s, 0, 65535, ms)) return false;
                    t.set_interval(static_cast<int>(ms));
                    return true;
                }};
    throw ScriptError("timer " + t.name + " has no property " + std::string(prop));
}

// Reuses the field's own getter and setter, so the field decides whether it is text and which
// values it takes.
Prop field_prop(Field& f) {
    Prop p;
    p.text = f.is_text;
    p.get = f.get;
    p.set = f.set;
    return p;
}

const char* icon_text(DialogIcon i) {
    switch (i) {
    case DialogIcon::Question: return "question";
    case DialogIcon::Warning: return "warning";
    case DialogIcon::Critical: return "critical";
    case DialogIcon::Information: return "information";
    case DialogIcon::None: break;
    }
    // No icon gives the empty text.
    return "";
}

Prop dialog_prop(Game& g, std::string_view part) {
    // Each getter checks for an open box when it is called, so reading with no box open gives the
    // empty text rather than an error.
    if (part.empty()) return read_only(true, [&g] { return g.dialog() ? g.dialog()->text : std::string(); });
    if (part == "title") return read_only(true, [&g] { return g.dialog() ? g.dialog()->title : std::string(); });
    if (part == "icon")
        return read_only(true, [&g] { return std::string(g.dialog() ? icon_text(g.dialog()->icon) : ""); });
    if (part == "buttons")
        return read_only(true, [&g] {
            if (!g.dialog()) return std::string();
            return std::string(g.dialog()->buttons == DialogButtons::YesNo ? "yesno" : "ok");
        });
    throw ScriptError("unknown name dialog." + std::string(part));
}

Prop sysinfo_prop(ScriptSysInfo& si, std::string_view part) {
    auto optional_text = [](std::optional<std::string>& v) {
        // Setting stores the text even when it is empty, which makes the value present; reading
        // gives "" either way.
        return Prop{true, [&v] { return v.value_or(""); }, [&v](std::string_view s) {
                        v = std::string(s);
                        return true;
                    }};
    };
    if (part == "path") return optional_text(si.path);
    if (part == "location") return optional_text(si.location);
    if (part == "started") return read_only(true, [&si] { return si.started; });
    throw ScriptError("unknown name sysinfo." + std::string(part));
}

Prop screen_prop(Game& g, std::string_view sname, const std::vector<std::string_view>& parts) {
    const std::string n(sname);
    // loaded and shown are checked before can_load and find, so they read false for a screen that
    // is not loaded. n is a copy because the getter outlives the string_view.
    if (parts.size() == 2 && parts[1] == "loaded")
        return read_only(false, [&g, n] { return bool_text(g.find(n) != nullptr); });
    // Reading a name never loads a screen: a load step changes the run (the
    // table moves its entries, the name entry plays its cue).
    if (parts.size() == 2 && parts[1] == "shown")
        return read_only(false, [&g, n] {
            const Screen* s = g.find(n);
            return bool_text(s && s->shown);
        });
    // Every other form needs a screen this build can load and that is already loaded.
    if (!g.can_load(sname)) throw ScriptError("screen " + std::string(sname) + " is not available");
    Screen* found = g.find(sname);
    if (!found) throw ScriptError("screen " + std::string(sname) + " is not loaded");
    Screen& s = *found;
    if (parts.size() == 2) {
        if (parts[1] == "caption") return read_only(true, [&s] { return s.caption; });
        // caption is checked first, so a screen variable named caption cannot be reached.
        auto it = s.vars().find(parts[1]);
        if (it != s.vars().end()) return field_prop(it->second);
        throw ScriptError("screen " + std::string(sname) + " has no variable " + std::string(parts[1]));
    }
    if (parts.size() == 3) {
        // A second part is tried as a widget, then a timer, then a menu entry; the first match
        // wins.
        if (Widget* w = s.widget(parts[1])) return widget_prop(*w, parts[2]);
        if (Timer* t = s.timer(parts[1])) return timer_prop(*t, parts[2]);
        if (MenuEntry* e = s.menu_entry(parts[1])) {
            if (parts[2] == "checked") return bool_prop(e->checked);
            throw ScriptError("menu entry " + e->name + " has no property " + std::string(parts[2]));
        }
        throw ScriptError("screen " + std::string(sname) + " has no widget, timer or menu entry " +
                          std::string(parts[1]));
    }
    throw ScriptError("a screen name takes one or two parts after it");
}

}  // namespace

bool is_screen_name(const Game& g, std::string_view name) { return g.knows(name); }

Prop resolve(Game& g, Records r, std::string_view name) {
    const auto parts = split_dots(name);
    try {
        if (parts.size() == 1) {
            if (name == "active")
                return read_only(true, [&g] { return g.active() ? g.active()->name() : std::string(); });
            if (name == "dialog") return dialog_prop(g, "");
            // Reading cues empties the record, so two reads in a row give the sounds played and
            // then the empty text.
            if (name == "cues") return read_only(true, [&c = r.cues] { return c.take(); });
            if (name == "browser") return read_only(true, [&b = r.browser] { return b.last; });
            if (name == "exited") return read_only(false, [&g] { return bool_text(g.exited()); });
            // Machine-state fields are looked up only after the fixed names, so a field with one
            // of those names is hidden.
            auto it = g.fields.find(name);
            if (it != g.fields.end()) return field_prop(it->second);
        } else if (parts[0] == "dialog" && parts.size() == 2) {
            return dialog_prop(g, parts[1]);
        } else if (parts[0] == "sysinfo" && parts.size() == 2) {
            return sysinfo_prop(r.sysinfo, parts[1]);
        } else if (is_screen_name(g, parts[0])) {
            return screen_prop(g, parts[0], parts);
        }
    } catch (const ScriptError& e) {
        throw ScriptError("unknown name " + std::string(name) + " (" + e.what() + ")");
    }
    // Reached by a single part that names nothing, and by dialog or sysinfo with the wrong number
    // of parts.
    throw ScriptError("unknown name " + std::string(name));
}

}  // namespace scorvix::script
