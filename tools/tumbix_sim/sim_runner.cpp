// The simulator's commands: setup commands change state silently, the others drive the
// game, whose effects come out as trace lines.
#include "tools/tumbix_sim/sim_runner.h"

#include <map>
#include <string>

#include "tools/tumbix_sim/script_reader.h"

namespace tumbix::sim {

namespace {

// Reports a malformed line; the line number is added by RunLine.
[[noreturn]] void Malformed(const std::string& reason) {
    throw ScriptError(0, reason);
}

// count includes the command word itself, so ExpectWords(w, 3) for "set NAME VALUE" reports "set
// takes 2 arguments, got N" on a mismatch. w[0] always exists here because RunLine returns early
// on a line with no words.
void ExpectWords(const std::vector<std::string_view>& w, size_t count) {
    if (w.size() != count) {
        Malformed(std::string(w[0]) + " takes " + std::to_string(count - 1) + " argument" +
                  (count == 2 ? "" : "s") + ", got " + std::to_string(w.size() - 1));
    }
}

// ParseNumber yields an empty optional for anything that is not a decimal integer, and then the
// word is reported quoted; Malformed never returns, so there is no fall-through return.
int32_t Number(std::string_view word) {
    if (auto value = ParseNumber(word)) {
        return *value;
    }
    Malformed("not a decimal integer: " + QuotedWord(word));
}

// Both bounds are inclusive and compared as 64-bit, so high may be INT32_MAX; for example, with
// sizeX 6 the range -1 to 6 passes and 7 fails with "column 7 outside -1 to 6".
int32_t NumberIn(std::string_view word, int64_t low, int64_t high, const char* what) {
    const int32_t value = Number(word);
    if (value < low || value > high) {
        Malformed(std::string(what) + " " + std::to_string(value) + " outside " +
                  std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

// Only the exact lowercase words match, so "On" or "1" are malformed.
bool OnOff(std::string_view word) {
    if (word == "on") {
        return true;
    }
    if (word == "off") {
        return false;
    }
    Malformed("expected on or off, got " + QuotedWord(word));
}

// Silences the trace for setup commands.
class Quiet {
  public:
    // Saving the earlier flag lets the destructor restore it even when a setup command throws, so
    // a malformed line never leaves the trace muted.
    explicit Quiet(Trace& trace) : trace_(trace), was_(trace.muted) { trace_.muted = true; }
    ~Quiet() { trace_.muted = was_; }

  private:
    Trace& trace_;
    bool was_;
};

// The most ticks one `tick COUNT` line may stand for.
constexpr int64_t kMaxTickCount = 1000000;

// The names are matched exactly against the script's word; an unknown one is reported by the state
// command.
const std::map<std::string_view, GameState, std::less<>> kStates = {
    {"Idle", GameState::Idle}, {"Playing", GameState::Playing}, {"Paused", GameState::Paused}};

}  // namespace

// The members are built in their declaration order (settings, trace, timer, host, game), so
// everything Game is given by reference exists before it.
Simulator::Simulator(std::ostream& out)
    : trace_(out), timer_(trace_), host_(trace_), game_(settings_, host_, timer_) {
    // The program-start steps that concern the game, with clock 0 and nothing printed.
    Quiet quiet(trace_);
    // The full 0 to 65535 range on both axes matches the range the joy command accepts.
    game_.joystick().Calibrate(0, 65535, 0, 65535);
    game_.Initialise();
    game_.ResetBoard();
}

void Simulator::RunLine(long lineNumber, std::string_view line) {
    const Words words = SplitWords(line);
    if (words.empty()) {
        return;
    }
    try {
        // Only these words are silent setup; every other word, known or not, goes to Command,
        // which reports unknown ones.
        static const std::vector<std::string_view> kSetup = {
            "set", "cell",     "row",      "current", "next",  "afternext",
            "pos", "counters", "interval", "timer",   "clock", "state"};
        bool setup = false;
        for (std::string_view name : kSetup) {
            setup = setup || words[0] == name;
        }
        if (setup) {
            Setup(words);
        } else {
            Command(words);
        }
    } catch (const ScriptError& e) {
        throw ScriptError(lineNumber, e.what());
    }
}

// The well size is read once, before any change, and bounds the cell, row and pos checks.
void Simulator::Setup(const Words& w) {
    Quiet quiet(trace_);
    const std::string_view name = w[0];
    Board& board = game_.board();
    const int32_t sizeX = board.SizeX();
    const int32_t sizeY = board.SizeY();

    if (name == "set") {
        ExpectWords(w, 3);
        // The value is parsed before the name is looked up, so a bad number is reported even for
        // an unknown setting.
        const int32_t value = Number(w[2]);
        // The options that shape play; the well size has its own command, the sound names
        // are not simulated.
        const StoredOption* option = FindOption(w[1]);
        // SizeX and SizeY are set only through the traced size command, and text options cannot be
        // set here.
        if (option == nullptr || option->field == "SizeX" || option->field == "SizeY" ||
            option->type == OptionType::Text) {
            Malformed("unknown setting " + QuotedWord(w[1]));
        }
        // IntegerField gives null for a boolean option, which then becomes on for any value but 0.
        if (int32_t* field = IntegerField(settings_, *option)) {
            *field = value;
        } else {
            *BooleanField(settings_, *option) = value != 0;
        }
    } else if (name == "cell") {
        ExpectWords(w, 4);
        // The bounds reach one step past the visible columns and rows; for example, sizeX 6
        // accepts columns -1 to 6.
        const int32_t x = NumberIn(w[1], -1, sizeX, "column");
        const int32_t y = NumberIn(w[2], -kHiddenRows, sizeY, "row");
        board.SetCell(x, y, Number(w[3]));
    } else if (name == "row") {
        // Codes fill the row from column 0; with fewer than sizeX+1 codes, the remaining cells
        // keep their values.
        if (w.size() < 3 || w.size() > static_cast<size_t>(sizeX) + 3) {
            Malformed("row takes a row and 1 to " + std::to_string(sizeX + 1) + " codes");
        }
        const int32_t y = NumberIn(w[1], -kHiddenRows, sizeY, "row");
        // Every code is parsed before any cell is written, so a bad code leaves the row unchanged.
        std::vector<int32_t> codes;
        for (size_t i = 2; i < w.size(); ++i) {
            codes.push_back(Number(w[i]));
        }
        for (size_t i = 0; i < codes.size(); ++i) {
            board.SetCell(static_cast<int32_t>(i), y, codes[i]);
        }
    } else if (name == "current" || name == "next" || name == "afternext") {
        ExpectWords(w, 4);
        // The three codes are taken as given, with no range check.
        Piece piece = {Number(w[1]), Number(w[2]), Number(w[3])};
        PieceQueue& queue = game_.queue();
        (name == "current" ? queue.current : name == "next" ? queue.next : queue.afterNext) = piece;
    } else if (name == "pos") {
        ExpectWords(w, 3);
        // Unlike cell, pos accepts only positions inside the well.
        const int32_t x = NumberIn(w[1], 0, sizeX - 1, "column");
        const int32_t y = NumberIn(w[2], 0, sizeY - 1, "row");
        game_.position() = {x, y};
    } else if (name == "counters") {
        ExpectWords(w, 5);
        // The values are checked first and then set, so one bad counter leaves all four unchanged.
        const Counter order[] = {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa};
        int32_t values[4];
        for (int i = 0; i < 4; ++i) {
            values[i] = NumberIn(w[i + 1], 0, INT32_MAX, "counter");
        }
        for (int i = 0; i < 4; ++i) {
            game_.counters().Set(order[i], values[i]);
        }
    } else if (name == "interval") {
        ExpectWords(w, 2);
        const int32_t value = Number(w[1]);
        // An out-of-range interval is not a malformed line: it prints "error interval VALUE" even
        // though setup is muted. The cast makes a negative value huge, so it fails too. Returning
        // early skips SetInterval, which would throw, and Quiet's destructor mutes the trace again
        // afterwards.
        if (!SimTimer::InRange(static_cast<uint32_t>(value))) {
            trace_.muted = false;
            trace_.Line("error", "interval", value);
            return;
        }
        timer_.SetInterval(static_cast<uint32_t>(value));
    } else if (name == "timer") {
        ExpectWords(w, 2);
        timer_.SetEnabled(OnOff(w[1]));
    } else if (name == "clock") {
        ExpectWords(w, 2);
        // A negative clock wraps through the cast, so -1 becomes 4294967295.
        host_.clock = static_cast<uint32_t>(Number(w[1]));
    } else if (name == "state") {
        ExpectWords(w, 2);
        const auto state = kStates.find(w[1]);
        if (state == kStates.end()) {
            Malformed("unknown state " + QuotedWord(w[1]));
        }
        game_.SetStateQuietly(state->second);
    }
}

void Simulator::Command(const Words& w) {
    const std::string_view name = w[0];
    // size is not a setup command, so the ResetBoard it triggers is traced; the numbers are not
    // range-checked here.
    if (name == "size") {
        ExpectWords(w, 3);
        const int32_t x = Number(w[1]);
        const int32_t y = Number(w[2]);
        settings_.SizeX = x;
        settings_.SizeY = y;
        game_.ResetBoard();
    } else if (name == "tick") {
        if (w.size() > 2) {
            Malformed("tick takes 0 or 1 arguments, got " + std::to_string(w.size() - 1));
        }
        // Without a count, one tick runs; each tick finishes its whole step before the next
        // starts.
        const int32_t count = w.size() == 2 ? NumberIn(w[1], 1, kMaxTickCount, "tick count") : 1;
        for (int32_t i = 0; i < count; ++i) {
            RunToEnd(game_.Timer1Timer());
        }
    } else if (name == "start" || name == "stop" || name == "pause" || name == "activate" ||
               name == "deactivate" || name == "land" || name == "dump") {
        ExpectWords(w, 1);
        // Only start and land return a step to run to its end; stop, pause, activate and
        // deactivate are plain calls.
        if (name == "start") {
            RunToEnd(game_.GameGameClick());
        } else if (name == "stop") {
            game_.GameStopClick();
        } else if (name == "pause") {
            game_.GamePauseClick();
        } else if (name == "activate") {
            game_.AppOnActivate();
        } else if (name == "deactivate") {
            game_.AppOnDeactivate();
        } else if (name == "land") {
            RunToEnd(game_.LandPiece());
        } else {
            Dump();
        }
    } else if (name == "key") {
        ExpectWords(w, 2);
        RunToEnd(game_.AppMessage(InputMessage::Key(Number(w[1]))));
    } else if (name == "joy") {
        ExpectWords(w, 4);
        const int32_t buttons = Number(w[1]);
        // The 0 to 65535 check makes the cast to uint16_t lossless.
        const auto x = static_cast<uint16_t>(NumberIn(w[2], 0, 65535, "joystick X"));
        const auto y = static_cast<uint16_t>(NumberIn(w[3], 0, 65535, "joystick Y"));
        RunToEnd(game_.AppMessage(InputMessage::Joy(buttons, x, y)));
    } else if (name == "syscmd") {
        ExpectWords(w, 2);
        RunToEnd(game_.AppMessage(InputMessage::SysCommand(Number(w[1]))));
    } else if (name == "action") {
        ExpectWords(w, 2);
        // The code is handed to ActionFromCode without a range check.
        RunToEnd(game_.DoAction(ActionFromCode(Number(w[1]))));
    } else {
        Malformed("unknown command " + QuotedWord(name));
    }
}

// Pauses, sounds and the notice are not waited for: a waiting step goes on at once.
void Simulator::RunToEnd(StepStatus status) {
    // Each step passed here is finished before the next script line is read.
    RunStepToEnd(game_, status);
}

void Simulator::Dump() {
    // Writing to the stream directly bypasses the muted flag, so a dump always prints.
    std::ostream& out = trace_.out();
    out << "dump\n";
    for (const std::string& line : DumpLines()) {
        out << line << '\n';
    }
    out << "end\n";
}

std::vector<std::string> Simulator::DumpLines() const {
    std::vector<std::string> lines;
    const Board& board = game_.board();
    // Rows run from -kHiddenRows to SizeY-1, each written as "row Y" followed by its codes, the
    // same form the row setup command reads.
    for (int32_t y = -kHiddenRows; y < board.SizeY(); ++y) {
        std::string row = "row " + std::to_string(y);
        for (int32_t x = 0; x < board.SizeX(); ++x) {
            row += ' ' + std::to_string(board.GetCell(x, y));
        }
        lines.push_back(row);
    }
    const Counters& c = game_.counters();
    lines.push_back("counters " + c.Text(Counter::Score) + ' ' + c.Text(Counter::Keshi) + ' ' +
                    c.Text(Counter::Kazu) + ' ' + c.Text(Counter::Rensa));
    lines.push_back("interval " + std::to_string(timer_.Interval()));
    lines.push_back(std::string("timer ") + (timer_.Enabled() ? "on" : "off"));
    lines.push_back(std::string("state ") + StateName(game_.State()));
    const PiecePosition& p = game_.position();
    const PieceQueue& q = game_.queue();
    const auto piece = [](const Piece& piece) {
        return std::to_string(piece[0]) + ' ' + std::to_string(piece[1]) + ' ' +
               std::to_string(piece[2]);
    };
    // piece joins the pos and current setup values on one line.
    lines.push_back("piece " + std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' +
                    piece(q.current));
    lines.push_back("next " + piece(q.next));
    lines.push_back("afternext " + piece(q.afterNext));
    lines.push_back("size " + std::to_string(settings_.SizeX) + ' ' +
                    std::to_string(settings_.SizeY));
    return lines;
}

// Lines are numbered from 1, and only the first has a byte-order mark removed. The first malformed
// line ends the run with status 2, and the output is flushed before the error so the trace comes
// first. Empty input returns 0.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
    Simulator simulator(out);
    std::string line;
    long lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        try {
            simulator.RunLine(lineNumber, lineNumber == 1 ? WithoutByteOrderMark(line) : line);
        } catch (const ScriptError& e) {
            out.flush();
            err << "error: line " << e.line() << ": " << e.what() << '\n';
            return 2;
        }
    }
    out.flush();
    return 0;
}

}  // namespace tumbix::sim
