// Runs a simulator script against the game and prints its trace.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/settings_record.h"
#include "tools/tumbix_sim/sim_host.h"

namespace tumbix::sim {

class Simulator {
  public:
    explicit Simulator(std::ostream& out);

    // Runs one script line (numbered from 1); throws ScriptError when it is malformed.
    void RunLine(long lineNumber, std::string_view line);

    const Game& game() const { return game_; }
    // What `dump` prints between its "dump" and "end" lines: the rows, the counters, the
    // timer, the state, the queue and the size.
    std::vector<std::string> DumpLines() const;

  private:
    using Words = std::vector<std::string_view>;

    void Setup(const Words& w);
    void Command(const Words& w);
    void Dump();
    void RunToEnd(StepStatus status);

    SettingsRecord settings_;
    Trace trace_;
    SimTimer timer_;
    SimHost host_;
    Game game_;
};

// Runs a whole script; returns the exit status: 0 when it ran to its end, 2 after a
// malformed line (reported as "error: line N: REASON" on err).
int RunScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tumbix::sim
