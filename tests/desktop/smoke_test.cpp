// The desktop program on the offscreen platform: it starts, the splash hands
// over to the cabinet with its menu bar, an option ticks, a press reaches the
// core, the window renders its images, a broken start-up shows its message
// and leaves the file alone, and the close button leaves as Exit does.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "cabinet/cabinet.h"
#include "desktop/desktop.h"
#include "desktop/led_font.h"
#include "desktop/screen_window.h"
#include "runtime/image_names.h"

using namespace scorvix;
using namespace scorvix::desktop;

namespace {

// A copy of the program's folder: data files, images, sounds and help.
bool copy_tree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        if (rel == QLatin1String("scorvix") || rel.startsWith(QLatin1String("scorvix-"))) continue;
        const QString dst = to + '/' + rel;
        if (it.fileInfo().isDir()) {
            QDir().mkpath(dst);
        } else {
            QDir().mkpath(QFileInfo(dst).path());
            if (!QFile::copy(src, dst)) return false;
        }
    }
    return true;
}

bool fresh_copy(QTemporaryDir& dir) {
    if (!dir.isValid() || !copy_tree(QStringLiteral(SCORVIX_RUNTIME_DIR), dir.path())) return false;
    // The shipped defaults, not whatever a player left in the build folder.
    const QString defaults = QStringLiteral(SCORVIX_RUNTIME_DIR "/../defaults");
    for (const char* f : {"game.dat", "hscore.dat"}) {
        const QString src = defaults + '/' + f;
        if (QFile::exists(src)) {
            QFile::remove(dir.path() + '/' + f);
            QFile::copy(src, dir.path() + '/' + f);
        }
    }
    return true;
}

int distinct_colours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) seen.insert(img.pixel(x, y));
    return static_cast<int>(seen.size());
}

}  // namespace

class DesktopSmoke : public QObject {
    Q_OBJECT
private slots:
    // The cues load as with a sound card, whether or not this machine has one.
    void initTestCase() { assume_audio_output(true); }
    void led_font_covers_the_texts();
    void colour_values_have_red_in_the_low_byte();
    void the_pause_paints_but_takes_no_input();
    void starts_through_the_splash_to_the_cabinet();
    void a_broken_file_stops_start_up_and_is_left_alone();
    void the_close_button_leaves_as_exit_does();
};

void DesktopSmoke::led_font_covers_the_texts() {
    for (char c = ' '; c <= '~'; ++c) QVERIFY2(has_glyph(static_cast<unsigned char>(c)), std::string(1, c).c_str());
    QVERIFY(has_glyph(U'£'));
    const auto cps = decode_text("\xC2\xA3" "5 *");
    QCOMPARE(cps.size(), std::size_t(4));
    QCOMPARE(cps[0], char32_t(0xA3));
    QCOMPARE(decode_text("\xA3").at(0), char32_t(0xA3));  // a Latin-1 pound sign
    QCOMPARE(led_cells(6375, 385), 26);
}

void DesktopSmoke::colour_values_have_red_in_the_low_byte() {
    QCOMPARE(colour_value(rgb(255, 0, 0)), QColor(255, 0, 0));
    QCOMPARE(colour_value(rgb(0, 255, 255)), QColor(0, 255, 255));
    QCOMPARE(colour_value(0xFF0000), QColor(0, 0, 255));
}

namespace {
// Counts every paint of every widget of the program.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
}  // namespace

