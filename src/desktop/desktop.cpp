#include "desktop/desktop.h"

#include "app/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "desktop/preferences_dialog.h"
#include "desktop/screen_window.h"
#include "runtime/image_names.h"

namespace scorvix::desktop {

namespace {

qreal primary_dpr() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

}  // namespace

Desktop::Desktop(const QString& data_dir, QObject* parent) : Desktop(data_dir, data_dir, parent) {}

Desktop::Desktop(const QString& data_dir, const QString& files_dir, QObject* parent)
    : QObject(parent),
      data_dir_(data_dir),
      cues_(data_dir + QStringLiteral("/sounds"), audio_output_present),
      images_(data_dir + QStringLiteral("/images"), primary_dpr()),
      prefs_(Preferences::load()) {
    shown_for_.start();
    game_ = std::make_unique<Game>(Ports{clock_, random_, cues_, browser_, sysinfo_},
                                   std::filesystem::path(files_dir.toStdString()), catalogue());
    help_page_ = QUrl::fromLocalFile(data_dir + QStringLiteral("/help/scorvix/help.htm"));
    game_->help_address = help_page_.toString().toStdString();
    game_->defaults_dir = (data_dir + QStringLiteral("/defaults")).toStdString();
    browser_.on_failure = [this](const QUrl& url) {
        // After the call into the core that asked for the page.
        QMetaObject::invokeMethod(this, [this, url] { browser_failed(url); }, Qt::QueuedConnection);
    };
    apply_prefs();
    // During the short blocking pause the windows show what the handler set.
    clock_.before_block = [this] { repaint_changed(); };
    connect(&tick_, &PreciseWake::timeout, this, [this] {
        if (game_->seq.busy()) return;  // a pause is running: its handler resumes later
        after_core_call();
    });
    loader_.setInterval(0);
    connect(&loader_, &QTimer::timeout, this, [this] { load_images_step(); });
}

Desktop::~Desktop() {
    tick_.stop();
    loader_.stop();
    browser_.on_failure = nullptr;
    if (box_) delete box_.data();
    if (browser_box_) delete browser_box_.data();
    if (prefs_dialog_) delete prefs_dialog_.data();
    windows_.clear();  // before the screens they show
    game_.reset();
}

void Desktop::start() {
    game_->start_up();
    after_core_call();
}

ScreenWindow* Desktop::window_for(const std::string& screen) const {
    auto it = windows_.find(screen);
    return it == windows_.end() ? nullptr : it->second.get();
}

void Desktop::press(Screen& s, Widget& w) {
    if (game_->seq.busy()) return;
    game_->press(s, w);
    after_core_call();
}

void Desktop::release(Screen& s, Widget& w) {
    if (game_->seq.busy()) return;
    game_->release(s, w);
    after_core_call();
}

void Desktop::pick_menu(Screen& s, const std::string& entry) {
    if (game_->seq.busy()) return;
    game_->pick_menu(s, entry);
    after_core_call();
}

void Desktop::activated(Screen& s) {
    if (!s.shown) return;
    if (game_->seq.busy() || in_call_) {
        pending_activation_ = s.name();  // fed in once the running step is done
        return;
    }
    game_->window_activated(s);
    after_core_call();
}

void Desktop::close_requested(Screen& s) {
    if (game_->seq.busy()) return;
    game_->request_close(s);
    after_core_call();
}

void Desktop::key(Screen& s, int code) {
    if (game_->seq.busy()) return;
    game_->key(s, code);
    after_core_call();
}

// A box that cannot take the text gets the model's text back.
void Desktop::typed(Screen& s, Widget& w, const std::string& text) {
    game_->type(s, w, text);
    after_core_call();
}

void Desktop::answer(DialogAnswer a) {
    game_->answer(a);
    after_core_call();
}

bool Desktop::log_ticks_to(const QString& path) {
    if (!tick_log_.open(path.toStdString())) return false;
    tick_log_.watch(*game_, clock_);
    return true;
}

void Desktop::frame_painted() {
    if (painted_) return;
    painted_ = true;
    emit first_frame();
    // The rest of the image store loads while the splash is up.
    if (!images_.all_loaded()) loader_.start();
}

void Desktop::load_images_step() {
    if (!images_.load_some(4)) loader_.stop();
}

void Desktop::after_core_call() {
    // Once the program has ended a late window event must not show a window
    // again (a shown window would refuse the application's quit).
    if (in_call_ || exit_signalled_) return;
    if (game_->seq.busy()) {
        repaint_changed();
        return;
    }
    in_call_ = true;
    for (int round = 0; round < 8; ++round) {
        game_->deliver_due_ticks();
        sync();
        if (pending_activation_.empty() || game_->exited()) break;
        Screen* s = game_->find(std::exchange(pending_activation_, {}));
        if (!s || !s->shown) break;
        game_->window_activated(*s);
    }
    in_call_ = false;
    arm();
    if (game_->exited() && !exit_signalled_) {
        exit_signalled_ = true;
        tick_.stop();
        for (auto& [name, w] : windows_) w->hide();
        emit exited();
    }
}

void Desktop::arm() {
    const std::int64_t due = game_->seq.next_due();
    if (due == Sequencer::never || game_->exited()) {
        tick_.stop();
        return;
    }
    tick_.start_at(clock_.at_ms(due));
}

void Desktop::repaint_changed() {
    for (auto& [name, w] : windows_) w->refresh();
}

void Desktop::place(ScreenWindow& w, Screen& s) {
    QScreen* scr = QGuiApplication::primaryScreen();
    const QRect avail = scr ? scr->availableGeometry() : QRect(0, 0, 1280, 1024);
    QRect over = avail;
    // Side screens open over the main window; the main window itself and the
    // splash centred on the desktop.
    if (!s.main_window && s.placement == Screen::Placement::CentreOverMain)
        if (Screen* m = game_->main_window())
            if (ScreenWindow* mw = window_for(m->name()); mw && mw->isVisible()) over = mw->frameGeometry();
    const QSize size = w.frameGeometry().size().expandedTo(w.size());
    QPoint at(over.center().x() - size.width() / 2, over.center().y() - size.height() / 2);
    at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() - size.width())));
    at.setY(std::clamp(at.y(), avail.top(), std::max(avail.top(), avail.bottom() - size.height())));
    w.move(at);
}

