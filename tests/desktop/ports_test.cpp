// The desktop's timing and sound ports on their own: the precise wake-up
// that clocks the sequencer, and the cue player's loading ahead of play.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <chrono>
#include <string_view>

#include "desktop/cue_player.h"
#include "desktop/precise_wake.h"

using namespace scorvix::desktop;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class DesktopPorts : public QObject {
    Q_OBJECT
private slots:
    void a_wake_up_comes_at_its_moment_never_before();
    void a_wake_up_stopped_or_moved_does_not_fire_early();
    void cues_load_ahead_one_per_pass_and_missing_files_stay_silent();
    void a_new_cue_stops_the_last();
};

void DesktopPorts::a_wake_up_comes_at_its_moment_never_before() {
    PreciseWake wake;
    Clock::time_point fired{};
    QObject::connect(&wake, &PreciseWake::timeout, [&] { fired = Clock::now(); });
    // A moment already past wakes at once; a future one at that moment.
    for (auto offset : {-5ms, 0ms, 30ms}) {
        fired = {};
        const auto at = Clock::now() + offset;
        wake.start_at(at);
        QTRY_VERIFY_WITH_TIMEOUT(fired != Clock::time_point{}, 2000);
        QVERIFY(fired >= at);
    }
}

void DesktopPorts::a_wake_up_stopped_or_moved_does_not_fire_early() {
    PreciseWake wake;
    QSignalSpy spy(&wake, &PreciseWake::timeout);
    wake.start_at(Clock::now() + 20ms);
    wake.stop();
    QTest::qWait(80);
    QCOMPARE(spy.count(), 0);

    // Moved later: only the later moment fires, once.
    Clock::time_point fired{};
    QObject::connect(&wake, &PreciseWake::timeout, [&] { fired = Clock::now(); });
    wake.start_at(Clock::now() + 10ms);
    const auto later = Clock::now() + 60ms;
    wake.start_at(later);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
    QVERIFY(fired >= later);
    QTest::qWait(60);
    QCOMPARE(spy.count(), 1);
}

namespace {
// A sounds folder holding two of the program's cues.
bool two_cues(QTemporaryDir& dir) {
    const QString from = QStringLiteral(SCORVIX_RUNTIME_DIR "/sounds/");
    return dir.isValid() && QFile::copy(from + "start.wav", dir.filePath("start.wav")) &&
           QFile::copy(from + "reelstop.wav", dir.filePath("reelstop.wav"));
}
}  // namespace

void DesktopPorts::cues_load_ahead_one_per_pass_and_missing_files_stay_silent() {
    QTemporaryDir dir;
    QVERIFY(two_cues(dir));
    QtCuePlayer cues(dir.path());
    constexpr std::array<std::string_view, 3> names{"start.wav", "nosuch.wav", "reelstop.wav"};
    cues.preload(names);
    QCOMPARE(cues.loaded(), 0);  // nothing loads inside the call
    QVERIFY(cues.preloading());
    QTRY_VERIFY_WITH_TIMEOUT(!cues.preloading(), 2000);
    QCOMPARE(cues.loaded(), 2);

    cues.play("nosuch.wav");
    QCOMPARE(cues.played(), 0);
    QCOMPARE(cues.loaded(), 2);
    cues.play("start.wav");
    QCOMPARE(cues.played(), 1);
    QCOMPARE(cues.loaded(), 2);  // the preloaded one, not a second copy

    // A cue played before its turn loads then and is not loaded again.
    QtCuePlayer early(dir.path());
    early.preload(names);
    early.play("reelstop.wav");
    QCOMPARE(early.loaded(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!early.preloading(), 2000);
    QCOMPARE(early.loaded(), 2);
}

void DesktopPorts::a_new_cue_stops_the_last() {
    QTemporaryDir dir;
    QVERIFY(two_cues(dir));
    QtCuePlayer cues(dir.path());
    constexpr std::array<std::string_view, 2> names{"start.wav", "reelstop.wav"};
    cues.preload(names);
    QTRY_VERIFY_WITH_TIMEOUT(!cues.preloading(), 2000);
    const QSoundEffect* start = cues.effect_for(QStringLiteral("start.wav"));
    const QSoundEffect* stop = cues.effect_for(QStringLiteral("reelstop.wav"));
    QVERIFY(start && stop);
    cues.play("start.wav");
    QVERIFY(start->isPlaying());
    cues.play("reelstop.wav");
    QVERIFY(!start->isPlaying());
}

QTEST_MAIN(DesktopPorts)
#include "ports_test.moc"
