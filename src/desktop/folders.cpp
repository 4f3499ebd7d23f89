#include "desktop/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace scorvix::desktop {

namespace {

const char* const kDataFiles[] = {"game.dat", "hscore.dat"};

bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// A folder of the program's own files is recognised by its pictures.
bool has_program_files(const QString& dir) { return QFileInfo(dir + QStringLiteral("/images")).isDir(); }

// The player's copy of a shipped file: the player's to write, whatever the
// installed copy's permissions are.
QString copy_default(const QString& from, const QString& to) {
    if (!QFile::copy(from, to)) return QStringLiteral("cannot copy %1 to %2").arg(from, to);
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return {};
}

}  // namespace

QString program_folder(const QString& exe_dir) {
    if (has_program_files(exe_dir)) return exe_dir;
    const QString installed = QDir::cleanPath(exe_dir + QStringLiteral("/" SCORVIX_DATA_FROM_BIN));
    return has_program_files(installed) ? installed : exe_dir;
}

bool data_files_writable(const QString& dir) {
    if (!writable(dir)) return false;
    for (const char* f : kDataFiles) {
        const QString file = dir + QLatin1Char('/') + QLatin1String(f);
        if (QFileInfo::exists(file) && !writable(file)) return false;
    }
    return true;
}

QString player_data_folder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

Folders choose_folders(const QString& exe_dir, bool program_writable, const QString& player_dir) {
    Folders f;
    f.program = program_folder(exe_dir);
    // The program's own folder holds the player's files only where the
    // program stands beside them (a build) and may write them.
    if (f.program == exe_dir && program_writable) {
        f.data = exe_dir;
        return f;
    }
    f.data = player_dir;
    if (!QDir().mkpath(player_dir)) {
        f.problem = QStringLiteral("cannot create the folder %1").arg(player_dir);
        return f;
    }
    // First start: neither file is there yet. A folder that holds one of
    // them is the player's, and a missing one is reported at start-up.
    for (const char* name : kDataFiles)
        if (QFileInfo::exists(player_dir + QLatin1Char('/') + QLatin1String(name))) return f;
    for (const char* name : kDataFiles) {
        const QString file = QLatin1String(name);
        const QString e = copy_default(f.program + QStringLiteral("/defaults/") + file, player_dir + QLatin1Char('/') + file);
        if (!e.isEmpty() && f.problem.isEmpty()) f.problem = e;
    }
    return f;
}

Folders locate_folders(const QString& exe_dir) {
    return choose_folders(exe_dir, data_files_writable(exe_dir), player_data_folder());
}

}  // namespace scorvix::desktop
