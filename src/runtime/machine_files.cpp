#include "runtime/machine_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "runtime/datfile.h"
#include "runtime/machine_state.h"
#include "runtime/money.h"

namespace scorvix {

namespace fs = std::filesystem;

namespace {

// No real data file comes near this; anything larger is not one of ours.
constexpr std::size_t kMaxDataFile = 64 * 1024;

std::string errno_text(int e) { return std::error_code(e, std::generic_category()).message(); }

// Reads a data file whole, or says why not. Only a plain file of at most
// 64 KB is read: a FIFO would block start-up until someone writes to it, and
// a device such as /dev/zero never ends. The file is opened without waiting
// and checked through the open descriptor, so what is checked is what is read.
std::string read_data_file(const fs::path& file, std::string& bytes) {
    const std::string name = file.filename().string();
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return name + ": the file is missing";
    if (fd < 0) return name + ": the file cannot be read: " + errno_text(errno);
    struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return name + ": the file cannot be read: " + errno_text(errno);
    if (!S_ISREG(st.st_mode)) {
        const char* kind = S_ISDIR(st.st_mode)    ? "a folder"
                           : S_ISFIFO(st.st_mode) ? "a pipe"
                           : S_ISSOCK(st.st_mode) ? "a socket"
                           : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                         : "something else";
        return name + ": this is " + kind + ", not a file";
    }
    const std::string too_large = name + ": the file is larger than 64 KB; no data file of the game is so large";
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxDataFile) return too_large;
    // The size may change under us: read at most one byte past the limit.
    bytes.assign(kMaxDataFile + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return name + ": the file cannot be read: " + errno_text(errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > kMaxDataFile) return too_large;
    bytes.resize(got);
    return {};
}

// Items 1-9 of game.dat. Meters that only ever grow, and the cash pot and
// last win, are never below zero; a negative one is a damaged file (a negative
// money_in would make payout_percent infinite). The cash float and the two
// funds may go below zero in play and are stored that way.
std::string refuse_negative_amounts(DatReader& r, const MachineState& t) {
    struct Amount { std::size_t item; const char* name; float value; };
    for (Amount a : {Amount{1, "money_in", t.money_in}, Amount{2, "money_out", t.money_out},
                     Amount{3, "last_win", t.last_win}, Amount{5, "cash_box", t.cash_box},
                     Amount{8, "house_take", t.house_take}, Amount{9, "cash_pot", t.cash_pot}})
        if (a.value < 0.0f) {
            r.refuse_item(a.item, std::string(a.name) + " cannot be below zero, but the line holds " +
                                      single_text(a.value));
            return r.error();
        }
    return {};
}

}  // namespace

std::string read_game_dat(MachineState& m, std::string_view bytes) {
    DatReader r("game.dat", bytes);
    MachineState t = m;  // only a fully read file changes the state
    r.single(t.money_in) && r.single(t.money_out) && r.single(t.last_win) &&
        r.single(t.cash_float) && r.single(t.cash_box) && r.single(t.reserve_fund) &&
        r.single(t.main_fund) && r.single(t.house_take) && r.single(t.cash_pot) &&
        r.integer(t.reel_pos[1]) && r.integer(t.reel_pos[2]) && r.integer(t.reel_pos[3]) &&
        r.integer(t.reelspin_mode) && r.word(t.sound, kOnOff.yes, kOnOff.no) &&
        r.word(t.flash_logo, kYesNo.yes, kYesNo.no) &&
        r.integer(t.display_colour);
    if (r.failed()) return r.error();

    if (auto e = refuse_negative_amounts(r, t); !e.empty()) return e;
    m = std::move(t);
    return {};
}

std::string read_hscore_dat(MachineState& m, std::string_view bytes) {
    DatReader r("hscore.dat", bytes);
    MachineState t = m;
    for (int i = 1; i <= 10 && !r.failed(); ++i) r.integer(t.hiscore_value[i]);
    for (int i = 1; i <= 10 && !r.failed(); ++i) r.text(t.hiscore_name[i]);
    if (r.failed()) return r.error();
    m = std::move(t);
    return {};
}

namespace {

std::string load_game_dat(MachineState& m, const fs::path& dir) {
    std::string bytes;
    if (auto e = read_data_file(dir / "game.dat", bytes); !e.empty()) return e;
    return read_game_dat(m, bytes);
}

std::string load_hscore_dat(MachineState& m, const fs::path& dir) {
    std::string bytes;
    if (auto e = read_data_file(dir / "hscore.dat", bytes); !e.empty()) return e;
    return read_hscore_dat(m, bytes);
}

}  // namespace

std::string game_dat_bytes(const MachineState& m) {
    DatWriter w;
    for (float v : {m.money_in, m.money_out, m.last_win, m.cash_float, m.cash_box, m.reserve_fund,
                    m.main_fund, m.house_take, m.cash_pot})
        w.single(v);
    w.integer(m.reel_pos[1]);
    w.integer(m.reel_pos[2]);
    w.integer(m.reel_pos[3]);
    w.integer(m.reelspin_mode);
    w.text(flag_word(m.sound, kOnOff));
    w.text(flag_word(m.flash_logo, kYesNo));
    w.integer(m.display_colour);
    return w.bytes();
}

std::string hscore_dat_bytes(const MachineState& m) {
    DatWriter w;
    for (int i = 1; i <= 10; ++i) w.integer(m.hiscore_value[i]);
    for (int i = 1; i <= 10; ++i) {
        // a double quote would end the text early when read back
        std::string name = m.hiscore_name[i];
        for (char& c : name)
            if (c == '"') c = '\'';
        w.text(name);
    }
    return w.bytes();
}

namespace {

// The file a save replaces: a symbolic link is followed to the file it names,
// so the link stays a link and the file it points at gets the new contents.
bool resolve_links(fs::path& file, std::string& error) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(file, ec)) return true;
        fs::path to = fs::read_symlink(file, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        file = to.is_absolute() ? to : file.parent_path() / to;
    }
    error = "too many symbolic links";
    return false;
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// After a rename the folder entry must reach the disk too, or a power cut
// can bring back the old file or none. The file itself is already synced, so
// a folder that cannot be synced (some file systems refuse) is no failure.
void sync_folder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string write_file_atomic(const fs::path& file, const std::string& bytes) {
    const std::string name = file.filename().string();
    fs::path target = file;
    std::string link_error;
    if (!resolve_links(target, link_error)) return name + ": cannot follow the link: " + link_error;
    fs::path tmp = target;
    tmp += ".tmp";

    // A save keeps the file's permissions; a new file gets the usual ones.
    std::error_code ec;
    fs::file_status old = fs::status(target, ec);
    const bool keep_mode = !ec && fs::is_regular_file(old);

    // A temporary file left by a save that was cut off is stale: start afresh,
    // and never write through whatever may stand under that name.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return name + ": cannot write to " + target.parent_path().string() + ": " + errno_text(errno);
    auto give_up = [&](const std::string& what) {
        std::string why = errno_text(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return name + ": " + what + ": " + why;
    };
    if (keep_mode && ::fchmod(fd, static_cast<mode_t>(old.permissions() & fs::perms::mask)) != 0)
        return give_up("cannot keep the file's permissions");
    if (!write_all(fd, bytes)) return give_up("writing failed");
    if (::fsync(fd) != 0) return give_up("writing failed");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return give_up("writing failed");
    if (::rename(tmp.c_str(), target.c_str()) != 0) return give_up("cannot replace the file");
    sync_folder(target.parent_path());
    return {};
}

std::string load_machine_state(MachineState& m, const fs::path& dir, LoadFailure* failure) {
    auto failed = [&](const char* file, std::string e) {
        if (failure) {
            failure->file = file;
            std::error_code ec;
            failure->missing = !fs::exists(dir / file, ec);
        }
        return e;
    };
    if (auto e = load_game_dat(m, dir); !e.empty()) return failed("game.dat", e);
    if (auto e = load_hscore_dat(m, dir); !e.empty()) return failed("hscore.dat", e);
    update_payout_percent(m);
    return {};
}

std::string save_machine_state(const MachineState& m, const fs::path& dir) {
    std::string e1 = write_file_atomic(dir / "game.dat", game_dat_bytes(m));
    std::string e2 = save_high_scores(m, dir);
    return e1.empty() ? e2 : e1;
}

std::string save_high_scores(const MachineState& m, const fs::path& dir) {
    return write_file_atomic(dir / "hscore.dat", hscore_dat_bytes(m));
}

}  // namespace scorvix
