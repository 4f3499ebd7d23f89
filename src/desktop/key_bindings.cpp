/*
 * Keeps the fixed table of buttons the keyboard can press, with their default keys, and the widget
 * that Escape presses on each side screen. KeyBindings stores only one key per button id, in a
 * hash filled from the table's defaults. button_for, binding_of and clash walk the table and read
 * each button's current key through key_of, so where two buttons match, the one earlier in the
 * table wins. Every comparison treats keypad Enter and Return as the same key.
 */
#include "desktop/key_bindings.h"

#include <QKeySequence>
#include <array>
#include <cstring>

namespace scorvix::desktop {

namespace {

// The cabinet's defaults follow the labels on its buttons; on the board the
// take buttons take their first letters (M for the cash, X for the shots'
// target) and collect takes Enter, so that Space hammered for the next play
// never collects a prize.
constexpr std::array<KeyButton, 15> kButtons = {{
    {"start", "main", "start", "Start", Qt::Key_Space},
    {"hold1", "main", "hold1", "Hold 1", Qt::Key_1},
    {"hold2", "main", "hold2", "Hold 2", Qt::Key_2},
    {"hold3", "main", "hold3", "Hold 3", Qt::Key_3},
    {"cancel", "main", "cancelbutton", "Cancel", Qt::Key_C},
    {"stopper", "main", "stopper", "Stop", Qt::Key_S},
    {"transfer", "main", "transfer", "Transfer", Qt::Key_T},
    {"hi", "feature", "hibutton", "Hi", Qt::Key_H},
    {"lo", "feature", "lobutton", "Lo", Qt::Key_L},
    {"exchange", "feature", "exchangebutton", "Exchange", Qt::Key_E},
    {"takefeature", "feature", "featurebutton", "Take feature", Qt::Key_F},
    {"takecash", "feature", "cashbutton", "Take cash", Qt::Key_M},
    {"takeshots", "feature", "shotbutton", "Take shots", Qt::Key_X},
    {"stopfeature", "feature", "stopfeature", "Stop", Qt::Key_S},
    {"collect", "feature", "collect", "Collect", Qt::Key_Return},
}};

// A side screen and the widget that its Escape key presses.
struct Back {
    const char* screen;
    const char* widget;
};
// Searched in order by back_button; a screen that is not listed gets no back button.
constexpr std::array<Back, 5> kBack = {{{"highscores", "Picture2"},
                                        {"statistics", "Picture1"},
                                        {"wintable", "Picture3"},
                                        {"reelguide", "Picture1"},
                                        {"frmAbout", "cmdOK"}}};

// Enter on the main keyboard and on the keypad are one key to a player.
int same_key(int key) { return key == Qt::Key_Enter ? Qt::Key_Return : key; }

}  // namespace

// The span views the static table, so a KeyButton pointer taken from it stays valid for the whole
// run.
std::span<const KeyButton> key_buttons() { return kButtons; }

// Linear search by screen name, first match wins: "wintable" gives "Picture3", and any unlisted
// screen gives null.
const char* back_button(const std::string& screen) {
    for (const Back& b : kBack)
        if (screen == b.screen) return b.widget;
    return nullptr;
}

// 0 is the value of an unbound button. Return is named "Enter" because keypad Enter is stored as
// Return, so both show one name.
QString key_name(int key) {
    if (key == 0) return QStringLiteral("none");
    if (key == Qt::Key_Return) return QStringLiteral("Enter");
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// 0 and Key_unknown count as reserved here, so a caller that allows an unbound button must accept
// 0 before asking.
bool key_reserved(int key) {
    switch (key) {
    case Qt::Key_Escape: case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_F1: case Qt::Key_F11:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
    case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Menu: case Qt::Key_CapsLock:
    case Qt::Key_NumLock: case Qt::Key_unknown: case 0:
        return true;
    default:
        return false;
    }
}

// Every table id gets its default, so key_of never falls back to its 0 default for a button in the
// table.
KeyBindings::KeyBindings() {
    for (const KeyButton& b : kButtons) set(b.id, b.default_key);
}

// Unbound buttons hold 0, so key 0 must never match one. Keypad Enter on "feature" finds collect,
// which holds Return. Stopper and stopfeature both default to S, and the screen test keeps them
// apart.
const KeyButton* KeyBindings::button_for(const std::string& screen, int key) const {
    if (key == 0) return nullptr;
    key = same_key(key);
    for (const KeyButton& b : kButtons)
        if (screen == b.screen && same_key(key_of(b.id)) == key) return &b;
    return nullptr;
}

// A button whose key is 0 counts as having no binding.
const KeyButton* KeyBindings::binding_of(const std::string& screen, const std::string& widget) const {
    for (const KeyButton& b : kButtons)
        if (screen == b.screen && widget == b.widget && key_of(b.id) != 0) return &b;
    return nullptr;
}

// Checks each pair once (15 buttons give 105 pairs) and reports only the first clash in table
// order. Pairs on different screens or with an unbound button never clash.
QString KeyBindings::clash() const {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        for (std::size_t j = i + 1; j < kButtons.size(); ++j) {
            const KeyButton &a = kButtons[i], &b = kButtons[j];
            const int k = same_key(key_of(a.id));
            if (k == 0 || std::strcmp(a.screen, b.screen) != 0 || k != same_key(key_of(b.id))) continue;
            const QString where = std::strcmp(a.screen, "main") == 0 ? QStringLiteral("cabinet")
                                                                     : QStringLiteral("feature board");
            return QStringLiteral("%1 and %2 on the %3 both have the key %4.")
                .arg(QString::fromLatin1(a.label), QString::fromLatin1(b.label), where, key_name(k));
        }
    return {};
}

}  // namespace scorvix::desktop
