// A game recorded through the game's own input, on a machine in any state,
// replays under scorvix-script to the same state: the script's closing
// expectations (every machine-state field and every screen variable) hold.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>

#include "cabinet_fixture.h"
#include "runtime/money.h"
#include "runtime/recorder.h"

using namespace scorvix;
using namespace scorvix::testing;

namespace {

struct Replay {
    int rc = -1;
    std::string output;
};

Replay replay(const std::filesystem::path& file) {
    Replay r;
    const std::string cmd = std::string(SCORVIX_SCRIPT_PROGRAM) + " " + file.string() + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    const int status = ::pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class Recording : public CabinetTest {
protected:
    // A player at the machine: presses and releases on the shown buttons,
    // now and then a menu entry, answers to whatever is asked, at random
    // moments; a new game when the money has run out.
    void play(std::uint64_t seed, int steps) {
        Hammer h{seed};
        static const char* const entries[] = {"insertcoinmenu", "newgame", "floff", "flon", "greendisp",
                                              "sreelspin", "freelspin", "hscores", "gstat"};
        for (int i = 0; i < steps && !game->exited(); ++i) {
            if (const Dialog* d = game->dialog())
                game->answer(d->buttons == DialogButtons::YesNo ? (h.next(3) ? DialogAnswer::Yes : DialogAnswer::No)
                                                                : DialogAnswer::Ok);
            else if (m().credits <= 0.10f && m().bank < 1.0f && m().win == 0.0f && !game->find("feature"))
                pick("newgame");
            else if (h.next(25) == 0)
                pick(entries[h.next(static_cast<int>(std::size(entries)))]);
            else if (h.next(30) == 0)
                game->window_activated(c());
            else if (const auto buttons = buttons_shown(); !buttons.empty()) {
                auto [sc, b] = buttons[static_cast<std::size_t>(h.next(static_cast<int>(buttons.size())))];
                game->press(*sc, *b);
                if (h.next(2) && game->find(sc->name()) == sc) game->release(*sc, *b);
            }
            wait(h.next(4) == 0 ? h.next(3000) : h.next(250));
        }
    }

    // In a folder of this run's own: another run of the same test (another
    // build folder) may share the fixture's folder name.
    std::filesystem::path write(const std::string& script, const std::string& name) {
        if (scripts.empty()) {
            std::string tmpl = (std::filesystem::temp_directory_path() / "scorvix-recording-XXXXXX").string();
            if (!::mkdtemp(tmpl.data())) return {};
            scripts = tmpl;
        }
        const std::filesystem::path file = scripts / (name + ".scn");
        std::ofstream(file) << script;
        return file;
    }
    void TearDown() override {
        if (!scripts.empty()) std::filesystem::remove_all(scripts);
        CabinetTest::TearDown();
    }
    std::filesystem::path scripts;
};

TEST_F(Recording, ReplaysToTheSameState) {
    struct Case {
        const char* what;
        std::uint64_t seed;
        float money_in, money_out;  // the machine's accounts before the recording
        int steps;
    };
    const Case cases[] = {
        {"the shipped machine", 11, 100.0f, 80.0f, 600},
        {"a machine that has paid little (skill offers)", 12, 400.0f, 200.0f, 600},
        {"a machine that has paid a lot", 13, 500.0f, 480.0f, 600},
        {"a long evening", 14, 100.0f, 80.0f, 2500},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // the state before the recording is the machine's, not a fresh one
        play(k.seed * 7, 40);
        m().money_in = k.money_in;
        m().money_out = k.money_out;
        update_payout_percent(m());

        GameRecorder rec(*game);
        ASSERT_EQ(rec.start(), "");
        EXPECT_EQ(m().credits, 10.0f);
        play(k.seed, k.steps);
        const std::string script = rec.stop();
        if (std::getenv("SCORVIX_KEEP_RECORDING")) std::ofstream(std::getenv("SCORVIX_KEEP_RECORDING")) << script;
        ASSERT_FALSE(rec.recording());
        EXPECT_NE(script.find("draw "), std::string::npos);
        EXPECT_NE(script.find("press main.start"), std::string::npos);

        const Replay r = replay(write(script, "case" + std::to_string(k.seed)));
        EXPECT_EQ(r.rc, 0) << r.output;
        EXPECT_NE(r.output.find(" passed, 0 failed"), std::string::npos) << r.output;
        if (game->exited()) break;
    }
}

// The replay checks what it claims: a replay on a machine whose accounts
// differ from the recorded one's does not pass.
TEST_F(Recording, AReplayThatGoesOtherwiseFails) {
    GameRecorder rec(*game);
    ASSERT_EQ(rec.start(), "");
    play(21, 300);
    std::string script = rec.stop();
    const std::size_t start = script.find("press main.start");
    ASSERT_NE(start, std::string::npos);
    script.insert(start, "set money_out 1000\n");
    const Replay r = replay(write(script, "changed"));
    // its expectations fail, or it stops where the game went otherwise
    // (a message box the recorded player answered never opens)
    EXPECT_NE(r.rc, 0) << r.output;
    EXPECT_TRUE(r.output.find("FAIL line") != std::string::npos || r.output.find("error line") != std::string::npos)
        << r.output;
}

// A recording cannot start over an open message box; the meters stay.
TEST_F(Recording, RefusedWhileAMessageWaits) {
    m().credits = 3.5f;
    m().bank = 0.5f;
    pick("insertcoinmenu");  // "no credits to insert"
    ASSERT_NE(game->dialog(), nullptr);
    GameRecorder rec(*game);
    EXPECT_NE(rec.start(), "");
    EXPECT_FALSE(rec.recording());
    EXPECT_EQ(m().credits, 3.5f);
    EXPECT_EQ(m().bank, 0.5f);
    EXPECT_EQ(rec.stop(), "");
}

}  // namespace
