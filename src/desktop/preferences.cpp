/*
 * Reads and writes the Preferences through one QSettings store. Keys go in the "keys" group under
 * each button id, and the other values under slash paths. load starts from the defaults and
 * overwrites only values that read back well; save writes every field.
 */
#include "desktop/preferences.h"

#include <QSettings>
#include <algorithm>

namespace scorvix::desktop {

namespace {
QSettings settings() { return QSettings(QStringLiteral("Scorvix"), QStringLiteral("Scorvix")); }
}  // namespace

Preferences Preferences::load() {
    Preferences p;
    QSettings s = settings();
    s.beginGroup(QStringLiteral("keys"));
    for (const KeyButton& b : key_buttons()) {
        const QVariant v = s.value(QString::fromLatin1(b.id));
        bool ok = false;
        const int key = v.toInt(&ok);
        // A key the program keeps for itself, or a mangled value, falls back.
        if (v.isValid() && ok && (key == 0 || !key_reserved(key))) p.keys.set(b.id, key);
    }
    s.endGroup();
    // Two buttons of one screen on one key: the defaults, so no button is lost.
    if (!p.keys.clash().isEmpty()) p.keys = KeyBindings();
    bool ok = false;
    // A value that is not a number keeps 100; a stored 150 is clamped to 100.
    const int vol = s.value(QStringLiteral("sound/volume"), p.volume).toInt(&ok);
    if (ok) p.volume = std::clamp(vol, 0, 100);
    p.calm_flashing = s.value(QStringLiteral("display/calm_flashing"), false).toBool();
    p.full_screen = s.value(QStringLiteral("window/full_screen"), false).toBool();
    p.home_page = s.value(QStringLiteral("web/home_page")).toString().trimmed();
    return p;
}

void Preferences::save() const {
    QSettings s = settings();
    s.beginGroup(QStringLiteral("keys"));
    for (const KeyButton& b : key_buttons()) s.setValue(QString::fromLatin1(b.id), keys.key_of(b.id));
    s.endGroup();
    s.setValue(QStringLiteral("sound/volume"), volume);
    s.setValue(QStringLiteral("display/calm_flashing"), calm_flashing);
    s.setValue(QStringLiteral("window/full_screen"), full_screen);
    s.setValue(QStringLiteral("web/home_page"), home_page);
}

// fromUserInput may turn a bare host into a web address. Only https, http and file are followed;
// anything else falls back to help_page, whose fragment is replaced with "about".
QUrl home_page_url(const Preferences& p, const QUrl& help_page) {
    if (!p.home_page.isEmpty()) {
        const QUrl u = QUrl::fromUserInput(p.home_page);
        const QString scheme = u.scheme();
        if (u.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
                            scheme == QLatin1String("file")))
            return u;
    }
    QUrl about = help_page;
    about.setFragment(QStringLiteral("about"));
    return about;
}

}  // namespace scorvix::desktop
