// The desktop front end: owns the ports, the game and one window per shown
// screen; forwards input to the core and keeps the windows in step with the
// screen model after every call into the core.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "desktop/cue_player.h"
#include "desktop/image_store.h"
#include "desktop/precise_wake.h"
#include "desktop/preferences.h"
#include "desktop/qt_ports.h"
#include "desktop/tick_log.h"
#include "runtime/game.h"

#include <QMessageBox>

namespace scorvix::desktop {

class ScreenWindow;

class Desktop : public QObject {
    Q_OBJECT
public:
    // `data_dir` holds game.dat, hscore.dat, images/, sounds/ and help/.
    explicit Desktop(const QString& data_dir, QObject* parent = nullptr);
    // The program's own files in `data_dir`, the player's game.dat and
    // hscore.dat in `files_dir`.
    Desktop(const QString& data_dir, const QString& files_dir, QObject* parent = nullptr);
    ~Desktop() override;

    // The splash loads (which loads the cabinet) and its window shows.
    void start();

    Game& game() { return *game_; }
    ImageStore& images() { return images_; }
    QtCuePlayer& cues() { return cues_; }
    QtBrowser& browser() { return browser_; }
    const QString& data_dir() const { return data_dir_; }
    // The window of a screen, or null when it has none.
    ScreenWindow* window_for(const std::string& screen) const;
    QMessageBox* open_message_box() const { return box_; }

    // Input from the windows; each is one step of the loop.
    void press(Screen& s, Widget& w);
    void release(Screen& s, Widget& w);
    void pick_menu(Screen& s, const std::string& entry);
    void activated(Screen& s);
    void close_requested(Screen& s);
    void key(Screen& s, int code);
    void typed(Screen& s, Widget& w, const std::string& text);
    void answer(DialogAnswer a);

    // Measuring aid: every delivered tick is written to `path`.
    bool log_ticks_to(const QString& path);

    // Called by a window after it painted its first frame.
    void frame_painted();
    // A part of the front end changed the game outside an input (a recording
    // started with a new game): the windows catch up.
    void core_changed() { after_core_call(); }

    // The desktop's own preferences, kept in its settings; each change is
    // saved and takes effect at once.
    const Preferences& prefs() const { return prefs_; }
    void set_prefs(const Preferences& p);
    void set_volume(int volume);
    void set_calm_flashing(bool on);
    void set_full_screen(bool on);
    // The cabinet window went into or out of full screen.
    void full_screen_changed(bool on);
    void open_preferences();
    // The clock that times what is drawn (calmer flashing); tests drive it.
    std::int64_t display_ms() const { return display_clock_ ? display_clock_() : shown_for_.elapsed(); }
    void set_display_clock(std::function<std::int64_t()> clock) { display_clock_ = std::move(clock); }
    QWidget* preferences_dialog() const { return prefs_dialog_; }
    QMessageBox* browser_message() const { return browser_box_; }

signals:
    void first_frame();  // the first frame of the first window is on screen
    void exited();       // the core has ended the program
    void window_made(scorvix::desktop::ScreenWindow* w);  // a screen's window, just made

private:
    void after_core_call();
    void sync();
    void repaint_changed();
    void arm();
    void show_dialog();
    void place(ScreenWindow& w, Screen& s);
    void load_images_step();
    void apply_prefs();
    void browser_failed(const QUrl& url);

    QString data_dir_;
    QtClock clock_;
    StdRandom random_;
    QtCuePlayer cues_;
    QtBrowser browser_;
    QtSystemInfo sysinfo_;
    TickLog tick_log_;
    std::unique_ptr<Game> game_;
    ImageStore images_;
    PreciseWake tick_;  // the next due tick
    QTimer loader_;
    std::map<std::string, std::unique_ptr<ScreenWindow>> windows_;
    Screen* last_active_ = nullptr;
    std::string pending_activation_;
    QPointer<QMessageBox> box_;
    bool in_call_ = false;
    bool painted_ = false;
    bool exit_signalled_ = false;

    Preferences prefs_;
    QUrl help_page_;
    QElapsedTimer shown_for_;
    std::function<std::int64_t()> display_clock_;
    QPointer<QWidget> prefs_dialog_;
    QPointer<QMessageBox> browser_box_;
};

}  // namespace scorvix::desktop
