// scorvix: the desktop program. Its files are beside it (a build) or in the
// installed share/scorvix; the player's game.dat and hscore.dat are beside
// it too when that folder can be written, else in the player's data folder.
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <cstdio>

#include "desktop/command_line.h"
#include "desktop/desktop.h"
#include "desktop/folders.h"
#include "desktop/recording.h"

int main(int argc, char** argv) {
    if (const auto rc = scorvix::desktop::answer_command_line(argc, argv)) return *rc;
    QApplication app(argc, argv);
    scorvix::desktop::set_application_names();
    QApplication::setQuitOnLastWindowClosed(false);  // only the core ends the program

    const auto folders = scorvix::desktop::locate_folders(QCoreApplication::applicationDirPath());
    if (!folders.problem.isEmpty()) std::fprintf(stderr, "scorvix: %s\n", qPrintable(folders.problem));
    scorvix::desktop::Desktop desktop(folders.program, folders.data);
    QObject::connect(&desktop, &scorvix::desktop::Desktop::exited, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Measuring aid for bench/desktop: report when the first frame is painted.
    if (qEnvironmentVariableIsSet("SCORVIX_BENCH_FIRST_FRAME")) {
        QObject::connect(&desktop, &scorvix::desktop::Desktop::first_frame, &app, [] {
            std::printf("first-frame-epoch-ms %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            if (qEnvironmentVariable("SCORVIX_BENCH_FIRST_FRAME") == QLatin1String("exit")) std::_Exit(0);
        });
    }
    // Measuring aid for bench/desktop: every delivered timer tick to a file.
    if (qEnvironmentVariableIsSet("SCORVIX_BENCH_TICKS") &&
        !desktop.log_ticks_to(qEnvironmentVariable("SCORVIX_BENCH_TICKS")))
        std::fprintf(stderr, "cannot write the tick log\n");
    const QPixmap icon = desktop.images().base(QStringLiteral("icon"));
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
    scorvix::desktop::GameRecording recording(desktop);  // "Record Game…" on the Game menu
    desktop.start();
    const int rc = app.exec();
    return desktop.game().start_failed ? 1 : rc;
}
