#include "runtime/machine_files.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "runtime/datfile.h"
#include "runtime/machine_state.h"
#include "runtime/money.h"

namespace scorvix {

namespace fs = std::filesystem;

namespace {

bool read_whole(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
    return !in.bad();
}

std::string load_game_dat(MachineState& m, const fs::path& dir) {
    std::string bytes;
    if (!read_whole(dir / "game.dat", bytes)) return "game.dat: the file is missing or cannot be read";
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
    m = std::move(t);
    return {};
}

std::string load_hscore_dat(MachineState& m, const fs::path& dir) {
    std::string bytes;
    if (!read_whole(dir / "hscore.dat", bytes)) return "hscore.dat: the file is missing or cannot be read";
    DatReader r("hscore.dat", bytes);
    MachineState t = m;
    for (int i = 1; i <= 10 && !r.failed(); ++i) r.integer(t.hiscore_value[i]);
    for (int i = 1; i <= 10 && !r.failed(); ++i) r.text(t.hiscore_name[i]);
    if (r.failed()) return r.error();
    m = std::move(t);
    return {};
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

std::string write_file_atomic(const fs::path& file, const std::string& bytes) {
    fs::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return file.filename().string() + ": cannot write to " + file.parent_path().string();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return file.filename().string() + ": writing failed (is the disk full?)";
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return file.filename().string() + ": cannot replace the file: " + ec.message();
    }
    return {};
}

std::string load_machine_state(MachineState& m, const fs::path& dir) {
    if (auto e = load_game_dat(m, dir); !e.empty()) return e;
    if (auto e = load_hscore_dat(m, dir); !e.empty()) return e;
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
