// The signature of a long game: a bot plays fixed-seed games through the simulator and the
// whole trace is hashed. A change of any rule, any effect's order or any trace line changes
// it; a commit that changes it on purpose says why and pins the new value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "session/script_runner.h"

namespace tumbix {
namespace {

// The script of `games` bot games, a deterministic function of seed.
std::string BotScript(unsigned seed, int games) {
    std::mt19937 bot(seed);  // mt19937's sequence is fixed by the standard
    const char* keys[] = {"37", "39", "38", "40", "88", "90", "32", "100", "101", "102", "104"};
    std::string script;
    for (int g = 0; g < games; ++g) {
        script += "clock " + std::to_string(bot() % 86400000) + "\n";
        const unsigned width = 3 + bot() % 10;
        const unsigned height = 21 + bot() % 10;
        script += "size " + std::to_string(width) + " " + std::to_string(height) + "\n";
        script += "set Bomb " + std::to_string(bot() % 2) + "\n";
        script += "set Level " + std::to_string(10 + bot() % 90) + "\n";
        script += "set Next " + std::to_string(bot() % 2) + "\n";
        script += "start\n";
        for (int step = 0; step < 1500; ++step) {
            const unsigned roll = bot() % 20;
            if (roll < 6) {
                script += "tick " + std::to_string(1 + bot() % 4) + "\n";
            } else if (roll < 18) {
                script += std::string("key ") + keys[bot() % std::size(keys)] + "\n";
            } else if (roll < 19) {
                // One draw per statement: the order of the operands of + is unspecified.
                const unsigned buttons = bot() % 4;
                const unsigned x = bot() % 65536;
                const unsigned y = bot() % 65536;
                script += "joy " + std::to_string(buttons) + " " + std::to_string(x) + " " +
                          std::to_string(y) + "\n";
            } else {
                script += "clock " + std::to_string(bot() % 86400000) + "\n";
            }
        }
        script += "dump\nstop\n";
    }
    return script;
}

// FNV-1a, 64 bits.
uint64_t Hash(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

TEST(Signature, ALongFixedSeedGameTracesAsPinned) {
    std::istringstream in(BotScript(20261216, 40));
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunScript(in, out, err), 0) << err.str();
    const std::string trace = out.str();
    char signature[17];
    std::snprintf(signature, sizeof signature, "%016llx",
                  static_cast<unsigned long long>(Hash(trace)));
    std::printf("[signature] %s over %zu trace bytes\n", signature, trace.size());
    // Enough play to mean something: landings, chains and game overs.
    EXPECT_GT(trace.size(), 1'000'000u);
    EXPECT_NE(trace.find("gameover"), std::string::npos);
    EXPECT_NE(trace.find("counter Rensa 02"), std::string::npos);
    EXPECT_EQ(std::string(signature), "38ee48ee91d877f0");
}

}  // namespace
}  // namespace tumbix