// The short pause of the award steps, called from a tick as the rules call
// it: it blocks (no tick, no click) but the windows keep painting. A press on
// START in the middle of it reaches no rule: no stake is taken.
void DesktopSmoke::the_pause_paints_but_takes_no_input() {
    QTemporaryDir dir;
    QVERIFY(fresh_copy(dir));
    Desktop d(dir.path());
    d.start();
    QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);
    Game& g = d.game();
    Cabinet& c = cabinet(g);
    ScreenWindow* cab = d.window_for("main");
    QVERIFY(c.start->enabled);
    QCOMPARE(g.state.credits, 10.0f);
    const QPoint start_at = cab->canvas()->map_rect(c.start->geom).center();
    QCOMPARE(cab->canvas()->widget_at(start_at), c.start);

    PaintCounter counter;
    qApp->installEventFilter(&counter);
    int paints_before = 0, paints_after = 0, pressed_at_tick = 0;
    std::int64_t paused_ms = -1;
    bool pressed = false;
    Timer pauser;
    pauser.name = "pauser";
    pauser.interval = 10;
    pauser.enabled = true;
    pauser.handler = [&] {
        pauser.disable();
        c.displayline->set_text("PAUSED");  // shown during the pause
        QTimer::singleShot(150, [&] {
            QTest::mousePress(cab->canvas(), Qt::LeftButton, {}, start_at);
            QTest::mouseRelease(cab->canvas(), Qt::LeftButton, {}, start_at);
            pressed = true;
        });
        paints_before = counter.paints;
        const std::int64_t t0 = g.seq.clock().now_ms();
        g.pause(2);  // up to the whole second after next: at least one second
        paused_ms = g.seq.clock().now_ms() - t0;
        paints_after = counter.paints;
        pressed_at_tick = pressed;
    };
    g.seq.attach(pauser);  // armed at the desktop's next wake-up
    QTRY_VERIFY_WITH_TIMEOUT(paused_ms >= 0, 5000);
    g.seq.detach(pauser);
    qApp->removeEventFilter(&counter);

    QVERIFY(paused_ms >= 1000);
    QVERIFY2(pressed_at_tick, "the press came after the pause");
    QVERIFY2(paints_after > paints_before, "nothing painted inside the pause");
    QCOMPARE(g.state.credits, 10.0f);  // the press took no stake
    QVERIFY(c.start->enabled);
    QVERIFY(!c.reelspin[1]->enabled);
}

void DesktopSmoke::starts_through_the_splash_to_the_cabinet() {
    QTemporaryDir dir;
    QVERIFY(fresh_copy(dir));
    Desktop d(dir.path());
    QSignalSpy first(&d, &Desktop::first_frame);
    d.start();
    QVERIFY(!d.game().start_failed);

    // The splash comes first, frameless; the cabinet is loaded but not shown.
    ScreenWindow* splash = d.window_for("software");
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!d.window_for("main"));
    QTRY_VERIFY_WITH_TIMEOUT(first.count() == 1, 5000);
    // The cues wait for the cabinet: nothing but what the splash plays loads.
    QVERIFY(!d.cues().preloading());
    QVERIFY(d.cues().loaded() <= d.cues().played());

    // After its 35 ticks it hands over.
    QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!d.window_for("software"), 5000);
    ScreenWindow* cab = d.window_for("main");
    QCOMPARE(cab->windowTitle(), QStringLiteral("Scorvix v1.32 by Marrowquill Studio"));
    QCOMPARE(d.game().active(), d.game().find("main"));
    // Then every cue loads ahead of its first play.
    QTRY_VERIFY_WITH_TIMEOUT(!d.cues().preloading(), 5000);
    QCOMPARE(d.cues().loaded(), int(cue_names().size()));

    // The menu bar: Game, Options, Help.
    QMenuBar* bar = cab->findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList menus;
    for (QAction* a : bar->actions()) menus << a->text();
    QCOMPARE(menus, (QStringList{"Game", "Options", "Help"}));

    // "Blue Display" ticks itself and only itself, and colours the line.
    const char* colours[] = {"reddisp", "purpledisp", "pinkdisp", "bluedisp", "yellowdisp", "greendisp"};
    QAction* blue = cab->menu_action("bluedisp");
    QVERIFY(blue);
    QCOMPARE(blue->text(), QStringLiteral("Blue Display"));
    cab->menu_action("reddisp")->trigger();
    blue->trigger();
    for (const char* c : colours) {
        const bool want = std::string(c) == "bluedisp";
        QCOMPARE(cab->menu_action(c)->isChecked(), want);
        QCOMPARE(cabinet(d.game()).menu_entry(c)->checked, want);
    }
    QCOMPARE(cabinet(d.game()).displayline->colour, rgb(0, 255, 255));

    // The window renders its images (and the display line in its colour).
    QTRY_VERIFY_WITH_TIMEOUT(d.images().all_loaded(), 10000);
    const QImage shot = cab->canvas()->grab().toImage();
    QVERIFY(!shot.isNull());
    QVERIFY2(distinct_colours(shot) > 200, "the cabinet looks blank");
    const QRect line = cab->canvas()->map_rect(cabinet(d.game()).displayline->geom);
    const qreal dpr = shot.devicePixelRatio();
    int cyan = 0;
    const QImage led = shot.copy(QRectF(line.topLeft() * dpr, line.size() * dpr).toRect());
    if (qEnvironmentVariableIsSet("SCORVIX_SMOKE_SHOT")) shot.save(qEnvironmentVariable("SCORVIX_SMOKE_SHOT"));
    for (int y = 0; y < led.height(); ++y)
        for (int x = 0; x < led.width(); ++x) {
            const QColor c = led.pixelColor(x, y);
            if (c.green() > 180 && c.blue() > 180 && c.red() < 90) ++cyan;
        }
    QVERIFY2(cyan > 20, "no lit dots in the display colour");

    // A mouse-down on the start button reaches the core: the stake is
    // taken and the first reel spins.
    Cabinet& c = cabinet(d.game());
    Widget* start = c.start;
    const QRect sr = cab->canvas()->map_rect(start->geom);
    QCOMPARE(cab->canvas()->widget_at(sr.center()), start);
    QVERIFY(start->enabled);
    QCOMPARE(d.game().state.credits, 10.0f);
    QTest::mousePress(cab->canvas(), Qt::LeftButton, {}, sr.center());
    QCOMPARE(d.game().state.credits, 9.75f);
    QVERIFY(!start->enabled);
    QVERIFY(c.reelspin[1]->enabled);
    QTest::mouseRelease(cab->canvas(), Qt::LeftButton, {}, sr.center());
    QTest::qWait(300);
    QVERIFY(d.window_for("main"));

    // About opens as a second window and closes when the cabinet is activated.
    QAction* about = cab->menu_action("helpabout");
    QVERIFY(about);
    about->trigger();
    QVERIFY(d.game().find("frmAbout"));
    QTRY_VERIFY(d.window_for("frmAbout") && d.window_for("frmAbout")->isVisible());
    QCOMPARE(d.window_for("frmAbout")->windowTitle(), QStringLiteral("About Scorvix"));
    d.activated(*d.game().find("main"));
    QTRY_VERIFY(!d.window_for("frmAbout"));
    QVERIFY(!d.game().find("frmAbout"));
}

