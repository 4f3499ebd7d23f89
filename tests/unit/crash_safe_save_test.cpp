// Saves survive being cut off: a process saving game.dat and hscore.dat
// through the game's own save, over and over, is killed outright at random
// moments, hundreds of times; after every kill each file holds exactly the
// old or the new contents, never a torn or empty file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "runtime/machine_files.h"
#include "runtime/machine_state.h"

using namespace scorvix;
namespace fs = std::filesystem;

namespace {

// Two states whose files differ in every line and in length.
MachineState state(int which) {
    MachineState m;
    m.money_in = which ? 1234.56f : 100.0f;
    m.money_out = which ? 987.6f : 80.0f;
    m.cash_float = which ? -12.4f : 125.0f;
    m.reel_pos = {0, static_cast<std::int16_t>(which ? 16 : 1), 5, 11};
    m.sound = which;
    for (int i = 1; i <= 10; ++i) {
        m.hiscore_value[i] = static_cast<std::int16_t>(which ? 1000 - i : 0);
        m.hiscore_name[i] = which ? "PLAYER NUMBER " + std::to_string(i) + " WITH A LONG NAME" : "";
    }
    return m;
}

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Saves A, B, A, B ... until killed; tells the parent once it is saving.
[[noreturn]] void save_forever(const fs::path& dir, int ready_fd) {
    const MachineState a = state(0), b = state(1);
    for (std::uint64_t n = 0;; ++n) {
        save_machine_state(n % 2 ? b : a, dir);
        if (n == 0) {
            const char c = 'r';
            [[maybe_unused]] auto w = ::write(ready_fd, &c, 1);
        }
    }
}

}  // namespace

TEST(CrashSafeSave, EveryKillLeavesTheOldOrTheNewFile) {
    const fs::path dir = fs::temp_directory_path() / ("scorvix_crash_safe_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(save_machine_state(state(0), dir), "");
    const std::string game[2] = {game_dat_bytes(state(0)), game_dat_bytes(state(1))};
    const std::string table[2] = {hscore_dat_bytes(state(0)), hscore_dat_bytes(state(1))};
    ASSERT_NE(game[0], game[1]);
    ASSERT_NE(table[0], table[1]);

    std::mt19937 pick(20261213);
    constexpr int kKills = 300;
    int seen_new = 0;  // kills after which a file held B: the saves were under way
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            save_forever(dir, ready[1]);
        }
        ::close(ready[1]);
        char c = 0;
        // wait for the first whole save, then let it run a random while
        const bool saving = ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
        ::usleep(pick() % 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(saving) << "the saving process ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

        const std::string g = contents(dir / "game.dat"), h = contents(dir / "hscore.dat");
        ASSERT_TRUE(g == game[0] || g == game[1]) << "game.dat torn after kill " << kill << ":\n" << g;
        ASSERT_TRUE(h == table[0] || h == table[1]) << "hscore.dat torn after kill " << kill << ":\n" << h;
        if (g == game[1] || h == table[1]) ++seen_new;
        // the state a cut-off save left is one the game starts from
        MachineState m;
        ASSERT_EQ(load_machine_state(m, dir), "") << "after kill " << kill;
    }
    // the kills fell while saves were being made, not only before them
    EXPECT_GT(seen_new, 0);
    std::cout << kKills << " kills survived; " << seen_new << " left a file of the second state\n";
    fs::remove_all(dir);
}
