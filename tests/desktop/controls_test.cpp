// The desktop's controls on the offscreen platform: every game key goes down
// and up on its button through the same core input as the mouse, a key may
// be moved in the preferences (kept in the desktop's settings), Escape
// leaves a side screen as its back button does and answers a message box,
// calmer flashing holds a fast flasher to three changes a second on screen,
// a missing browser is reported with the page's path, and without an audio
// output no cue is made.
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "cabinet/cabinet.h"
#include "desktop/desktop.h"
#include "desktop/preferences_dialog.h"
#include "desktop/screen_window.h"
#include "program_folder.h"
#include "runtime/game.h"

using namespace scorvix;
using namespace scorvix::desktop;

namespace {

// A desktop brought up to its cabinet, on a fresh folder.
struct Running {
    QTemporaryDir dir;
    std::unique_ptr<Desktop> d;
    bool up() {
        if (!fresh_copy(dir)) return false;
        d = std::make_unique<Desktop>(dir.path());
        d->start();
        return QTest::qWaitFor([&] { return d->window_for("main") && d->window_for("main")->isVisible(); }, 10000);
    }
    Game& game() { return d->game(); }
};

// What reached a widget's handlers, in order.
struct Recorder {
    Widget& w;
    std::function<void()> press, release;
    QStringList log;
    explicit Recorder(Widget& widget) : w(widget), press(w.on_press), release(w.on_release) {
        w.on_press = [this] { log << QStringLiteral("press"); };
        w.on_release = [this] { log << QStringLiteral("release"); };
    }
    ~Recorder() {
        w.on_press = press;
        w.on_release = release;
    }
    void arm() { w.enabled = w.visible = true; }
};

// One flashing picture, on a screen of its own.
struct FlasherScreen : Screen {
    Widget* lamp;
    explicit FlasherScreen(Game& g) : Screen(g, "flasher") {
        width = 3000;
        height = 1500;
        lamp = &add_picture("lamp", {0, 0, 1230, 1055}, "holdpicdark");
    }
};

}  // namespace

class Controls : public QObject {
    Q_OBJECT
    QTemporaryDir settings_;
private slots:
    void initTestCase();
    void init();
    void game_keys_reach_the_handlers_the_mouse_does();
    void a_key_moved_in_the_preferences_is_kept_in_the_settings();
    void two_buttons_on_one_key_keep_the_dialog_open();
    void escape_leaves_side_screens_and_answers_message_boxes();
    void calmer_flashing_holds_a_fast_flasher_to_three_changes_a_second();
    void a_missing_browser_is_reported_with_the_page();
    void without_an_audio_output_no_cue_is_made();
    void f11_and_the_menu_switch_full_screen();
};

