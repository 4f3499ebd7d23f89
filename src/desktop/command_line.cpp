/*
 * Answers the program's three options before any window opens and returns the exit code, or
 * nothing when the game should start. `--help` and `--version` only print. `--check` builds a bare
 * Qt application and runs `check`. `check` locates the folders, lists every absent image, sound,
 * help page and default data file, and loads the player's machine state. It also tests that the
 * data folder can be written, and exits 1 on any problem.
 */
#include "desktop/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <string>

#include "desktop/folders.h"
#include "runtime/image_names.h"
#include "runtime/machine_files.h"
#include "runtime/machine_state.h"

namespace scorvix::desktop {

namespace {

constexpr const char* kVersion = "1.32";

void print(const QString& line) { std::printf("%s\n", qPrintable(line)); }

// Appends the full path of each named file that is not a regular file in `dir` to `missing`, and
// returns how many it added.
int count_missing(const QString& dir, std::span<const std::string_view> names, const char* suffix,
                  QStringList& missing) {
    int n = 0;
    for (std::string_view name : names) {
        // The suffix is appended as given, so an empty suffix takes each name as the complete file
        // name.
        const QString file = dir + QLatin1Char('/') + QString::fromUtf8(name.data(), static_cast<int>(name.size())) +
                             QLatin1String(suffix);
        if (!QFileInfo(file).isFile()) {
            missing << file;
            ++n;
        }
    }
    return n;
}

// Finds every file the game needs, makes the player's data folder as a
// start would, and reads game.dat and hscore.dat as a start would.
int check() {
    const Folders f = locate_folders(QCoreApplication::applicationDirPath());
    print(QStringLiteral("Scorvix %1").arg(QLatin1String(kVersion)));
    print(QStringLiteral("program files: %1").arg(f.program));
    print(QStringLiteral("data folder: %1").arg(f.data));
    QStringList missing;
    count_missing(f.program + QStringLiteral("/images"), image_names(), ".png", missing);
    count_missing(f.program + QStringLiteral("/sounds"), cue_names(), "", missing);
    for (const char* file : {"/help/scorvix/help.htm", "/defaults/game.dat", "/defaults/hscore.dat"})
        if (!QFileInfo(f.program + QLatin1String(file)).isFile()) missing << f.program + QLatin1String(file);
    for (const QString& m : missing) print(QStringLiteral("missing: %1").arg(m));
    bool ok = missing.isEmpty();
    // A problem that `locate_folders` reported fails the check even when no file is missing.
    if (!f.problem.isEmpty()) {
        print(QStringLiteral("problem: %1").arg(f.problem));
        ok = false;
    }
    MachineState state;
    // A non-empty string from the load is its error message, and it fails the check.
    const std::string err = load_machine_state(state, f.data.toStdString());
    if (!err.empty()) {
        print(QStringLiteral("problem: %1").arg(QString::fromStdString(err)));
        ok = false;
    }
    if (!data_files_writable(f.data)) {
        print(QStringLiteral("problem: %1 cannot be written; the game could not be saved").arg(f.data));
        ok = false;
    }
    print(ok ? QStringLiteral("everything is in place") : QStringLiteral("Scorvix cannot start as it is"));
    // 0 only when nothing was missing and no problem was printed.
    return ok ? 0 : 1;
}

}  // namespace

void set_application_names() { QCoreApplication::setApplicationName(QStringLiteral("Scorvix")); }

std::optional<int> answer_command_line(int argc, char** argv) {
    const char* option = nullptr;
    // Every argument is compared and the last matching option wins, so `--help --version` prints
    // the version; unknown arguments are ignored here.
    for (int i = 1; i < argc; ++i)
        for (const char* o : {"--version", "--check", "--help"})
            if (std::strcmp(argv[i], o) == 0) option = o;
    if (!option) return std::nullopt;
    if (std::strcmp(option, "--help") == 0) {
        std::printf("usage: scorvix [--version | --check | --help]\n"
                    "  --version  print the version\n"
                    "  --check    say where the program's files and your data folder are, and whether\n"
                    "             everything the game needs is there\n"
                    "Started without these, it opens the game.\n");
        return 0;
    }
    if (std::strcmp(option, "--version") == 0) {
        std::printf("Scorvix %s\n", kVersion);
        return 0;
    }
    // A core application exists only for `--check`, which needs `applicationDirPath` and the
    // application name.
    QCoreApplication app(argc, argv);
    set_application_names();
    return check();
}

}  // namespace scorvix::desktop
