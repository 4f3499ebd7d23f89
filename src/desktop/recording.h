// "Record Game…" and "Stop Recording" on the cabinet's Game menu: the game
// played from then on is written as a scenario script that scorvix-script
// replays to the same state (runtime/recorder.h does the recording).
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;

namespace scorvix {
class GameRecorder;
}

namespace scorvix::desktop {

class Desktop;
class ScreenWindow;

class GameRecording : public QObject {
    Q_OBJECT
public:
    // Adds its entries to the cabinet's window once it is made.
    explicit GameRecording(Desktop& d);
    ~GameRecording() override;

    bool recording() const { return rec_ != nullptr; }
    const QString& file() const { return file_; }
    // Starts a recording (and a new game) into `file`; the reason when not.
    QString start(const QString& file);
    // Ends it and writes the script; the reason when it cannot be written.
    QString stop();

private:
    void add_entries(ScreenWindow& w);
    void record_picked();
    void stop_picked();
    void update_entries();
    QString ask_for_file(const QString& suggestion);

    Desktop& d_;
    std::unique_ptr<GameRecorder> rec_;
    QString file_;
    QPointer<QAction> record_;
    QPointer<QAction> stop_;
    QPointer<ScreenWindow> window_;
};

}  // namespace scorvix::desktop