void Controls::initTestCase() {
    // Every test's settings in a folder of its own run.
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void Controls::init() {
    QSettings(QStringLiteral("Scorvix"), QStringLiteral("Scorvix")).clear();
    assume_audio_output(true);
}

// A table over every game key: the key down and up on the window reaches the
// button's press and release handlers, as a click on the button does; a held
// key presses once; Ctrl with the key is no game key.
void Controls::game_keys_reach_the_handlers_the_mouse_does() {
    Running r;
    QVERIFY(r.up());
    Game& g = r.game();
    // The board over the cabinet, as a prize opens it.
    g.state.win = 1.0f;
    Screen& board = g.load("feature");
    g.show(board);
    r.d->activated(board);
    QTRY_VERIFY(r.d->window_for("feature") && r.d->window_for("feature")->isVisible());

    const KeyBindings defaults;
    int rows = 0;
    for (const KeyButton& b : key_buttons()) {
        Screen* s = g.find(b.screen);
        QVERIFY2(s, b.screen);
        Widget* w = s->widget(b.widget);
        QVERIFY2(w, b.widget);
        ScreenCanvas* canvas = r.d->window_for(b.screen)->canvas();
        const int key = defaults.key_of(b.id);
        QCOMPARE(key, b.default_key);
        Recorder rec(*w);

        rec.arm();
        QTest::keyPress(canvas, Qt::Key(key));
        QCOMPARE(rec.log, QStringList{"press"});
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(canvas, &repeat);  // nothing more while held
        rec.arm();
        QTest::keyRelease(canvas, Qt::Key(key));
        QCOMPARE(rec.log, (QStringList{"press", "release"}));
        QTest::keyClick(canvas, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(rec.log.size(), 2);

        rec.log.clear();
        const QPoint at = canvas->map_rect(w->geom).center();
        QCOMPARE(canvas->widget_at(at), w);
        rec.arm();
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        rec.arm();
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        QVERIFY2(rec.log == (QStringList{"press", "release"}), b.id);

        // A disarmed button ignores its key as it ignores the mouse.
        rec.log.clear();
        w->enabled = false;
        QTest::keyClick(canvas, Qt::Key(key));
        QVERIFY(rec.log.isEmpty());
        ++rows;
    }
    QCOMPARE(rows, 15);
}

void Controls::a_key_moved_in_the_preferences_is_kept_in_the_settings() {
    Running r;
    QVERIFY(r.up());
    const QByteArray dat_before = [&] {
        QFile f(r.dir.path() + "/game.dat");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    r.d->window_for("main")->menu_action("preferences")->trigger();
    auto* dlg = qobject_cast<PreferencesDialog*>(r.d->preferences_dialog());
    QVERIFY(dlg);
    KeyCaptureButton* hold1 = dlg->key_button("hold1");
    QVERIFY(hold1);
    QTest::mouseClick(hold1, Qt::LeftButton);
    QVERIFY(hold1->capturing());
    QTest::keyClick(hold1, Qt::Key_F11);  // kept for full screen: refused, still waiting
    QVERIFY(hold1->capturing());
    QTest::keyClick(hold1, Qt::Key_Q);
    QCOMPARE(hold1->key(), int(Qt::Key_Q));
    dlg->findChild<QSlider*>("volume")->setValue(40);
    dlg->findChild<QCheckBox*>("calm")->setChecked(true);
    dlg->accept();
    QTRY_VERIFY(!r.d->preferences_dialog());
    QCOMPARE(r.d->prefs().keys.key_of("hold1"), int(Qt::Key_Q));
    QVERIFY(r.d->prefs().calm_flashing);
    QVERIFY(r.d->window_for("main")->menu_action("calmflashing")->isChecked());

    // Q now holds reel 1 and 1 does not.
    Widget* w = cabinet(r.game()).hold[1];
    ScreenCanvas* canvas = r.d->window_for("main")->canvas();
    Recorder rec(*w);
    rec.arm();
    QTest::keyClick(canvas, Qt::Key_1);
    QVERIFY(rec.log.isEmpty());
    rec.arm();
    QTest::keyPress(canvas, Qt::Key_Q);
    rec.arm();
    QTest::keyRelease(canvas, Qt::Key_Q);
    QCOMPARE(rec.log, (QStringList{"press", "release"}));

    // The next run reads them back; game.dat is not touched.
    const Preferences again = Preferences::load();
    QCOMPARE(again.keys.key_of("hold1"), int(Qt::Key_Q));
    QCOMPARE(again.volume, 40);
    QVERIFY(again.calm_flashing);
    QFile f(r.dir.path() + "/game.dat");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), dat_before);
}

void Controls::two_buttons_on_one_key_keep_the_dialog_open() {
    // A settings file edited by hand into a clash falls back to the defaults.
    {
        QSettings s(QStringLiteral("Scorvix"), QStringLiteral("Scorvix"));
        s.setValue("keys/hold2", int(Qt::Key_Space));
        s.setValue("keys/lo", int(Qt::Key_Escape));
    }
    QCOMPARE(Preferences::load().keys, KeyBindings());
    {
        QSettings s(QStringLiteral("Scorvix"), QStringLiteral("Scorvix"));
        s.setValue("keys/hold2", int(Qt::Key_9));
        s.setValue("keys/lo", int(Qt::Key_Escape));  // a key kept for the windows
        s.setValue("sound/volume", "loud");
    }
    const Preferences read = Preferences::load();
    QCOMPARE(read.keys.key_of("hold2"), int(Qt::Key_9));
    QCOMPARE(read.keys.key_of("lo"), int(Qt::Key_L));
    QCOMPARE(read.volume, 100);

    PreferencesDialog dlg(read);
    QSignalSpy chosen(&dlg, &PreferencesDialog::chosen);
    dlg.show();
    dlg.key_button("hold2")->set_key(Qt::Key_Space);  // start's key
    dlg.accept();
    QCOMPARE(chosen.count(), 0);
    QVERIFY(dlg.isVisible());
    const QString note = dlg.findChild<QLabel*>("note")->text();
    QVERIFY2(note.contains("Start") && note.contains("Hold 2") && note.contains("Space"), qPrintable(note));
    // Every choice is still there; the same key on the other screen is fine.
    QCOMPARE(dlg.key_button("hold2")->key(), int(Qt::Key_Space));
    dlg.key_button("hold2")->set_key(Qt::Key_H);
    dlg.accept();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<Preferences>().keys.key_of("hold2"), int(Qt::Key_H));
}

// Each side screen with a back (or OK) button leaves on Escape; a question
// box answers No to Escape, as its No button does.
void Controls::escape_leaves_side_screens_and_answers_message_boxes() {
    Running r;
    QVERIFY(r.up());
    Game& g = r.game();
    ScreenWindow* cab = r.d->window_for("main");
    struct Side {
        const char* entry;
        const char* screen;
    };
    for (const Side& s : {Side{"helpabout", "frmAbout"}, Side{"gstat", "statistics"}, Side{"hscores", "highscores"},
                          Side{"wstructuremenu", "wintable"}, Side{"rguidemenu", "reelguide"}}) {
        cab->menu_action(s.entry)->trigger();
        QTRY_VERIFY2(r.d->window_for(s.screen) && r.d->window_for(s.screen)->isVisible(), s.screen);
        QTest::keyClick(r.d->window_for(s.screen)->canvas(), Qt::Key_Escape);
        QTRY_VERIFY2(!g.find(s.screen), s.screen);
    }

    // "New" with money on the meters asks first; Escape keeps the game.
    g.state.credits = 7.5f;
    cab->menu_action("newgame")->trigger();
    QMessageBox* box = r.d->open_message_box();
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!r.d->open_message_box());
    QVERIFY(!g.dialog());
    QCOMPARE(g.state.credits, 7.5f);
}

