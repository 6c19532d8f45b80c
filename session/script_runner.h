// Runs simulator scripts through a session whose front end prints the trace: what tumbix-sim
// does, in process, for tests, fuzzers, the soak and the browser's node build.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "session/trace_view.h"

namespace tumbix {

class ScriptRunner {
  public:
    explicit ScriptRunner(std::ostream& out);
    // The trace goes to write, or nowhere without one.
    explicit ScriptRunner(Trace::Writer write = {});

    // Runs one script line (numbered from 1); throws ScriptError when it is malformed. A step
    // that waits is carried on at once: pauses, sounds and the notice are printed, not waited.
    void RunLine(long lineNumber, std::string_view line);

    Session& session() { return session_; }
    const Game& game() const { return session_.game(); }

  private:
    void Run(const ScriptCommand& command);
    void RunToEnd(Wake wake);

    Trace trace_;
    TraceTimer timer_;
    TraceView view_;
    Session session_;
};

// What `dump` prints between its "dump" and "end" lines: the rows, the counters, the timer, the
// state, the queue and the size.
std::vector<std::string> DumpLines(const Session& session);

// Runs a whole script; returns the exit status: 0 when it ran to its end, 2 after a malformed
// line (reported as "error: line N: REASON" on err).
int RunScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tumbix
