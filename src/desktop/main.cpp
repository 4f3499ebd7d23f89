// scorvix: the desktop program. Its data folder is the folder it lives in.
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <cstdio>

#include "desktop/desktop.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scorvix"));
    QApplication::setQuitOnLastWindowClosed(false);  // only the core ends the program

    scorvix::desktop::Desktop desktop(QCoreApplication::applicationDirPath());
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
    desktop.start();
    const int rc = app.exec();
    return desktop.game().start_failed ? 1 : rc;
}
