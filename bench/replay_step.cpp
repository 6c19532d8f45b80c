// What a replay's step back costs: the record replayed from its start, unseen and unheard, to
// the landing before. Prints the median over repeated steps back from the record's last
// landing, and the whole replay's own time for scale. Usage: replay_step RECORD
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "records/record_reader.h"
#include "session/script_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_step RECORD\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    tumbix::ReplayScript script;
    try {
        script = tumbix::ReadRecord(in);
    } catch (const tumbix::ScriptError& e) {
        std::fprintf(stderr, "replay_step: line %ld: %s\n", e.line(), e.what());
        return 2;
    }
    std::ostream nowhere(nullptr);
    tumbix::ScriptRunner runner(nowhere);
    tumbix::Session& session = runner.session();
    tumbix::Now now;
    // To the end, to count the landings; then, paused at the one before the last (the last
    // ends the replay), one step back.
    tumbix::Wake wake = session.StartReplay(script, 1, now);
    int64_t landings = 0;
    while (session.Replaying() && !session.ReplayOver()) {
        if (!session.InStep()) {
            landings = std::max(landings, session.ReplayLanding());
        }
        now.steadyMs += wake.ms;
        wake = wake.kind == tumbix::Wake::Kind::Notice ? session.NoticeClosed(now)
                                                       : session.Resume(now);
    }
    session.LeaveReplay();
    std::vector<double> backs;
    for (int round = 0; round < 9; ++round) {
        wake = session.StartReplay(script, 1, now);
        wake = session.PauseReplay(true, now);
        while (session.ReplayLanding() < landings - 1) {
            wake = session.StepReplay(+1, now);
        }
        const Clock::time_point start = Clock::now();
        wake = session.StepReplay(-1, now);
        backs.push_back(MsSince(start));
        session.StopReplay(now);
        session.LeaveReplay();
    }
    std::sort(backs.begin(), backs.end());
    std::printf("replay_step landings=%lld back_from_last_ms=%.1f\n",
                static_cast<long long>(landings), backs[backs.size() / 2]);
    return 0;
}
