// A bot plays whole games through the simulator to game over and checks the well after
// every step. Usage: tumbix_soak GAMES [SEED]
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>

#include "core/board_invariants.h"
#include "session/script_runner.h"

namespace {

// Discards the trace: the soak is about what the game does, not what it prints.
class NullBuffer : public std::streambuf {
  protected:
    // Returning c rather than EOF, and n from xsputn, tells the stream every write succeeded, so
    // it never enters a failed state.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Steps one game may take before it counts as stuck; going past it fails the soak.
constexpr int kMaxStepsPerGame = 100000;

// Reports the game index and reason on stderr and returns 1, the exit status main passes on.
int Fail(long game, const std::string& why) {
    std::cerr << "soak: game " << game << ": " << why << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 is a usage error, 1 a failed game, 0 a full pass.
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tumbix_soak GAMES [SEED]\n";
        return 2;
    }
    // A count that is not a number parses as 0, and then no game runs.
    const long games = std::strtol(argv[1], nullptr, 10);
    std::mt19937 bot(argc == 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u);
    const char* keys[] = {"37", "39", "38", "40", "88", "90", "32", "100", "101", "102", "104"};

    NullBuffer nothing;
    std::ostream out(&nothing);
    // One runner serves every game; each game first resets the clock, size and settings, then
    // starts.
    tumbix::ScriptRunner sim(out);
    long steps = 0;
    for (long g = 0; g < games; ++g) {
        // Line numbers restart with each game and go to RunLine with every command.
        long line = 0;
        auto run = [&](const std::string& command) { sim.RunLine(++line, command); };
        run("clock " + std::to_string(bot() % 86400000));
        // One draw per statement: the order of operands of + is unspecified.
        const unsigned width = 1 + bot() % 12;
        const unsigned height = 21 + bot() % 10;
        run("size " + std::to_string(width) + " " + std::to_string(height));
        run("set Bomb 1");
        run("set Level " + std::to_string(10 + bot() % 40));
        run("start");
        int stepsThisGame = 0;
        while (sim.game().State() == tumbix::GameState::Playing) {
            if (++stepsThisGame > kMaxStepsPerGame) {
                return Fail(g, "never ended");
            }
            // Roughly 30% of steps tick, 60% press a key and 10% send joystick input, each
            // followed by a clock change.
            const unsigned roll = bot() % 10;
            if (roll < 3) {
                run("tick");
            } else if (roll < 9) {
                run(std::string("key ") + keys[bot() % std::size(keys)]);
            } else {
                const unsigned buttons = bot() % 4;
                const unsigned x = bot() % 65536;
                const unsigned y = bot() % 65536;
                run("joy " + std::to_string(buttons) + " " + std::to_string(x) + " " +
                    std::to_string(y));
            }
            run("clock " + std::to_string(bot() % 86400000));
            // A non-empty reason from the invariant check fails the run at once.
            if (const std::string why = tumbix::BoardInvariantViolation(sim.game().board());
                !why.empty()) {
                return Fail(g, why);
            }
        }
        steps += stepsThisGame;
    }
    std::cout << "soak: " << games << " games, " << steps << " steps, invariants held\n";
    return 0;
}
