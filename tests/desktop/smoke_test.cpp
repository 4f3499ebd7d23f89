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
struct PaintCounter : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};
}  // namespace

// The short pause of the award steps blocks (no tick, no click: the nested
// loop excludes user input) but the windows keep painting.
void DesktopSmoke::the_pause_paints_but_takes_no_input() {
    QtClock clock;
    PaintCounter w;
    w.resize(50, 50);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    bool before = false;
    clock.before_block = [&] { before = true; };
    const int paints = w.paints;
    w.update();
    const std::int64_t t0 = clock.now_ms();
    clock.block_ms(120);
    QVERIFY(clock.now_ms() - t0 >= 120);
    QVERIFY(before);
    QVERIFY(w.paints > paints);  // painted inside the pause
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

    // A mouse-down on the start button reaches the core (and may play).
    Widget* start = cabinet(d.game()).start;
    const QRect sr = cab->canvas()->map_rect(start->geom);
    QCOMPARE(cab->canvas()->widget_at(sr.center()), start);
    QTest::mousePress(cab->canvas(), Qt::LeftButton, {}, sr.center());
    QTest::mouseRelease(cab->canvas(), Qt::LeftButton, {}, sr.center());
    QTest::qWait(300);
    QVERIFY(d.window_for("main"));

    // About opens as a second window and closes when the cabinet is activated.
    cab->menu_action("helpabout") ? cab->menu_action("helpabout")->trigger() : void();
    if (d.game().find("frmAbout")) {
        QTRY_VERIFY(d.window_for("frmAbout") && d.window_for("frmAbout")->isVisible());
        QCOMPARE(d.window_for("frmAbout")->windowTitle(), QStringLiteral("About Scorvix"));
        d.activated(*d.game().find("main"));
        QTRY_VERIFY(!d.window_for("frmAbout"));
    }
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

void DesktopSmoke::the_close_button_leaves_as_exit_does() {
    QTemporaryDir dir;
    QVERIFY(fresh_copy(dir));
    QFile::remove(dir.path() + "/hscore.dat.bak");
    Desktop d(dir.path());
    QSignalSpy exited(&d, &Desktop::exited);
    d.start();
    QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);
    const QDateTime before = QFileInfo(dir.path() + "/game.dat").lastModified();
    QTest::qWait(20);
    QVERIFY(!d.window_for("main")->close());  // the window stays; the core decides
    QTRY_COMPARE(exited.count(), 1);
    QVERIFY(QFileInfo(dir.path() + "/game.dat").lastModified() >= before);
    QVERIFY(d.game().exited());
}

QTEST_MAIN(DesktopSmoke)
#include "smoke_test.moc"