void Desktop::sync() {
    tick_log_.watch(*game_, clock_);  // screens loaded meanwhile
    // Windows whose screen was unloaded (or replaced by a fresh load) go.
    for (auto it = windows_.begin(); it != windows_.end();) {
        Screen* s = game_->find(it->first);
        if (s && s == it->second->screen()) {
            ++it;
            continue;
        }
        ScreenWindow* w = it->second.release();
        w->detach();
        w->hide();
        w->deleteLater();  // it may be on the stack of this very call
        it = windows_.erase(it);
    }
    for (Screen* s : game_->screens()) {
        auto it = windows_.find(s->name());
        if (it == windows_.end()) {
            if (!s->shown) continue;  // a window is made when the screen is first shown
            it = windows_.emplace(s->name(), std::make_unique<ScreenWindow>(*this, *s)).first;
            place(*it->second, *s);
            emit window_made(it->second.get());
        }
        ScreenWindow& w = *it->second;
        w.refresh();
        if (s->shown && !w.isVisible()) {
            if (s->main_window && prefs_.full_screen)
                w.showFullScreen();
            else
                w.show();
            // Once the cabinet is up, every cue loads ahead of its first play,
            // so that the first reel stops and wins sound on time.
            if (s->main_window) cues_.preload(cue_names());
        } else if (!s->shown && w.isVisible()) {
            w.hide();
        }
    }
    Screen* act = game_->active();
    if (act != last_active_) {
        last_active_ = act;
        if (act) {
            if (ScreenWindow* w = window_for(act->name()); w && w->isVisible()) {
                w->raise();
                w->activateWindow();
            }
        }
    }
    // Topmost windows stay above the others.
    for (auto& [name, w] : windows_)
        if (w->screen() && w->screen()->topmost && w->isVisible()) w->raise();
    if (game_->dialog() && !box_) show_dialog();
}

