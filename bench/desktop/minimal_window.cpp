// The yardstick for bench/desktop/measure.sh: a minimal Qt 6 window.
//   minimal_window first-frame        prints the epoch ms of its first painted frame and exits
//   minimal_window swap DIR A B       swaps picture DIR/A.png and DIR/B.png every 130 ms
// Not part of the build: measure.sh compiles it on the fly.
#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("first-frame");
    if (mode == QLatin1String("swap") && argc > 4) {
        const QString dir = QString::fromLocal8Bit(argv[2]);
        Swapper w(dir + '/' + argv[3] + ".png", dir + '/' + argv[4] + ".png");
        w.resize(804, 612);
        w.show();
        return app.exec();
    }
    FirstFrame w;
    w.resize(480, 320);
    w.show();
    return app.exec();
}
