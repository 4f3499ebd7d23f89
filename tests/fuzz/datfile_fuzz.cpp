// Fuzzes the reader of game.dat and hscore.dat with the bytes of a file: the
// first byte picks the file, the rest is its contents. A file is either
// refused with a message naming it and its line, or read whole; what was
// read is written back and reads again to the very same values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/machine_files.h"
#include "runtime/machine_state.h"
#include "runtime/money.h"

using namespace scorvix;

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "FAULT: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// The same value: bit for bit, except that a negative zero is written as 0.
bool same_value(float a, float b) { return a == b ? true : std::memcmp(&a, &b, sizeof a) == 0; }

void same_game_dat(const MachineState& a, const MachineState& b, const std::string& written) {
    const float fa[] = {a.money_in, a.money_out, a.last_win, a.cash_float, a.cash_box,
                        a.reserve_fund, a.main_fund, a.house_take, a.cash_pot};
    const float fb[] = {b.money_in, b.money_out, b.last_win, b.cash_float, b.cash_box,
                        b.reserve_fund, b.main_fund, b.house_take, b.cash_pot};
    for (int i = 0; i < 9; ++i)
        if (!same_value(fa[i], fb[i])) fault("game.dat item changed on its way back", written);
    if (a.reel_pos != b.reel_pos || a.reelspin_mode != b.reelspin_mode || a.sound != b.sound ||
        a.flash_logo != b.flash_logo || a.display_colour != b.display_colour)
        fault("game.dat setting changed on its way back", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool hscore = data[0] & 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const char* file = hscore ? "hscore.dat" : "game.dat";

    MachineState m;
    const MachineState before = m;
    const std::string error = hscore ? read_hscore_dat(m, bytes) : read_game_dat(m, bytes);
    if (!error.empty()) {
        if (error.rfind(file, 0) != 0 || error.find("line ") == std::string::npos)
            fault("a refusal that does not name the file and its line", error);
        if (m.hiscore_name != before.hiscore_name || m.reel_pos != before.reel_pos)
            fault("a refused file changed the state", error);
        return 0;
    }
    if (!hscore) {
        // the money lines the cabinet shows from what was read
        (void)bank_and_credits_text(m.money_in, m.cash_pot);
        update_payout_percent(m);
    }
    const std::string written = hscore ? hscore_dat_bytes(m) : game_dat_bytes(m);
    MachineState again;
    const std::string error2 = hscore ? read_hscore_dat(again, written) : read_game_dat(again, written);
    if (!error2.empty()) fault("what was written cannot be read back", error2 + "\n" + written);
    if (hscore) {
        if (again.hiscore_value != m.hiscore_value || again.hiscore_name != m.hiscore_name)
            fault("hscore.dat changed on its way back", written);
    } else {
        same_game_dat(m, again, written);
    }
    return 0;
}
