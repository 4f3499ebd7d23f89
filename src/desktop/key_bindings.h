// The keyboard's game buttons: which key presses which button of the cabinet
// and the feature board. A key goes down and up on a button exactly as the
// mouse does; the player may give any button another key.
#pragma once
#include <QHash>
#include <QString>
#include <span>
#include <string>

namespace scorvix::desktop {

// One button the keyboard can press: the screen and widget it presses, the
// name a player reads, and its default key.
struct KeyButton {
    const char* id;      // the settings key
    const char* screen;  // "main" or "feature"
    const char* widget;
    const char* label;
    int default_key;  // a Qt::Key
};

// Every cabinet and board button, cabinet first, in the order they sit.
std::span<const KeyButton> key_buttons();

// The back (or OK) button a side screen's Escape key presses, or null.
const char* back_button(const std::string& screen);

// The name of a key as a player reads it ("Space", "H", "Enter").
QString key_name(int key);

// Keys a button may not take: those kept for menus, windows and dialogs.
bool key_reserved(int key);

class KeyBindings {
public:
    KeyBindings();  // the defaults
    int key_of(const char* id) const { return keys_.value(QString::fromLatin1(id), 0); }
    void set(const char* id, int key) { keys_[QString::fromLatin1(id)] = key; }
    // The button a key presses on a screen, or null.
    const KeyButton* button_for(const std::string& screen, int key) const;
    // The binding of a screen's widget, or null when it has no key.
    const KeyButton* binding_of(const std::string& screen, const std::string& widget) const;
    // The first two buttons of one screen that share a key, or an empty text.
    QString clash() const;
    bool operator==(const KeyBindings&) const = default;

private:
    QHash<QString, int> keys_;
};

}  // namespace scorvix::desktop
