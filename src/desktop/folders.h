// Where the program finds its own files and where the player's game.dat and
// hscore.dat live.
//
// A build (or a folder copied whole) keeps everything beside the program, as
// the machine always has. An installed program keeps its pictures, sounds,
// help and the shipped data files under share/scorvix, and the player's
// files in the player's own data folder, so that an install owned by the
// system never has to be written and a reinstall never overwrites a game.
#pragma once
#include <QString>

namespace scorvix::desktop {

struct Folders {
    QString program;  // images/, sounds/, help/, defaults/
    QString data;     // game.dat, hscore.dat
    QString problem;  // why the shipped files could not be copied, or empty
};

// The folder of the program's own files for a program in `exe_dir`: the
// folder itself when it holds images/, else the installed share/scorvix.
QString program_folder(const QString& exe_dir);

// True when this user may write in `dir` and in the data files it holds.
bool data_files_writable(const QString& dir);

// The player's data folder of this program (QStandardPaths AppDataLocation).
QString player_data_folder();

// The data folder: beside the program when it is a build's (or portable)
// folder that can be written; otherwise `player_dir`, which gets the
// shipped defaults on its first start (when it holds neither file).
Folders choose_folders(const QString& exe_dir, bool program_writable, const QString& player_dir);

// choose_folders for this program and this user.
Folders locate_folders(const QString& exe_dir);

}  // namespace scorvix::desktop
