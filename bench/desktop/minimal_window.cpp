// The yardstick for bench/desktop/measure.sh and spin.sh: a minimal Qt 6 window.
//   minimal_window first-frame        prints the epoch ms of its first painted frame and exits
//   minimal_window swap DIR A B       swaps picture DIR/A.png and DIR/B.png every 130 ms
//   minimal_window labels LOG         sets new texts on ten labels every 50 ms and writes
//                                     each tick's monotonic ns to LOG (spin.sh reads it)
//   minimal_window probe LOG          sleeps 1 ms at a time for ever and writes every wake-up
//                                     more than 1 ms late as "<from ns> <to ns>": the moments
//                                     the machine itself stalled
// Not part of the build: the scripts compile it on the fly.
#include <QApplication>
#include <QLabel>
#include <QDateTime>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

class FirstFrame : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::darkRed);
        std::printf("first-frame-epoch-ms %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        std::_Exit(0);
    }
};

class Swapper : public QWidget {
public:
    Swapper(const QString& a, const QString& b) : a_(a), b_(b) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            lit_ = !lit_;
            update(QRect(QPoint(600, 480), (lit_ ? a_ : b_).deviceIndependentSize().toSize()));
        });
        timer_.start(130);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        const QPixmap& pm = lit_ ? a_ : b_;
        p.drawPixmap(QRect(QPoint(600, 480), QSize(94, 80)), pm);
    }

private:
    QPixmap a_, b_;
    QTimer timer_;
    bool lit_ = false;
};

static long long mono_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ten labels, all given a new text on every tick of one 50 ms timer: the
// cadence a bare Qt window keeps while it repaints as much as a spin does.
class Labels : public QWidget {
public:
    explicit Labels(std::FILE* log) : log_(log) {
        for (int i = 0; i < 10; ++i) {
            auto* l = new QLabel(this);
            l->setGeometry(20 + (i % 5) * 150, 40 + (i / 5) * 200, 140, 180);
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            labels_[i] = l;
        }
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            // Same line form as the program's tick log: one run, generation 1.
            std::fprintf(log_, "%lld bench labels 50 1 0\n", mono_ns());
            std::fflush(log_);
            ++n_;
            for (int i = 0; i < 10; ++i) labels_[i]->setText(QString::number(n_ * 10 + i));
        });
        timer_.start(50);
    }

private:
    std::FILE* log_;
    QLabel* labels_[10] = {};
    QTimer timer_;
    long long n_ = 0;
};

static int probe(const char* path) {
    std::FILE* log = std::fopen(path, "w");
    if (!log) return 2;
    for (long long a = mono_ns();;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const long long b = mono_ns();
        if (b - a > 2000000) {
            std::fprintf(log, "%lld %lld\n", a, b);
            std::fflush(log);
        }
        a = b;
    }
}

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "probe") == 0) return probe(argv[2]);
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("first-frame");
    if (mode == QLatin1String("swap") && argc > 4) {
        const QString dir = QString::fromLocal8Bit(argv[2]);
        Swapper w(dir + '/' + argv[3] + ".png", dir + '/' + argv[4] + ".png");
        w.resize(804, 612);
        w.show();
        return app.exec();
    }
    if (mode == QLatin1String("labels") && argc > 2) {
        std::FILE* log = std::fopen(argv[2], "w");
        if (!log) return 2;
        Labels w(log);
        w.resize(804, 612);
        w.show();
        return app.exec();
    }
    FirstFrame w;
    w.resize(480, 320);
    w.show();
    return app.exec();
}
