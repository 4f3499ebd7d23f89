// The cabinet's menu bar as the desktop dresses it: the options that exclude
// each other as radio items, the usual shortcuts, and the desktop's own
// entries (volume, calmer flashing, full screen, preferences). The entries and
// what they do stay the machine's; these only add to how they are reached.
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QWidgetAction>
#include <array>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"

namespace scorvix::desktop {

namespace {

// The machine's option groups: exactly one entry of each is ticked.
const std::array<std::vector<const char*>, 4> kRadioGroups = {{
    {"freelspin", "sreelspin", "rreelspin"},
    {"soundon", "soundoff"},
    {"reddisp", "purpledisp", "pinkdisp", "bluedisp", "yellowdisp", "greendisp"},
    {"flon", "floff"},
}};

struct Shortcut {
    const char* entry;
    QKeySequence keys;
};

// Ctrl and the function keys only: plain keys belong to the game's buttons.
std::array<Shortcut, 8> shortcuts() {
    return {{{"newgame", QKeySequence(QKeySequence::New)},
             {"gstat", QKeySequence(Qt::CTRL | Qt::Key_I)},
             {"hscores", QKeySequence(Qt::CTRL | Qt::Key_H)},
             {"insertcoinmenu", QKeySequence(Qt::CTRL | Qt::Key_T)},
             {"emenu", QKeySequence(Qt::CTRL | Qt::Key_Q)},
             {"helpcontents", QKeySequence(Qt::Key_F1)},
             {"rguidemenu", QKeySequence(Qt::CTRL | Qt::Key_R)},
             {"wstructuremenu", QKeySequence(Qt::CTRL | Qt::Key_G)}}};
}

// The action that follows `a` in its menu, or null at the end.
QAction* next_in(QMenu* m, QAction* a) {
    const QList<QAction*> all = m->actions();
    const qsizetype i = all.indexOf(a);
    return i >= 0 && i + 1 < all.size() ? all[i + 1] : nullptr;
}

}  // namespace

void ScreenWindow::add_desktop_entries() {
    for (const auto& group : kRadioGroups) {
        auto* g = new QActionGroup(this);
        // A value out of range in game.dat ticks none of the group.
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (const char* name : group)
            if (QAction* a = menu_action(name)) {
                a->setCheckable(true);
                g->addAction(a);
            }
    }
    for (const Shortcut& s : shortcuts())
        if (QAction* a = menu_action(s.entry)) a->setShortcut(s.keys);

    QMenu* options = menuBar()->findChild<QMenu*>(QStringLiteral("optionmenu"));
    if (!options) return;

    // The volume beside Sound On / Sound Off.
    auto* volume = new QWidgetAction(this);
    volume->setObjectName(QStringLiteral("volume"));
    auto* box = new QWidget(options);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(28, 2, 12, 2);
    auto* label = new QLabel(QStringLiteral("Volume"), box);
    auto* slider = new QSlider(Qt::Horizontal, box);
    slider->setObjectName(QStringLiteral("volumeslider"));
    slider->setRange(0, 100);
    slider->setPageStep(10);
    slider->setMinimumWidth(120);
    slider->setAccessibleName(QStringLiteral("Volume"));
    label->setBuddy(slider);
    row->addWidget(label);
    row->addWidget(slider, 1);
    volume->setDefaultWidget(box);
    connect(slider, &QSlider::valueChanged, this, [this](int v) { d_.set_volume(v); });
    if (QAction* off = menu_action("soundoff"))
        options->insertAction(next_in(options, off), volume);
    else
        options->addAction(volume);
    actions_["volume"] = volume;
    volume_slider_ = slider;

    options->addSeparator();
    QAction* calm = options->addAction(QStringLiteral("Calmer Flashing"));
    calm->setObjectName(QStringLiteral("calmflashing"));
    calm->setCheckable(true);
    calm->setToolTip(QStringLiteral("Lamps and texts change at most three times a second"));
    connect(calm, &QAction::triggered, this, [this](bool on) { d_.set_calm_flashing(on); });
    actions_["calmflashing"] = calm;

    QAction* full = options->addAction(QStringLiteral("Full Screen"));
    full->setObjectName(QStringLiteral("fullscreen"));
    full->setCheckable(true);
    full->setShortcut(QKeySequence(Qt::Key_F11));
    // F11 works from the feature board's window too.
    full->setShortcutContext(Qt::ApplicationShortcut);
    connect(full, &QAction::triggered, this, [this](bool on) { d_.set_full_screen(on); });
    actions_["fullscreen"] = full;

    options->addSeparator();
    QAction* prefs = options->addAction(QStringLiteral("Preferences..."));
    prefs->setObjectName(QStringLiteral("preferences"));
    prefs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    prefs->setMenuRole(QAction::PreferencesRole);
    connect(prefs, &QAction::triggered, this, [this] { d_.open_preferences(); });
    actions_["preferences"] = prefs;

    refresh_desktop_entries();
}

void ScreenWindow::refresh_desktop_entries() {
    const Preferences& p = d_.prefs();
    if (QAction* a = menu_action("calmflashing"); a && a->isChecked() != p.calm_flashing)
        a->setChecked(p.calm_flashing);
    if (QAction* a = menu_action("fullscreen"); a && a->isChecked() != isFullScreen()) a->setChecked(isFullScreen());
    if (volume_slider_ && volume_slider_->value() != p.volume) {
        const QSignalBlocker quiet(volume_slider_);
        volume_slider_->setValue(p.volume);
    }
    canvas_->update_blink_rate();
}

}  // namespace scorvix::desktop
