// Writing a game record.
#include "records/record_writer.h"

namespace tumbix {

namespace {

std::string CountersLine(const Counters& c) {
    return "counters " + c.Text(Counter::Score) + ' ' + c.Text(Counter::Keshi) + ' ' +
           c.Text(Counter::Kazu) + ' ' + c.Text(Counter::Rensa);
}

std::string PieceWords(const Piece& p) {
    return std::to_string(p[0]) + ' ' + std::to_string(p[1]) + ' ' + std::to_string(p[2]);
}

// The pace of a replay, as a comment the simulator skips.
std::string Delay(int64_t ms) {
    return "  # +" + std::to_string(ms < 0 ? 0 : ms);
}

}  // namespace

std::string HeaderLine(std::string_view key, std::string_view value) {
    return std::string(kHeaderMark) + std::string(key) + ' ' + std::string(value);
}

void RecordWriter::Line(const std::string& text) {
    text_ += text;
    text_ += '\n';
}

void RecordWriter::Begin(const RecordStart& start) {
    Line("# Tumbix " + start.programVersion + " game record");
    Line("# started " + start.startedAt);
    Line("# Replay it with \"tumbix-sim FILE\"; \"tumbix-sim --verify FILE\" checks its end.");
    SettingsRecord settings = start.settings;
    // What is known at the start goes in the header at once; the game's outcome is only known
    // at its end (see End).
    Line(HeaderLine("version", start.programVersion));
    Line(HeaderLine("well", std::to_string(settings.SizeX) + ' ' + std::to_string(settings.SizeY)));
    if (!start.bindings.empty()) {
        Line(HeaderLine("bindings", start.bindings));
    }
    if (!start.daily.empty()) {
        Line(HeaderLine("daily", start.daily));
    }
    for (const StoredOption& option : StoredOptions()) {
        if (option.type == OptionType::Text || option.field == "SizeX" || option.field == "SizeY") {
            continue;  // the sounds do not shape play; the size has its own line
        }
        const int32_t value = option.type == OptionType::Boolean
                                  ? (*BooleanField(settings, option) ? 1 : 0)
                                  : *IntegerField(settings, option);
        Line("set " + std::string(option.field) + ' ' + std::to_string(value));
    }
    Line("size " + std::to_string(settings.SizeX) + ' ' + std::to_string(settings.SizeY));
    Line("afternext " + PieceWords(start.afterNext));
    // The joystick's pacing counter outlives a game: right after a move or a rotation it
    // holds back the next message or two. A replay starts it at 0, so a value that would
    // still hold one back is reached the way the game reaches it: one such message in play.
    if (start.joyRepeat == 1 || start.joyRepeat == 2) {
        Line("# the joystick's pacing as the last game left it");
        Line("state Playing");
        Line("timer on");
        Line(start.joyRepeat == 2 ? "joy 1 32768 32768" : "joy 0 0 32768");
        Line("timer off");
        Line("state Idle");
    }
}

void RecordWriter::FlushTicks() {
    if (pendingTicks_ == 0) {
        return;
    }
    Line((pendingTicks_ == 1 ? std::string("tick") : "tick " + std::to_string(pendingTicks_)) +
         Delay(pendingTicksDelay_));
    pendingTicks_ = 0;
}

void RecordWriter::Event(const GameEvent& event, std::optional<uint32_t> clock,
                         int64_t msSincePrevious) {
    const bool newClock = clock.has_value() && *clock != clock_;
    if (event.kind != GameEvent::Kind::Tick || newClock) {
        FlushTicks();
    }
    if (newClock) {
        clock_ = *clock;
        Line("clock " + std::to_string(clock_));
    }
    if (event.kind == GameEvent::Kind::Tick) {
        if (pendingTicks_ == 0) {
            pendingTicksDelay_ = msSincePrevious;
        }
        ++pendingTicks_;
        return;
    }
    Line(ScriptLine(event) + Delay(msSincePrevious));
}

void RecordWriter::DailyClocks(const std::vector<uint32_t>& values) {
    if (values.empty()) {
        return;
    }
    FlushTicks();
    for (const uint32_t value : values) {
        Line("clock " + std::to_string(value));
    }
    clock_ = values.back();
}

void RecordWriter::Checkpoint(const Counters& counters) {
    FlushTicks();
    Line(std::string(kStateMark) + CountersLine(counters));
}

void RecordWriter::End(std::string_view how, std::string_view endedAt, const Board& board,
                       const Counters& counters, int64_t longestChain) {
    FlushTicks();
    Line("# ended by " + std::string(how) + " at " + std::string(endedAt));
    Line("# final: Score " + counters.Text(Counter::Score) + ", Keshi " +
         counters.Text(Counter::Keshi) + ", Kazu " + counters.Text(Counter::Kazu) + ", Rensa " +
         counters.Text(Counter::Rensa) + "; longest chain " + std::to_string(longestChain));
    // The outcome's header lines come last: the record is appended to as the game is played
    // and reaches the disk at every landing, so a game cut short by a crash still keeps every
    // landing up to then, and rewriting the file's first lines at the end would risk that for
    // a header. Readers take "#@ " lines from anywhere in the file (ReadRecordHeader).
    Line(HeaderLine("score", counters.Text(Counter::Score)));
    Line(HeaderLine("longest-chain", std::to_string(longestChain)));
    Line(HeaderLine("ended", how));
    for (int32_t y = -kHiddenRows; y < board.SizeY(); ++y) {
        std::string row = std::string(kStateMark) + "row " + std::to_string(y);
        for (int32_t x = 0; x < board.SizeX(); ++x) {
            row += ' ' + std::to_string(board.GetCell(x, y));
        }
        Line(row);
    }
    Line(std::string(kStateMark) + CountersLine(counters));
}

std::string RecordWriter::TakeText(bool flush) {
    if (flush) {
        FlushTicks();
    }
    std::string text;
    text.swap(text_);
    return text;
}

}  // namespace tumbix
