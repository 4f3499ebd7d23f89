// The desktop's own preferences: keys, volume, calmer flashing, full screen
// and the home page. They live in the desktop's settings (QSettings), never
// in game.dat, whose format belongs to the machine.
#pragma once
#include <QString>
#include <QUrl>

#include "desktop/key_bindings.h"

namespace scorvix::desktop {

struct Preferences {
    KeyBindings keys;
    int volume = 100;            // 0..100, as the slider shows it
    bool calm_flashing = false;  // lamps and texts change at most three times a second
    bool full_screen = false;
    // "Visit the Website": empty until the game has a public home page.
    QString home_page;

    // From the player's settings; a value that is missing or out of range
    // keeps its default.
    static Preferences load();
    void save() const;
    bool operator==(const Preferences&) const = default;
};

// Where "Visit the Website" leads: the home page when one is set and is a
// web or file address, else the About section of the local help page.
QUrl home_page_url(const Preferences& p, const QUrl& help_page);

}  // namespace scorvix::desktop