void Desktop::show_dialog() {
    const Dialog* dlg = game_->dialog();
    if (!dlg) return;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (dlg->icon) {
    case DialogIcon::None: icon = QMessageBox::NoIcon; break;
    case DialogIcon::Question: icon = QMessageBox::Question; break;
    case DialogIcon::Warning: icon = QMessageBox::Warning; break;
    case DialogIcon::Critical: icon = QMessageBox::Critical; break;
    case DialogIcon::Information: icon = QMessageBox::Information; break;
    }
    const bool yes_no = dlg->buttons == DialogButtons::YesNo;
    auto* box = new QMessageBox(icon, QString::fromStdString(dlg->title), QString::fromStdString(dlg->text),
                                yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Without a parent window, so that a screen unloaded meanwhile cannot
    // take the box with it; the core holds input back until it is answered.
    box->setWindowModality(Qt::ApplicationModal);
    if (yes_no) box->setEscapeButton(QMessageBox::No);
    connect(box, &QMessageBox::finished, this, [this, box, yes_no](int) {
        QAbstractButton* b = box->clickedButton();
        const QMessageBox::StandardButton sb = b ? box->standardButton(b) : QMessageBox::NoButton;
        DialogAnswer a = DialogAnswer::Ok;
        if (yes_no) a = sb == QMessageBox::Yes ? DialogAnswer::Yes : DialogAnswer::No;
        box_ = nullptr;
        answer(a);
    });
    box_ = box;
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace scorvix::desktop

namespace scorvix::desktop {

void Desktop::set_prefs(const Preferences& p) {
    prefs_ = p;
    prefs_.save();
    apply_prefs();
    if (Screen* m = game_->main_window())
        if (ScreenWindow* w = window_for(m->name()); w && w->isVisible() && w->isFullScreen() != prefs_.full_screen) {
            if (prefs_.full_screen)
                w->showFullScreen();
            else
                w->showNormal();
        }
    for (auto& [name, w] : windows_) {
        w->refresh_desktop_entries();
        w->refresh();  // a held lamp shows at once when calmer flashing goes off
    }
}

void Desktop::apply_prefs() {
    cues_.set_volume(prefs_.volume / 100.0);
    game_->home_address = home_page_url(prefs_, help_page_).toString().toStdString();
}

void Desktop::set_volume(int volume) {
    Preferences p = prefs_;
    p.volume = std::clamp(volume, 0, 100);
    set_prefs(p);
}

void Desktop::set_calm_flashing(bool on) {
    Preferences p = prefs_;
    p.calm_flashing = on;
    set_prefs(p);
}

void Desktop::full_screen_changed(bool on) {
    // The window manager's own full-screen key is remembered as F11 is.
    if (prefs_.full_screen == on) return;
    prefs_.full_screen = on;
    prefs_.save();
}

void Desktop::set_full_screen(bool on) {
    Preferences p = prefs_;
    p.full_screen = on;
    set_prefs(p);
}

void Desktop::open_preferences() {
    if (prefs_dialog_) {
        prefs_dialog_->raise();
        prefs_dialog_->activateWindow();
        return;
    }
    Screen* m = game_->main_window();
    ScreenWindow* parent = m ? window_for(m->name()) : nullptr;
    auto* dlg = new PreferencesDialog(prefs_, parent);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    connect(dlg, &PreferencesDialog::chosen, this, [this](const Preferences& p) { set_prefs(p); });
    prefs_dialog_ = dlg;
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
}

// No browser took the page: the player is told where it is, so it can be
// opened by hand.
void Desktop::browser_failed(const QUrl& url) {
    if (exit_signalled_) return;
    if (browser_box_) delete browser_box_.data();
    QString where = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    if (url.isLocalFile() && !url.fragment().isEmpty()) {
        QString section = url.fragment();
        section[0] = section[0].toUpper();
        where += QStringLiteral("\n(its %1 section)").arg(section);
    }
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Scorvix"),
                                QStringLiteral("No web browser could be started to show this page.\n\n"
                                               "You can open it yourself:\n%1").arg(where),
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    browser_box_ = box;
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace scorvix::desktop
