/*
 * Tests for reading and writing game.dat and hscore.dat: number text in its shortest form,
 * bit-exact round trips, the exact bytes on disk, lenient reading of blanks, commas, leading zeros
 * and any line end, and refusals that name the file and line. Each test works in its own TempDir,
 * writes files by hand or through save_machine_state, and then checks what load_machine_state
 * returns and what remains on disk. Failed loads and failed saves must leave the files as they
 * were, with no temporary file left over.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "runtime/datfile.h"
#include "runtime/machine_files.h"
#include "runtime/machine_state.h"

using namespace scorvix;
namespace fs = std::filesystem;

namespace {

// Scratch folder named from the run's random seed and the test's name, so each test has its own
// folder; it is emptied on creation, so leftovers from an earlier run cannot leak in, and removed
// on destruction.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("scorvix-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    // Writes the bytes unchanged in binary mode, replacing any earlier contents, so CR LF and lone
    // CR reach the reader exactly as given.
    void write(const char* name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    std::string read(const char* name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

const std::string kGame =
    "100\r\n80\r\n0\r\n125\r\n0\r\n0\r\n0\r\n0\r\n10\r\n1\r\n5\r\n11\r\n1\r\n\"on\"\r\n\"yes\"\r\n1\r\n";

std::string hscore() {
    std::string s;
    for (int i = 10; i >= 1; --i) s += std::to_string(i * 10) + "\r\n";
    for (int i = 1; i <= 10; ++i) s += "\"P" + std::to_string(i) + "\"\r\n";
    return s;
}

}  // namespace

// Whole numbers drop the point, fractions drop the leading zero, and negative zero prints as plain
// "0".
TEST(SingleText, ShortestFormWithoutLeadingZero) {
    struct Case { float v; const char* text; };
    for (Case c : {Case{0.25f, ".25"}, Case{80.0f, "80"}, Case{125.0f, "125"}, Case{1234.56f, "1234.56"},
                   Case{-0.25f, "-.25"}, Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{0.2f, ".2"}, Case{-12.4f, "-12.4"}})
        EXPECT_EQ(single_text(c.v), c.text) << c.v;
}

TEST(MachineFiles, RoundTripIsBitForBit) {
    TempDir d;
    MachineState m;
    const float values[] = {0.25f, 80.0f, 125.0f, 1234.56f, 0.1f + 0.2f, -3.4f, 1e-3f, 99999.99f, 0.0f};
    m.money_in = values[0];
    m.money_out = values[1];
    m.last_win = values[2];
    m.cash_float = values[3];
    m.cash_box = values[4];
    m.reserve_fund = values[5];
    m.main_fund = values[6];
    m.house_take = values[7];
    m.cash_pot = values[8];
    m.reel_pos = {0, 16, 1, -7};
    m.reelspin_mode = 3;
    m.sound = false;
    m.flash_logo = false;
    m.display_colour = 9;
    for (int i = 1; i <= 10; ++i) {
        m.hiscore_value[i] = static_cast<std::int16_t>(1000 - i);
        m.hiscore_name[i] = "NAME, " + std::to_string(i);
    }
    ASSERT_EQ(save_machine_state(m, d.path), "");
    MachineState r;
    ASSERT_EQ(load_machine_state(r, d.path), "");
    const float got[] = {r.money_in, r.money_out, r.last_win, r.cash_float, r.cash_box,
                         r.reserve_fund, r.main_fund, r.house_take, r.cash_pot};
    // Compares bit patterns rather than float values, so even a one-step drift through the text
    // form fails.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(values[i])) << i;
    EXPECT_EQ(r.reel_pos, m.reel_pos);
    EXPECT_EQ(r.reelspin_mode, 3);
    EXPECT_FALSE(r.sound);
    EXPECT_FALSE(r.flash_logo);
    EXPECT_EQ(r.display_colour, 9);
    EXPECT_EQ(r.hiscore_value, m.hiscore_value);
    EXPECT_EQ(r.hiscore_name, m.hiscore_name);
    // A successful save renames its temporary file away.
    EXPECT_FALSE(fs::exists(d.path / "game.dat.tmp"));
}

TEST(MachineFiles, BytesOnDisk) {
    TempDir d;
    MachineState m;
    m.money_in = 100.25f;
    m.money_out = 0.25f;
    m.last_win = 1.2f;
    m.cash_float = 125.0f;
    m.reel_pos = {0, 1, 5, 11};
    m.reelspin_mode = 1;
    m.sound = true;
    m.flash_logo = true;
    m.display_colour = 1;
    // The saved name must turn the double quote into an apostrophe, which the find below checks.
    m.hiscore_name[1] = "A\"B";  // a quote could not be read back
    ASSERT_EQ(save_machine_state(m, d.path), "");
    EXPECT_EQ(d.read("game.dat"),
              "100.25\r\n.25\r\n1.2\r\n125\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n5\r\n11\r\n1\r\n\"on\"\r\n\"yes\"\r\n1\r\n");
    // The table starts with the top score, which is 0 here because no scores were set.
    EXPECT_EQ(d.read("hscore.dat").substr(0, 3), "0\r\n");
    EXPECT_NE(d.read("hscore.dat").find("\"A'B\"\r\n"), std::string::npos);
}

TEST(MachineFiles, ReadsLeadingZeroBlanksAndCommas) {
    TempDir d;
    d.write("game.dat", "  0.25, 80\n0\n125\n0\n0\n0\n0\n10\n1\n5\n11\n2\n \"off\" \n\"no\"\n6\n");
    d.write("hscore.dat", hscore());
    MachineState m;
    ASSERT_EQ(load_machine_state(m, d.path), "");
    EXPECT_EQ(m.money_in, 0.25f);
    EXPECT_EQ(m.money_out, 80.0f);
    EXPECT_FALSE(m.sound);
    EXPECT_EQ(m.display_colour, 6);
    // The payout is derived from the meters: 80 out over 0.25 in, times 100, gives 32000.
    EXPECT_FLOAT_EQ(m.payout_percent, 32000.0f);
}

TEST(MachineFiles, BrokenFilesNameFileAndLineAndStayUntouched) {
    struct Case { const char* file; std::string bytes; const char* expect; };
    std::string word = kGame;
    word.replace(word.find("125"), 3, "lots");
    std::string noquote = kGame;
    noquote.replace(noquote.find("\"on\""), 4, "\"on");
    std::string bare = kGame;
    bare.replace(bare.find("\"yes\""), 5, "yes");
    std::string upper = kGame;  // flag words are exact lower case
    upper.replace(upper.find("\"on\""), 4, "\"ON\"");
    std::string other = kGame;
    other.replace(other.find("\"yes\""), 5, "\"true\"");
    std::string huge = kGame;
    huge.replace(huge.find("\r\n5\r\n") + 2, 1, "70000");
    const Case cases[] = {
        {"game.dat", word, "game.dat, line 4:"},
        {"game.dat", noquote, "game.dat, line 14:"},
        {"game.dat", bare, "game.dat, line 15:"},
        {"game.dat", huge, "game.dat, line 11:"},
        {"game.dat", upper, "game.dat, line 14:"},
        {"game.dat", other, "game.dat, line 15:"},
        {"game.dat", "100\r\n80\r\n", "game.dat, line 3:"},
        {"game.dat", "", "game.dat, line 1:"},
        {"hscore.dat", hscore().substr(0, hscore().size() - 6), "hscore.dat, line 20:"},
    };
    for (const Case& c : cases) {
        TempDir d;
        d.write("game.dat", kGame);
        d.write("hscore.dat", hscore());
        d.write(c.file, c.bytes);
        MachineState m;
        std::string err = load_machine_state(m, d.path);
        // rfind at position 0 equals 0 only when the message begins with the expected file and
        // line prefix.
        EXPECT_EQ(err.rfind(c.expect, 0), 0u) << err;
        // A load that fails must leave the broken file byte for byte as it was.
        EXPECT_EQ(d.read(c.file), c.bytes);
    }
}

TEST(MachineFiles, MissingFileIsNamed) {
    TempDir d;
    d.write("game.dat", kGame);
    MachineState m;
    std::string err = load_machine_state(m, d.path);
    EXPECT_NE(err.find("hscore.dat"), std::string::npos) << err;
    // Loading does not create a file that is missing.
    EXPECT_FALSE(fs::exists(d.path / "hscore.dat"));
}

// Damaged data folders: each is refused at start-up with a message that names
// the file (and the line where there is one), quickly and in little memory,
// and is left as it was.
TEST(MachineFiles, DamagedFilesAreRefusedClearly) {
    // Rebuilds kGame line by line, counting from 1, with the given line replaced; kGame ends in CR
    // LF, so the last find always succeeds.
    auto with_line = [](int line, const std::string& text) {
        std::string s;
        int n = 1;
        for (std::size_t at = 0, next; at < kGame.size(); at = next + 2, ++n) {
            next = kGame.find("\r\n", at);
            s += (n == line ? text : kGame.substr(at, next - at)) + "\r\n";
        }
        return s;
    };
    auto bytes = [](std::string b) { return [b](const fs::path& f) { std::ofstream(f, std::ios::binary) << b; }; };
    std::string cr_only = with_line(4, "lots");
    for (char& c : cr_only)
        if (c == '\n') c = '\r';
    cr_only.erase(std::unique(cr_only.begin(), cr_only.end(), [](char a, char b) { return a == '\r' && b == '\r'; }),
                  cr_only.end());
    struct Case {
        const char* fault;
        std::function<void(const fs::path&)> make;
        std::vector<std::string> expect;  // texts the message must hold
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, {"game.dat: this is a pipe, not a file"}},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, {"game.dat: this is a device, not a file"}},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, {"game.dat: this is a folder, not a file"}},
        {"over 64 KB", bytes(kGame + std::string(64 * 1024, ' ')), {"game.dat: ", "larger than 64 KB"}},
        {"a very long bad line", bytes(with_line(2, std::string(10000, 'x'))), {"game.dat, line 2: ", "\"xxxxxxxx", "10000 characters"}},
        {"a blank line", bytes(with_line(5, "")), {"game.dat, line 5: ", "the line is empty"}},
        {"a line of blanks", bytes(with_line(15, "  ")), {"game.dat, line 15: ", "text in double quotes", "the line is empty"}},
        {"CR-only line ends", bytes(cr_only), {"game.dat, line 4: ", "\"lots\""}},
        {"a comma with nothing after it", bytes(with_line(9, "10,")), {"game.dat, line 9: ", "the item is empty"}},
        {"a negative money_in", bytes(with_line(1, "-100")), {"game.dat, line 1: ", "money_in", "-100"}},
        {"a negative cash_pot", bytes(with_line(9, "-.25")), {"game.dat, line 9: ", "cash_pot", "-.25"}},
    };
    for (const Case& c : cases) {
        TempDir d;
        d.write("hscore.dat", hscore());
        c.make(d.path / "game.dat");
        // The file's own type, without following links, is noted before the load so that the load
        // can be shown to change nothing.
        const auto type = fs::symlink_status(d.path / "game.dat").type();
        MachineState m;
        std::string err = load_machine_state(m, d.path);
        for (const std::string& text : c.expect) EXPECT_NE(err.find(text), std::string::npos) << c.fault << ": " << err;
        // Even a 10000-character line must give a message under 200 characters, so the quoted text
        // is cut short.
        EXPECT_LT(err.size(), 200u) << c.fault;
        // A refused load must not keep values it read before the fault.
        EXPECT_EQ(m.money_in, 0.0f) << c.fault;  // nothing half-read is kept
        EXPECT_EQ(fs::symlink_status(d.path / "game.dat").type(), type) << c.fault;
    }
}

// What the program itself stores must still read: the cash float and the
// funds go below zero in play; any line ends; items after commas.
TEST(MachineFiles, ReadsNegativeFundsAndAnyLineEnds) {
    // Mixes CR, LF and CR LF line ends, with no line end after the last item.
    std::string game = "100\r80\n0\r\n-.2\n0\n-.16\n-1.4\n0\n10\n1\n5\n11\n1\n\"on\"\n\"yes\"\n1";
    TempDir d;
    d.write("game.dat", game);
    d.write("hscore.dat", hscore());
    MachineState m;
    ASSERT_EQ(load_machine_state(m, d.path), "");
    EXPECT_EQ(m.money_out, 80.0f);
    EXPECT_EQ(m.cash_float, -0.2f);
    EXPECT_EQ(m.reserve_fund, -0.16f);
    EXPECT_EQ(m.main_fund, -1.4f);
    EXPECT_EQ(m.display_colour, 1);
}

// A save goes through a symbolic link to its file, keeps the file's
// permissions, and a save cut off part-way leaves the old file and no
// temporary file behind.
TEST(MachineFiles, SaveKeepsLinksAndPermissionsAndCleansUp) {
    TempDir d;
    MachineState m;
    m.money_in = 4.5f;
    fs::create_directory(d.path / "real");
    d.write("real/game.dat", "old");
    // The relative link target is resolved from the link's folder, so it points at real/game.dat.
    fs::create_symlink("real/game.dat", d.path / "game.dat");
    d.write("hscore.dat", "old");
    fs::permissions(d.path / "hscore.dat", fs::perms(0640));
    ASSERT_EQ(save_machine_state(m, d.path), "");
    EXPECT_TRUE(fs::is_symlink(d.path / "game.dat"));
    // The save writes through to the link's target and leaves the link in place.
    EXPECT_EQ(d.read("real/game.dat"), game_dat_bytes(m));
    EXPECT_EQ(fs::status(d.path / "hscore.dat").permissions(), fs::perms(0640));
    EXPECT_EQ(d.read("hscore.dat"), hscore_dat_bytes(m));
    EXPECT_FALSE(fs::exists(d.path / "real/game.dat.tmp"));

    // A file-size limit cuts the write off after a few bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    rlimit small = was;
    // A 10-byte soft limit stops the write of hscore.dat long before it can finish.
    small.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string before = d.read("hscore.dat");
    m.hiscore_value[1] = 250;
    std::string err = save_high_scores(m, d.path);
    ::setrlimit(RLIMIT_FSIZE, &was);
    EXPECT_NE(err.find("hscore.dat: writing failed"), std::string::npos) << err;
    // The cut-off save must leave the previous high-score bytes untouched.
    EXPECT_EQ(d.read("hscore.dat"), before);
    EXPECT_FALSE(fs::exists(d.path / "hscore.dat.tmp"));
}
