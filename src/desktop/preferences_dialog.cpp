/*
 * A push button that captures one key, and a dialog with one such button per bindable button plus
 * volume and calm flashing. Each KeyCaptureButton holds its own key. The dialog gathers them
 * through current(), which starts from the preferences it opened with, so full screen and the home
 * page pass through unchanged. After each key change the note shows any clash, and accept refuses
 * to close while one remains.
 */
#include "desktop/preferences_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <cstring>

namespace scorvix::desktop {

// ---------------------------------------------------------------- key button

KeyCaptureButton::KeyCaptureButton(QWidget* parent) : QPushButton(parent) {
    setMinimumWidth(110);
    // A click starts waiting for a key. The text stays "Press a key..." until set_key ends the
    // wait.
    connect(this, &QPushButton::clicked, this, [this] {
        capturing_ = true;
        setText(QStringLiteral("Press a key..."));
    });
}

// Also cancels a capture when it is passed its own current key.
void KeyCaptureButton::set_key(int key) {
    key_ = key;
    capturing_ = false;
    show_key();
}

void KeyCaptureButton::show_key() { setText(key_name(key_)); }

// While it waits for a key every key comes here, Tab, Space and Enter
// included, so a key that would move the focus or press a button is taken
// (or refused) rather than acted on. Escape stops waiting and keeps the key.
bool KeyCaptureButton::event(QEvent* e) {
    // Outside a capture, or for any other event, the button behaves normally.
    if (!capturing_ || (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride))
        return QPushButton::event(e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Accepting ShortcutOverride stops a menu shortcut from firing on the key being chosen.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();  // no menu shortcut while a key is being chosen
        return true;
    }
    const int key = k->key();
    if (key == Qt::Key_Escape) {
        set_key(key_);
        return true;
    }
    // Refuses any modifier other than keypad or Shift, and any reserved key: Ctrl+H is refused,
    // while Shift+H is stored as H. Shift or Ctrl pressed alone lands here too and keeps waiting.
    if (k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier) || key_reserved(key)) {
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta)
            return true;  // a modifier on its own: wait for the key itself
        emit refused(QStringLiteral("%1 is kept for the menus and windows; choose another key.")
                         .arg(QKeySequence(k->keyCombination()).toString(QKeySequence::NativeText)));
        return true;
    }
    // Keypad Enter is stored as Return, matching the table's collect key and key_name's "Enter".
    set_key(key == Qt::Key_Enter ? Qt::Key_Return : key);
    emit key_changed(key_);
    return true;
}

void KeyCaptureButton::focusOutEvent(QFocusEvent* e) {
    // Losing focus mid-capture ends the wait with the key unchanged.
    if (capturing_) set_key(key_);
    QPushButton::focusOutEvent(e);
}

// ---------------------------------------------------------------- dialog

PreferencesDialog::PreferencesDialog(const Preferences& now, QWidget* parent) : QDialog(parent), base_(now) {
    setWindowTitle(QStringLiteral("Scorvix Preferences"));
    setObjectName(QStringLiteral("preferences"));
    auto* top = new QVBoxLayout(this);

    auto* keys = new QHBoxLayout;
    // One group per screen value, with rows in table order. keys_ maps each id to its button so
    // show_prefs and current() can reach every button.
    auto key_group = [this](const char* screen, const QString& title) {
        auto* box = new QGroupBox(title);
        auto* form = new QFormLayout(box);
        for (const KeyButton& b : key_buttons()) {
            if (std::strcmp(b.screen, screen) != 0) continue;
            auto* kb = new KeyCaptureButton(box);
            kb->setObjectName(QString::fromLatin1(b.id));
            kb->setAccessibleName(QString::fromLatin1(b.label));
            form->addRow(QString::fromLatin1(b.label), kb);
            keys_[b.id] = kb;
            connect(kb, &KeyCaptureButton::refused, this, [this](const QString& why) { note_->setText(why); });
            // Rebuilds the whole binding set on each change; an empty clash text clears the note.
            connect(kb, &KeyCaptureButton::key_changed, this, [this] { note_->setText(current().keys.clash()); });
        }
        return box;
    };
    keys->addWidget(key_group("main", QStringLiteral("Cabinet keys")));
    keys->addWidget(key_group("feature", QStringLiteral("Feature board keys")));
    top->addLayout(keys);
    auto* hint = new QLabel(QStringLiteral("Click a button, then press the key you want. Escape on a side "
                                           "window works as its Back button; F11 toggles full screen."));
    hint->setWordWrap(true);
    top->addWidget(hint);

    auto* other = new QGroupBox(QStringLiteral("Sound and display"));
    auto* form = new QFormLayout(other);
    volume_ = new QSlider(Qt::Horizontal);
    volume_->setObjectName(QStringLiteral("volume"));
    volume_->setRange(0, 100);
    volume_->setPageStep(10);
    form->addRow(QStringLiteral("Volume"), volume_);
    calm_ = new QCheckBox(QStringLiteral("Calmer flashing: lamps and texts change at most three times a second"));
    calm_->setObjectName(QStringLiteral("calm"));
    form->addRow(calm_);
    top->addWidget(other);

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("color: #b00000"));
    top->addWidget(note_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::RestoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    // Resets keys, volume and calm flashing to their defaults and keeps full screen and the home
    // page. Nothing is saved until OK.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        Preferences d;
        d.full_screen = base_.full_screen;
        d.home_page = base_.home_page;
        show_prefs(d);
        note_->clear();
    });
    // A click on a key button, not Enter, chooses the key.
    for (QAbstractButton* b : buttons->buttons())
        if (auto* pb = qobject_cast<QPushButton*>(b)) pb->setAutoDefault(false);
    for (auto& [id, kb] : keys_) kb->setAutoDefault(false);
    top->addWidget(buttons);
    // Runs after every widget exists, since show_prefs writes into all of them.
    show_prefs(now);
}

void PreferencesDialog::show_prefs(const Preferences& p) {
    // keys_ is keyed by std::string, so key_of gets the id back through c_str.
    for (auto& [id, kb] : keys_) kb->set_key(p.keys.key_of(id.c_str()));
    volume_->setValue(p.volume);
    calm_->setChecked(p.calm_flashing);
}

Preferences PreferencesDialog::current() const {
    // Starting from base_ carries over the fields this dialog has no controls for.
    Preferences p = base_;
    for (const auto& [id, kb] : keys_) p.keys.set(id.c_str(), kb->key());
    p.volume = volume_->value();
    p.calm_flashing = calm_->isChecked();
    return p;
}

KeyCaptureButton* PreferencesDialog::key_button(const char* id) const {
    auto it = keys_.find(id);
    // Null for an id that has no button in the dialog.
    return it == keys_.end() ? nullptr : it->second;
}

// Two buttons of one screen on one key would leave one unreachable: the
// dialog stays open with every choice kept and says which.
void PreferencesDialog::accept() {
    const Preferences p = current();
    // chosen is emitted only once no two buttons of a screen share a key.
    if (const QString clash = p.keys.clash(); !clash.isEmpty()) {
        note_->setText(clash + QStringLiteral(" Give each its own key."));
        return;
    }
    emit chosen(p);
    QDialog::accept();
}

}  // namespace scorvix::desktop
