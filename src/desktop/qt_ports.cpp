/*
 * Implements the desktop's runtime ports with Qt and the standard library. The clock reads real
 * monotonic time, but while a step runs it holds still at that step's own time. The random source
 * is a seeded Mersenne Twister. The browser opener prefers xdg-open so that a page no browser took
 * can be reported. The system lookup answers one fixed registry query with the first installed
 * system-information tool. Calls to step_starts and step_ends must pair up, and block_ms pumps a
 * nested event loop and moves a held step time on by the pause.
 */
#include "desktop/qt_ports.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QUrl>

namespace scorvix::desktop {

// Both origins are taken together here, so time_of_day_ms can add elapsed clock time to the
// wall-clock time of day read at this moment.
QtClock::QtClock()
    : start_(std::chrono::steady_clock::now()), start_time_of_day_ms_(QTime::currentTime().msecsSinceStartOfDay()) {}

std::int64_t QtClock::real_ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

// Nested steps all read the outermost step's time: step_starts(5000) followed by a nested
// step_starts(5200) keeps now_ms at 5000.
std::int64_t QtClock::now_ms() { return steps_ > 0 ? step_at_ : real_ms(); }

void QtClock::step_starts(std::int64_t at_ms) {
    // Only the outermost step sets the time; each nested call only raises the count, which
    // step_ends lowers again.
    if (steps_++ == 0) step_at_ = at_ms;
}

std::int64_t QtClock::now_ns() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
}

// Wraps at 86,400,000 ms, one day: started at 86,399,000 ms into the day, with now_ms at 2000, it
// reads 1000.
std::int64_t QtClock::time_of_day_ms() { return (start_time_of_day_ms_ + now_ms()) % 86400000; }

void QtClock::block_ms(std::int64_t ms) {
    if (ms <= 0) return;
    if (before_block) before_block();
    // The deadline is fixed once against real time, so a loop that quits early runs again for only
    // the remaining milliseconds.
    const std::int64_t until = real_ms() + ms;
    for (std::int64_t left = ms; left > 0; left = until - real_ms()) {
        QEventLoop loop;
        QTimer wake;
        wake.setSingleShot(true);
        // A precise timer asks for millisecond accuracy, so short pauses do not overshoot by the
        // coarse timer's slack.
        wake.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
        wake.start(static_cast<int>(left));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // A pause in a step moves the step's clock on by exactly its length.
    if (steps_ > 0) step_at_ += ms;
}

StdRandom::StdRandom() {
    std::random_device rd;
    // Four words from random_device seed the generator, so runs draw different sequences.
    std::seed_seq seq{rd(), rd(), rd(), rd()};
    gen_.seed(seq);
}

int StdRandom::draw(int n) {
    // An n of 1, 0 or below always yields 1; otherwise the draw is uniform over 1..n inclusive.
    if (n <= 1) return 1;
    return std::uniform_int_distribution<int>(1, n)(gen_);
}

QtBrowser::~QtBrowser() {
    // A browser still starting up outlives the game: it was the player's wish.
    for (const QPointer<QProcess>& p : running_)
        if (p) {
            // Cutting its connections keeps the lambdas that capture this from calling failed on a
            // destroyed browser, while the process object itself is left alive.
            p->disconnect();
            p->setParent(nullptr);
        }
}

void QtBrowser::failed(const QUrl& url) {
    if (on_failure) on_failure(url);
}

void QtBrowser::open(const std::string& address) {
    last = address;
    const QUrl url(QString::fromStdString(address));
    // xdg-open says by its exit status whether a browser took the page;
    // without it Qt looks for a browser itself.
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // With no xdg-open on the path, the result of openUrl is the only failure signal there is.
    if (xdg.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) failed(url);
        return;
    }
    auto* p = new QProcess;
    p->setProgram(xdg);
    p->setArguments({url.toString()});
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    // Entries whose process has already deleted itself read as null and are pruned before the new
    // one is added.
    running_.removeAll(nullptr);
    running_ << p;
    QObject::connect(p, &QProcess::finished, p, [this, p, url](int code, QProcess::ExitStatus status) {
        // A crash or a non-zero exit status of xdg-open means no browser took the page.
        if (status != QProcess::NormalExit || code != 0) failed(url);
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [this, p, url](QProcess::ProcessError e) {
        // Only a failed start is handled here, because such a process never finishes; a crash
        // still reports through finished.
        if (e != QProcess::FailedToStart) return;
        failed(url);
        p->deleteLater();
    });
    p->start();
}

std::optional<std::string> QtSystemInfo::read_value(const std::string& root, const std::string& key,
                                                    const std::string& value) {
    // Only this exact query is answered; any other root, key or value yields nothing.
    if (root != "HKEY_LOCAL_MACHINE" || key != "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO" || value != "PATH")
        return std::nullopt;
    // The first tool found on the path, in this order, is returned.
    for (const char* tool : {"hardinfo", "hardinfo2", "kinfocenter", "gnome-system-monitor", "lshw-gtk",
                             "xfce4-taskmanager"}) {
        QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!path.isEmpty()) return path.toStdString();
    }
    return std::nullopt;
}

bool QtSystemInfo::file_exists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

bool QtSystemInfo::run(const std::string& path) {
    // Started detached, so the tool keeps running on its own; the result only says whether it
    // started.
    return QProcess::startDetached(QString::fromStdString(path), {});
}

}  // namespace scorvix::desktop
