/*
 * Adds Record Game… and Stop Recording to the main window's Game menu and drives a GameRecorder.
 * start builds a recorder on the desktop's game and keeps it only when the recorder's own start
 * succeeds. stop takes the script from the recorder and writes it atomically to the chosen file.
 * update_entries keeps the two menu items enabled opposite each other after every change of state,
 * and leaving the game stops any recording so its script is still written. The menu handlers add
 * the dialogs around start and stop, which return an empty string on success and a reason
 * otherwise.
 */
#include "desktop/recording.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "runtime/machine_files.h"
#include "runtime/recorder.h"

namespace scorvix::desktop {

// Without a parent: it must go before the desktop and its game, as a local
// declared after the desktop does.
GameRecording::GameRecording(Desktop& d) : d_(d) {
    // Only the main window's screen gets the entries; add_entries sets window_ there, and it then
    // parents every dialog.
    connect(&d_, &Desktop::window_made, this, [this](ScreenWindow* w) {
        if (w && w->screen() && w->screen()->main_window) add_entries(*w);
    });
    // Leaving the game ends the recording with it; nothing recorded is lost.
    connect(&d_, &Desktop::exited, this, [this] {
        if (recording()) stop();
    });
}

GameRecording::~GameRecording() = default;

void GameRecording::add_entries(ScreenWindow& w) {
    window_ = &w;
    // The entries go into the menu named gamemenu; without one nothing is added, and record_ and
    // stop_ stay null, which update_entries allows for.
    QMenu* game = w.menuBar()->findChild<QMenu*>(QStringLiteral("gamemenu"));
    if (!game) return;
    QAction* exit = w.menu_action("emenu");
    // before the separator above Exit
    QAction* before = nullptr;
    const QList<QAction*> all = game->actions();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i] == exit) before = i > 0 && all[i - 1]->isSeparator() ? all[i - 1] : exit;
    record_ = new QAction(QStringLiteral("Record Game…"), game);
    record_->setObjectName(QStringLiteral("recordgame"));
    stop_ = new QAction(QStringLiteral("Stop Recording"), game);
    stop_->setObjectName(QStringLiteral("stoprecording"));
    auto* sep = new QAction(game);
    sep->setSeparator(true);
    game->insertActions(before, {sep, record_.data(), stop_.data()});
    connect(record_, &QAction::triggered, this, &GameRecording::record_picked);
    connect(stop_, &QAction::triggered, this, &GameRecording::stop_picked);
    update_entries();
}

void GameRecording::update_entries() {
    if (record_) record_->setEnabled(!recording());
    if (stop_) stop_->setEnabled(recording());
}

QString GameRecording::ask_for_file(const QString& suggestion) {
    return QFileDialog::getSaveFileName(window_, QStringLiteral("Record Game"), suggestion,
                                        QStringLiteral("Scenario scripts (*.scn)"));
}

void GameRecording::record_picked() {
    Game& g = d_.game();
    // A running recording or a busy sequencer makes the pick do nothing.
    if (recording() || g.seq.busy()) return;
    // The question is asked only when credits or bank are at stake; a game with neither is
    // replaced without asking.
    if (g.state.credits > 0.0f || g.state.bank > 0.0f) {
        const auto a = QMessageBox::question(
            window_, QStringLiteral("Record Game"),
            QStringLiteral("A recording starts with a new game: the credits and bank of this game go.\n\n"
                           "Start a new game and record it?"));
        if (a != QMessageBox::Yes) return;
    }
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform reports no documents folder or it does not
    // exist.
    if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
    const QString name = QStringLiteral("scorvix-game-%1.scn")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")));
    const QString file = ask_for_file(dir + QLatin1Char('/') + name);
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) return;
    if (const QString why = start(file); !why.isEmpty())
        QMessageBox::warning(window_, QStringLiteral("Record Game"), QStringLiteral("The game cannot be recorded now.\n\n") + why);
}

void GameRecording::stop_picked() {
    if (!recording()) return;
    const QString written = file_;
    if (const QString why = stop(); !why.isEmpty()) {
        QMessageBox::warning(window_, QStringLiteral("Stop Recording"), why);
        return;
    }
    QMessageBox::information(window_, QStringLiteral("Stop Recording"),
                             QStringLiteral("The game is recorded in\n%1\n\nReplay it with:\nscorvix-script \"%1\"")
                                 .arg(written));
}

QString GameRecording::start(const QString& file) {
    if (recording()) return QStringLiteral("A game is being recorded already.");
    // The recorder is stored only after its start succeeds, so a failed start leaves recording()
    // false and the menu items unchanged.
    auto rec = std::make_unique<GameRecorder>(d_.game());
    const std::string why = rec->start();
    if (!why.empty()) return QString::fromStdString(why);
    rec_ = std::move(rec);
    file_ = file;
    update_entries();
    d_.core_changed();  // the new game shows at once
    return {};
}

// A script that cannot be written is kept: the player is asked for another
// place until it is written or the player gives it up.
QString GameRecording::stop() {
    if (!recording()) return {};
    const std::string script = rec_->stop();
    // The recorder is dropped before writing, so recording() is already false and the menu items
    // flip even if the write fails.
    rec_.reset();
    update_entries();
    QString file = file_;
    for (;;) {
        // An empty result means the file was written; otherwise it holds the error text.
        const std::string err = write_file_atomic(file.toStdString(), script);
        if (err.empty()) {
            file_ = file;
            return {};
        }
        const QString why = QStringLiteral("The recording could not be written:\n%1").arg(QString::fromStdString(err));
        // With no window to ask from, or once the game has exited (stop runs from the exited
        // handler), the error is returned at once rather than raising dialogs.
        if (!window_ || d_.game().exited()) return why;
        QMessageBox::warning(window_, QStringLiteral("Stop Recording"), why + QStringLiteral("\n\nChoose another place for it."));
        file = ask_for_file(file);
        // A cancelled dialog gives up, and the script is then discarded.
        if (file.isEmpty()) return QStringLiteral("The recording was not kept.");
    }
}

}  // namespace scorvix::desktop