// A picture flipping every 130 ms, drawn on a virtual clock: with calmer
// flashing no second of it shows more than three changes, and once the
// flasher stops the latest picture is drawn when its hold ends. Without
// the option every flip is drawn.
void Controls::calmer_flashing_holds_a_fast_flasher_to_three_changes_a_second() {
    Running r;
    QVERIFY(r.up());
    FlasherScreen flasher(r.game());
    for (const bool calm : {true, false}) {
        Preferences p = r.d->prefs();
        p.calm_flashing = calm;
        r.d->set_prefs(p);
        std::int64_t now = 0;
        r.d->set_display_clock([&now] { return now; });
        flasher.lamp->show("holdpicdark");
        ScreenCanvas canvas(*r.d, flasher, nullptr);
        std::vector<std::int64_t> changes;
        int seen = canvas.drawn_changes();
        constexpr std::int64_t kFlashUntil = 3000;
        for (now = 0; now <= 4000; now += 5) {
            if (now <= kFlashUntil)
                flasher.lamp->show((now / 130) % 2 ? "holdpiclight" : "holdpicdark");
            canvas.refresh();
            for (; seen < canvas.drawn_changes(); ++seen) changes.push_back(now);
        }
        const std::string last = (kFlashUntil / 130) % 2 ? "holdpiclight" : "holdpicdark";
        QCOMPARE(canvas.drawn_image("lamp"), last);
        if (calm) {
            for (std::size_t i = 0; i + 3 < changes.size(); ++i)
                QVERIFY2(changes[i + 3] - changes[i] > 1000, "four changes within a second");
            QVERIFY2(changes.size() >= 8, "the lamp no longer flashes at all");
        } else {
            QCOMPARE(int(changes.size()), int(kFlashUntil / 130));
        }
        r.d->set_display_clock({});
    }
}

// No browser on the path: "Visit the Website" (the help page's About section
// until there is a public home page) and "Online Help" tell the player where
// the page is.
void Controls::a_missing_browser_is_reported_with_the_page() {
    const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
    qputenv("PATH", "/nonexistent");
    qunsetenv("BROWSER");
    Running r;
    QVERIFY(r.up());
    ScreenWindow* cab = r.d->window_for("main");
    cab->menu_action("visitweb")->trigger();
    QVERIFY(QString::fromStdString(r.d->browser().last).endsWith("/help/scorvix/help.htm#about"));
    QTRY_VERIFY(r.d->browser_message());
    QString text = r.d->browser_message()->text();
    QVERIFY2(text.contains(QDir::toNativeSeparators(r.dir.path() + "/help/scorvix/help.htm")) &&
                 text.contains("About section"),
             qPrintable(text));
    QTest::keyClick(r.d->browser_message(), Qt::Key_Escape);
    QTRY_VERIFY(!r.d->browser_message());

    cab->menu_action("helpcontents")->trigger();
    QTRY_VERIFY(r.d->browser_message());
    QVERIFY(r.d->browser_message()->text().contains("help.htm"));
    qputenv("PATH", path);
    if (!browser.isEmpty()) qputenv("BROWSER", browser);
}

void Controls::without_an_audio_output_no_cue_is_made() {
    assume_audio_output(false);
    Running r;
    QVERIFY(r.up());
    Cabinet& c = cabinet(r.game());
    QTest::mouseClick(r.d->window_for("main")->canvas(), Qt::LeftButton, {},
                      r.d->window_for("main")->canvas()->map_rect(c.start->geom).center());
    QCOMPARE(r.game().state.credits, 9.75f);  // the play goes on, silently
    QTest::qWait(200);
    QCOMPARE(r.d->cues().loaded(), 0);
    QCOMPARE(r.d->cues().played(), 0);
}

void Controls::f11_and_the_menu_switch_full_screen() {
    Running r;
    QVERIFY(r.up());
    ScreenWindow* cab = r.d->window_for("main");
    QAction* full = cab->menu_action("fullscreen");
    QVERIFY(full);
    QCOMPARE(full->shortcut(), QKeySequence(Qt::Key_F11));
    full->trigger();
    QTRY_VERIFY(cab->isFullScreen());
    QVERIFY(r.d->prefs().full_screen);
    QVERIFY(full->isChecked());
    // Escape on the cabinet leaves full screen.
    QTest::keyClick(cab->canvas(), Qt::Key_Escape);
    QTRY_VERIFY(!cab->isFullScreen());
    QVERIFY(!r.d->prefs().full_screen);
    QVERIFY(!full->isChecked());
    // The smallest window still shows the whole cabinet at half size.
    QVERIFY(cab->canvas()->minimumSize().width() >= cab->canvas()->natural_size().width() / 2);
}

QTEST_MAIN(Controls)
#include "controls_test.moc"