void DesktopSmoke::a_broken_file_stops_start_up_and_is_left_alone() {
    QTemporaryDir dir;
    QVERIFY(fresh_copy(dir));
    const QString path = dir.path() + "/game.dat";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("1,2\n");
    }
    Desktop d(dir.path());
    QSignalSpy exited(&d, &Desktop::exited);
    d.start();
    QVERIFY(d.game().start_failed);
    QMessageBox* box = d.open_message_box();
    QVERIFY(box);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QVERIFY2(box->text().contains("game.dat"), qPrintable(box->text()));
    QVERIFY(!d.window_for("main"));
    QVERIFY(!d.window_for("software") || !d.window_for("software")->isVisible());
    box->button(QMessageBox::Ok)->click();
    QTRY_COMPARE(exited.count(), 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("1,2\n"));
}

namespace {
QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Both files are written: game.dat with the option picked in this run, and
// hscore.dat (given with bare line feeds) back in the program's own form.
void DesktopSmoke::the_close_button_leaves_as_exit_does() {
    QTemporaryDir dir;
    QVERIFY(fresh_copy(dir));
    const QString game_dat = dir.path() + "/game.dat", hscore_dat = dir.path() + "/hscore.dat";
    const QByteArray table = file_bytes(hscore_dat);
    QVERIFY(table.contains("\r\n"));
    {
        QFile f(hscore_dat);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(table).replace("\r\n", "\n"));
    }
    QVERIFY(file_bytes(game_dat).endsWith("\"yes\"\r\n1\r\n"));  // a red display
    Desktop d(dir.path());
    QSignalSpy exited(&d, &Desktop::exited);
    d.start();
    QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);
    d.window_for("main")->menu_action("yellowdisp")->trigger();
    QVERIFY(!d.window_for("main")->close());  // the window stays; the core decides
    QTRY_COMPARE(exited.count(), 1);
    QVERIFY(d.game().exited());
    QVERIFY2(file_bytes(game_dat).endsWith("\"yes\"\r\n5\r\n"), file_bytes(game_dat).constData());
    QCOMPARE(file_bytes(hscore_dat), table);
}

QTEST_MAIN(DesktopSmoke)
#include "smoke_test.moc"
