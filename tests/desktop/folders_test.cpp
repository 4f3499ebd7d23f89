// Where the program's files and the player's files are: a build's folder
// that can be written keeps game.dat and hscore.dat beside the program; a
// folder that cannot be written leaves them in the player's data folder,
// which gets the shipped files on its first start, keeps the player's own
// files after that, and is where a game is saved on the way out.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "cabinet/cabinet.h"
#include "desktop/desktop.h"
#include "desktop/folders.h"
#include "desktop/screen_window.h"
#include "program_folder.h"

using namespace scorvix;
using namespace scorvix::desktop;

namespace {

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void make_read_only(const QString& dir) {
    QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile::setPermissions(p, it.fileInfo().isDir() ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    }
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
}

void make_writable(const QString& dir) {
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

}  // namespace

class Folders_ : public QObject {
    Q_OBJECT
private slots:
    void a_writable_build_folder_keeps_the_files_beside_the_program();
    void a_read_only_program_folder_is_seen_as_one();
    void a_read_only_program_folder_keeps_the_game_in_the_players_folder();
    void the_players_own_files_are_never_replaced();
};

void Folders_::a_writable_build_folder_keeps_the_files_beside_the_program() {
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog", player = dir.path() + "/player";
    QVERIFY(program_copy(prog));
    const Folders f = choose_folders(prog, true, player);
    QCOMPARE(f.program, prog);
    QCOMPARE(f.data, prog);
    QVERIFY(f.problem.isEmpty());
    QVERIFY(!QFileInfo::exists(player));  // nothing made that is not used
}

// As a player who is not the folder's owner sees it (root may write anywhere,
// so the check is made as the permissions say only when not root).
void Folders_::a_read_only_program_folder_is_seen_as_one() {
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog";
    QVERIFY(program_copy(prog));
    QVERIFY(data_files_writable(prog));
    QFile::setPermissions(prog + "/game.dat", QFile::ReadOwner);
    if (::geteuid() != 0) QVERIFY(!data_files_writable(prog));
    make_read_only(prog);
    if (::geteuid() != 0) QVERIFY(!data_files_writable(prog));
    make_writable(prog);
}

void Folders_::a_read_only_program_folder_keeps_the_game_in_the_players_folder() {
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog", player = dir.path() + "/home/Scorvix";
    QVERIFY(program_copy(prog));
    const QByteArray shipped = bytes(prog + "/defaults/game.dat");
    make_read_only(prog);

    const Folders f = choose_folders(prog, false, player);
    QCOMPARE(f.program, prog);
    QCOMPARE(f.data, player);
    QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));
    QCOMPARE(bytes(player + "/game.dat"), shipped);  // the first start's copy
    QVERIFY(QFileInfo(player + "/game.dat").isWritable());
    QVERIFY(QFileInfo(player + "/hscore.dat").isWritable());

    {
        Desktop d(f.program, f.data);
        QSignalSpy exited(&d, &Desktop::exited);
        d.start();
        QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);
        QVERIFY(!d.game().start_failed);
        Cabinet& c = cabinet(d.game());
        d.pick_menu(c, "greendisp");
        d.pick_menu(c, "emenu");
        QTRY_COMPARE(exited.count(), 1);
    }
    // Saved where the player may write; the program's folder untouched.
    QVERIFY2(bytes(player + "/game.dat").endsWith("\r\n6\r\n"), bytes(player + "/game.dat").constData());
    QCOMPARE(bytes(prog + "/game.dat"), shipped);

    // The next start finds the player's game, not the shipped one.
    const Folders again = choose_folders(prog, false, player);
    QCOMPARE(again.data, player);
    QVERIFY(bytes(player + "/game.dat").endsWith("\r\n6\r\n"));
    make_writable(prog);
}

// A player's folder that holds one file only is the player's: the other is
// reported missing at start-up, not quietly replaced.
void Folders_::the_players_own_files_are_never_replaced() {
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog", player = dir.path() + "/player";
    QVERIFY(program_copy(prog));
    QVERIFY(QDir().mkpath(player));
    QVERIFY(QFile::copy(prog + "/defaults/hscore.dat", player + "/hscore.dat"));
    const Folders f = choose_folders(prog, false, player);
    QCOMPARE(f.data, player);
    QVERIFY(!QFileInfo::exists(player + "/game.dat"));
    Desktop d(f.program, f.data);
    d.start();
    QVERIFY(d.game().start_failed);
    QVERIFY(d.game().dialog());
    const QString text = QString::fromStdString(d.game().dialog()->text);
    QVERIFY2(text.contains("game.dat: the file is missing") && text.contains(prog + "/defaults"), qPrintable(text));
}

QTEST_MAIN(Folders_)
#include "folders_test.moc"
