// "Record Game…" on the desktop, on its real clock: a game played through the
// desktop's own input path is written as a script that scorvix-script
// replays to the same state (the script's closing expectations hold), and
// leaving the game while it is recorded keeps the recording.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "cabinet/cabinet.h"
#include "desktop/desktop.h"
#include "desktop/recording.h"
#include "desktop/screen_window.h"
#include "program_folder.h"

using namespace scorvix;
using namespace scorvix::desktop;

namespace {

struct Replayed {
    int rc = -1;
    QString output;
};

Replayed replay(const QString& script) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(SCORVIX_RUNTIME_DIR "/scorvix-script"), {script});
    if (!p.waitForFinished(60000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

// The cabinet is still: no spin, payment, offer, nudge or trail sequence runs.
bool still(Cabinet& c) { return !c.any_enabled(PlayBusy | NudgeBusy | TrailBusy | SpinBusy); }

}  // namespace

class DesktopRecording : public QObject {
    Q_OBJECT
private slots:
    void a_recorded_game_replays_to_the_same_state();
    void leaving_the_game_keeps_the_recording();
};

void DesktopRecording::a_recorded_game_replays_to_the_same_state() {
    QTemporaryDir dir;
    QVERIFY(program_copy(dir.path() + "/prog"));
    Desktop d(dir.path() + "/prog");
    GameRecording rec(d);
    d.start();
    QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);
    ScreenWindow& w = *d.window_for("main");
    auto* record = w.menuBar()->findChild<QAction*>(QStringLiteral("recordgame"));
    auto* stop = w.menuBar()->findChild<QAction*>(QStringLiteral("stoprecording"));
    QVERIFY(record && stop);
    QVERIFY(record->isEnabled());
    QVERIFY(!stop->isEnabled());

    Cabinet& c = cabinet(d.game());
    d.pick_menu(c, "bluedisp");  // before the recording: the script sets it
    const QString file = dir.path() + "/game.scn";
    QCOMPARE(rec.start(file), QString());
    QVERIFY(rec.recording());
    QVERIFY(!record->isEnabled());
    QVERIFY(stop->isEnabled());
    QCOMPARE(d.game().state.credits, 10.0f);

    // Plays, with whatever the machine offers answered as a player might:
    // holds pressed, nudges spent, runners stopped.
    int plays = 0;
    for (int step = 0; step < 400 && plays < 4; ++step) {
        if (c.start->enabled && still(c)) {
            d.press(c, *c.start);
            ++plays;
        } else if (c.stopper->enabled) {
            d.press(c, *c.stopper);
        } else if (d.game().state.nudges > 0 && c.nudgetimer->enabled) {
            d.press(c, *c.hold[1 + step % 3]);
        }
        QTest::qWait(50);
        if (d.game().find("feature")) break;  // a prize: the board is beyond this test
    }
    QVERIFY(plays >= 1);
    d.pick_menu(c, "insertcoinmenu");  // "no credits to insert"
    QTRY_VERIFY(d.open_message_box());
    d.open_message_box()->accept();
    QTRY_VERIFY(!d.game().dialog());
    QTest::qWait(300);

    QCOMPARE(rec.stop(), QString());
    QVERIFY(!rec.recording());
    QVERIFY(record->isEnabled());
    QVERIFY(QFileInfo(file).isFile());
    const Replayed r = replay(file);
    QVERIFY2(r.rc == 0 && r.output.contains(" passed, 0 failed"), qPrintable(r.output));
}

void DesktopRecording::leaving_the_game_keeps_the_recording() {
    QTemporaryDir dir;
    QVERIFY(program_copy(dir.path() + "/prog"));
    Desktop d(dir.path() + "/prog");
    GameRecording rec(d);
    QSignalSpy exited(&d, &Desktop::exited);
    d.start();
    QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);
    const QString file = dir.path() + "/left.scn";
    QCOMPARE(rec.start(file), QString());
    Cabinet& c = cabinet(d.game());
    QTest::qWait(200);
    d.pick_menu(c, "emenu");
    QTRY_COMPARE(exited.count(), 1);
    QVERIFY(!rec.recording());
    const Replayed r = replay(file);
    QVERIFY2(r.rc == 0 && r.output.contains(" passed, 0 failed"), qPrintable(r.output));
    QVERIFY2(QFile(file).open(QIODevice::ReadOnly), qPrintable(file));
}

QTEST_MAIN(DesktopRecording)
#include "recording_test.moc"
