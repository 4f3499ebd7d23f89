// A private copy of the build's program folder for a desktop test: the
// pictures, sounds, help and defaults, with the shipped game.dat and
// hscore.dat (never what a player left in the build folder), and no programs.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

inline bool program_copy(const QString& to) {
    const QString from = QStringLiteral(SCORVIX_RUNTIME_DIR);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        if (!rel.contains('/')) continue;  // the programs and the build's own data files
        QDir().mkpath(QFileInfo(to + '/' + rel).path());
        if (!QFile::copy(src, to + '/' + rel)) return false;
    }
    for (const char* f : {"game.dat", "hscore.dat"})
        if (!QFile::copy(to + "/defaults/" + f, to + '/' + f)) return false;
    return true;
}

inline bool fresh_copy(QTemporaryDir& dir) { return dir.isValid() && program_copy(dir.path()); }
