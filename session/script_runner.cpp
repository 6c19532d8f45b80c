// The simulator: script commands carried out by a session, effects printed as trace lines.
#include "session/script_runner.h"

#include <ostream>

#include "core/counters.h"
#include "session/headless.h"

namespace tumbix {

namespace {

// Silences the trace for setup commands.
class Quiet {
  public:
    // Saves muted and restores it on destruction, so nested silences and early returns leave the
    // trace as they found it.
    explicit Quiet(Trace& trace) : trace_(trace), was_(trace.muted) { trace_.muted = true; }
    ~Quiet() { trace_.muted = was_; }

  private:
    Trace& trace_;
    bool was_;
};

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out)
    : ScriptRunner([&out](std::string_view text) {
          out.write(text.data(), static_cast<std::streamsize>(text.size()));
      }) {}

// timer_ and view_ are built on trace_, and session_ on view_ and timer_.
ScriptRunner::ScriptRunner(Trace::Writer write)
    : trace_(std::move(write)), timer_(trace_), view_(trace_), session_(view_, timer_) {
    // The program-start steps that concern the game, with nothing printed.
    Quiet quiet(trace_);
    StartHeadless(session_);
}

void ScriptRunner::RunLine(long lineNumber, std::string_view line) {
    const Board& board = session_.game().board();
    std::optional<ScriptCommand> command;
    try {
        // Each line is read against the board's present size, so a size command changes how later
        // lines are read; a parse error is thrown again with its line number.
        command = ReadScriptLine(line, {board.SizeX(), board.SizeY()});
    } catch (const ScriptError& e) {
        throw ScriptError(lineNumber, e.what());
    }
    // A line that yields no command is skipped.
    if (command) {
        Run(*command);
    }
}

void ScriptRunner::Run(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    if (command.IsSetup()) {
        Quiet quiet(trace_);
        // Setup runs muted; only a refused interval unmutes for its error line, and the end of
        // quiet restores the earlier muting afterwards.
        if (!session_.ApplySetup(command)) {
            trace_.muted = false;  // a refused interval is shown, and the run goes on
            trace_.Line("error", "interval", command.value);
        }
        return;
    }
    // The dump is built whole and written in one Write, framed by its "dump" and "end" lines.
    if (command.kind == Kind::Dump) {
        std::string dump = "dump\n";
        for (const std::string& line : DumpLines(session_)) {
            dump += line;
            dump += '\n';
        }
        trace_.Write(dump + "end\n");
        return;
    }
    // Size is not a setup command, so it reaches ApplySetup without the trace being muted.
    if (command.kind == Kind::Size) {
        session_.ApplySetup(command);
        return;
    }
    // Each repetition runs to rest before the next one starts; a count of 0 runs nothing.
    for (int32_t i = 0; i < command.count; ++i) {
        RunToEnd(session_.Execute(command, {}));
    }
}

// Pauses, sounds and the notice are not waited for: a waiting step goes on at once. The view
// prints the sounds and the notice; the rules' pauses are printed here, as they are skipped.
void ScriptRunner::RunToEnd(Wake wake) {
    Now now;
    // A sleep line is printed only when the session reports a pause and the Wake is After; Notice
    // and Nothing print nothing here.
    RunToRest(session_, wake, now, [this](const Wake& next) {
        if (const std::optional<int32_t> pause = session_.WaitingPause();
            pause && next.kind == Wake::Kind::After) {
            trace_.Line("sleep", *pause);
        }
    });
}

std::vector<std::string> DumpLines(const Session& session) {
    std::vector<std::string> lines;
    const Game& game = session.game();
    const Board& board = game.board();
    // Starting at -kHiddenRows dumps the hidden rows before row 0 as well.
    for (int32_t y = -kHiddenRows; y < board.SizeY(); ++y) {
        std::string row = "row " + std::to_string(y);
        for (int32_t x = 0; x < board.SizeX(); ++x) {
            row += ' ' + std::to_string(board.GetCell(x, y));
        }
        lines.push_back(row);
    }
    const Counters& c = game.counters();
    // The counters always appear in this order: Score, Keshi, Kazu, Rensa.
    lines.push_back("counters " + c.Text(Counter::Score) + ' ' + c.Text(Counter::Keshi) + ' ' +
                    c.Text(Counter::Kazu) + ' ' + c.Text(Counter::Rensa));
    lines.push_back("interval " + std::to_string(session.timer().Interval()));
    lines.push_back(std::string("timer ") + (session.timer().Enabled() ? "on" : "off"));
    lines.push_back(std::string("state ") + StateName(game.State()));
    const PiecePosition& p = game.position();
    const PieceQueue& q = game.queue();
    const auto piece = [](const Piece& piece) {
        return std::to_string(piece[0]) + ' ' + std::to_string(piece[1]) + ' ' +
               std::to_string(piece[2]);
    };
    // The piece line gives the position first, then the three cells of the current piece; next and
    // afternext give cells only.
    lines.push_back("piece " + std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' +
                    piece(q.current));
    lines.push_back("next " + piece(q.next));
    lines.push_back("afternext " + piece(q.afterNext));
    // The size comes from the settings, not from the board read above.
    lines.push_back("size " + std::to_string(session.settings().SizeX) + ' ' +
                    std::to_string(session.settings().SizeY));
    return lines;
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
    ScriptRunner runner(out);
    std::string line;
    long lineNumber = 1;
    try {
        for (; NextScriptLine(in, line, lineNumber); ++lineNumber) {
            // The byte order mark is stripped from the first line only.
            runner.RunLine(lineNumber, lineNumber == 1 ? WithoutByteOrderMark(line) : line);
        }
    } catch (const ScriptError& e) {
        // The output so far is flushed before the error, so the trace runs up to the failing line;
        // a script error returns 2 and a clean run returns 0.
        out.flush();
        err << "error: line " << e.line() << ": " << e.what() << '\n';
        return 2;
    }
    out.flush();
    return 0;
}

}  // namespace tumbix
