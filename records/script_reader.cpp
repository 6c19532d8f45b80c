// Reading script lines into commands: the words, their numbers and the checks of each command.
#include "records/script_reader.h"

#include <algorithm>
#include <climits>
#include <map>

#include "core/board.h"
#include "core/daily.h"
#include "core/decimal.h"

namespace tumbix {

namespace {

using Words = std::vector<std::string_view>;
using Kind = ScriptCommand::Kind;

// Every check in this file reports through here, so a line stops at its first fault; being
// noreturn lets Number and OnOff end on the call without a return.
[[noreturn]] void Malformed(const std::string& reason) {
    throw ScriptError(0, reason);
}

// The count includes the command word itself: "timer" alone gives w.size() 1 against count 2, so
// the message reads "timer takes 1 argument, got 0".
void ExpectWords(const Words& w, size_t count) {
    if (w.size() != count) {
        Malformed(std::string(w[0]) + " takes " + std::to_string(count - 1) + " argument" +
                  (count == 2 ? "" : "s") + ", got " + std::to_string(w.size() - 1));
    }
}

int32_t Number(std::string_view word) {
    if (auto value = ParseNumber(word)) {
        return *value;
    }
    Malformed("not a decimal integer: " + QuotedWord(word));
}

// Both bounds are inclusive, and taking them as int64_t lets callers pass INT32_MAX or a size plus
// one. With a well 6 wide, "pos 6 0" gives "column 6 outside 0 to 5".
int32_t NumberIn(std::string_view word, int64_t low, int64_t high, const char* what) {
    const int32_t value = Number(word);
    if (value < low || value > high) {
        Malformed(std::string(what) + " " + std::to_string(value) + " outside " +
                  std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

bool OnOff(std::string_view word) {
    if (word == "on") {
        return true;
    }
    if (word == "off") {
        return false;
    }
    Malformed("expected on or off, got " + QuotedWord(word));
}

// The transparent std::less<> lets find take the line's string_view directly, without building a
// std::string for the lookup.
const std::map<std::string_view, GameState, std::less<>> kStates = {
    {"Idle", GameState::Idle}, {"Playing", GameState::Playing}, {"Paused", GameState::Paused}};

// The events that are one word in a script, besides `tick`.
const std::map<std::string_view, GameEvent::Kind, std::less<>> kOneWordEvents = {
    {"start", GameEvent::Kind::Start},           {"stop", GameEvent::Kind::Stop},
    {"pause", GameEvent::Kind::Pause},           {"activate", GameEvent::Kind::Activate},
    {"deactivate", GameEvent::Kind::Deactivate},
};

// All other fields keep their member defaults, so each branch below sets only what its kind uses.
ScriptCommand Of(Kind kind) {
    ScriptCommand command;
    command.kind = kind;
    return command;
}

// Returns nothing for a name it does not know, so ReadScriptLine hands the words on to Command; a
// name it knows but whose words fail a check throws instead. It yields exactly the kinds that
// IsSetup counts, Set through State.
std::optional<ScriptCommand> Setup(const Words& w, const WellExtent& well) {
    const std::string_view name = w[0];
    if (name == "set") {
        ExpectWords(w, 3);
        ScriptCommand c = Of(Kind::Set);
        c.value = Number(w[2]);
        // The options that shape play; the well size has its own command, the sound names
        // are not simulated.
        c.option = FindOption(w[1]);
        if (c.option == nullptr || c.option->field == "SizeX" || c.option->field == "SizeY" ||
            c.option->type == OptionType::Text) {
            Malformed("unknown setting " + QuotedWord(w[1]));
        }
        return c;
    }
    if (name == "cell") {
        ExpectWords(w, 4);
        ScriptCommand c = Of(Kind::Cell);
        // Columns run from -1 to sizeX and rows from -kHiddenRows to sizeY, both ends included: a
        // well 6 wide accepts columns -1 to 6.
        c.x = NumberIn(w[1], -1, well.sizeX, "column");
        c.y = NumberIn(w[2], -kHiddenRows, well.sizeY, "row");
        c.value = Number(w[3]);
        return c;
    }
    if (name == "row") {
        // The words are "row", the row, then 1 to sizeX + 1 codes, so with sizeX 6 the word count
        // must lie between 3 and 9.
        if (w.size() < 3 || w.size() > static_cast<size_t>(well.sizeX) + 3) {
            Malformed("row takes a row and 1 to " + std::to_string(well.sizeX + 1) + " codes");
        }
        ScriptCommand c = Of(Kind::Row);
        c.y = NumberIn(w[1], -kHiddenRows, well.sizeY, "row");
        for (size_t i = 2; i < w.size(); ++i) {
            c.codes.push_back(Number(w[i]));
        }
        return c;
    }
    if (name == "current" || name == "next" || name == "afternext") {
        ExpectWords(w, 4);
        ScriptCommand c = Of(Kind::Queue);
        c.slot = name == "current" ? ScriptCommand::Slot::Current
                 : name == "next"  ? ScriptCommand::Slot::Next
                                   : ScriptCommand::Slot::AfterNext;
        // The three piece words are taken as plain numbers, with no range check.
        for (size_t i = 0; i < 3; ++i) {
            c.piece[i] = Number(w[i + 1]);
        }
        return c;
    }
    if (name == "pos") {
        ExpectWords(w, 3);
        ScriptCommand c = Of(Kind::Pos);
        c.x = NumberIn(w[1], 0, well.sizeX - 1, "column");
        c.y = NumberIn(w[2], 0, well.sizeY - 1, "row");
        return c;
    }
    if (name == "counters") {
        ExpectWords(w, 5);
        ScriptCommand c = Of(Kind::Counters);
        for (size_t i = 0; i < 4; ++i) {
            // Each of the four counters, in the order Score, Keshi, Kazu, Rensa, must be
            // non-negative.
            c.counters[i] = NumberIn(w[i + 1], 0, INT32_MAX, "counter");
        }
        return c;
    }
    if (name == "interval") {
        ExpectWords(w, 2);
        ScriptCommand c = Of(Kind::Interval);
        c.value = Number(w[1]);
        return c;
    }
    if (name == "timer") {
        ExpectWords(w, 2);
        ScriptCommand c = Of(Kind::Timer);
        c.value = OnOff(w[1]) ? 1 : 0;
        return c;
    }
    if (name == "clock") {
        ExpectWords(w, 2);
        ScriptCommand c = Of(Kind::Clock);
        c.value = Number(w[1]);
        return c;
    }
    if (name == "state") {
        ExpectWords(w, 2);
        const auto state = kStates.find(w[1]);
        if (state == kStates.end()) {
            Malformed("unknown state " + QuotedWord(w[1]));
        }
        ScriptCommand c = Of(Kind::State);
        c.state = state->second;
        return c;
    }
    return std::nullopt;
}

// Takes every name that Setup passed over; a name neither function knows ends in the Malformed
// call at the bottom.
ScriptCommand Command(const Words& w) {
    const std::string_view name = w[0];
    if (name == "size") {
        ExpectWords(w, 3);
        ScriptCommand c = Of(Kind::Size);
        c.x = Number(w[1]);
        c.y = Number(w[2]);
        return c;
    }
    if (name == "tick") {
        if (w.size() > 2) {
            Malformed("tick takes 0 or 1 arguments, got " + std::to_string(w.size() - 1));
        }
        ScriptCommand c = Of(Kind::Event);
        c.event = GameEvent::Of(GameEvent::Kind::Tick);
        // A bare "tick" stands for one tick; "tick 0" and counts above kMaxTickCount are refused.
        c.count = w.size() == 2 ? NumberIn(w[1], 1, kMaxTickCount, "tick count") : 1;
        return c;
    }
    if (const auto event = kOneWordEvents.find(name); event != kOneWordEvents.end()) {
        ExpectWords(w, 1);
        ScriptCommand c = Of(Kind::Event);
        c.event = GameEvent::Of(event->second);
        return c;
    }
    if (name == "land" || name == "dump") {
        ExpectWords(w, 1);
        return Of(name == "land" ? Kind::Land : Kind::Dump);
    }
    // The code after the word is any signed 32-bit number; no check is made on which codes exist.
    if (name == "key" || name == "syscmd" || name == "bound") {
        ExpectWords(w, 2);
        ScriptCommand c = Of(Kind::Event);
        c.event = {name == "key"     ? GameEvent::Kind::Key
                   : name == "bound" ? GameEvent::Kind::BoundKey
                                     : GameEvent::Kind::SysCommand,
                   Number(w[1])};
        return c;
    }
    if (name == "daily") {
        ExpectWords(w, 2);
        const std::optional<DayNumber> day = ParseDay(w[1]);
        if (!day) {
            Malformed("expected a date YYYY-MM-DD, got " + QuotedWord(w[1]));
        }
        ScriptCommand c = Of(Kind::Event);
        // The day number from ParseDay travels in the event's int32_t value.
        c.event = {GameEvent::Kind::Daily, static_cast<int32_t>(*day)};
        return c;
    }
    if (name == "joy") {
        ExpectWords(w, 4);
        ScriptCommand c = Of(Kind::Event);
        const int32_t buttons = Number(w[1]);
        // The range check makes the narrowing to uint16_t exact; the button word is left
        // unchecked.
        const auto x = static_cast<uint16_t>(NumberIn(w[2], 0, 65535, "joystick X"));
        const auto y = static_cast<uint16_t>(NumberIn(w[3], 0, 65535, "joystick Y"));
        c.event = {GameEvent::Kind::Joystick, buttons, x, y};
        return c;
    }
    if (name == "action") {
        ExpectWords(w, 2);
        ScriptCommand c = Of(Kind::Action);
        c.value = Number(w[1]);
        return c;
    }
    Malformed("unknown command " + QuotedWord(name));
}

}  // namespace

// Setup is tried first and Command second, so a name is looked up in Setup's set before the
// others.
std::optional<ScriptCommand> ReadScriptLine(std::string_view line, const WellExtent& well) {
    const Words words = SplitWords(line);
    if (words.empty()) {
        return std::nullopt;
    }
    if (std::optional<ScriptCommand> setup = Setup(words, well)) {
        return setup;
    }
    return Command(words);
}

// The carriage return is dropped before the comment is cut, and any '#' ends the words, so "tick
// # +40\r" yields only {"tick"}.
std::vector<std::string_view> SplitWords(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
        line = line.substr(0, hash);
    }
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        // Skips the empty word that trailing spaces or tabs would otherwise add.
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

std::optional<int32_t> ParseNumber(std::string_view word) {
    return ParseDecimal(word);
}

std::string QuotedWord(std::string_view word) {
    // Starts at the 80-byte limit; for a shorter word the whole word is shown and the loop below
    // does nothing.
    size_t shown = std::min(word.size(), kQuotedWordLength);
    // A cut inside a UTF-8 character moves back to its first byte.
    while (shown < word.size() && shown > 0 &&
           (static_cast<unsigned char>(word[shown]) & 0xC0) == 0x80) {
        // Steps back over UTF-8 continuation bytes (top bits 10); if byte 80 is the second byte of
        // a two-byte character, shown drops to 79 so that character is left out whole.
        --shown;
    }
    std::string quoted = "'";
    for (const char c : word.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\0') {
            quoted += "\\0";
        } else if (c == '\\') {
            quoted += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Each control byte becomes two lowercase hex digits: the escape byte 0x1B is shown as
            // \x1b.
            static const char hex[] = "0123456789abcdef";
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    if (shown < word.size()) {
        // The count is the word's full size, not the part shown.
        quoted += "... (" + std::to_string(word.size()) + " bytes)";
    }
    return quoted;
}

// Only a mark at the very start is removed; later lines are never passed here.
std::string_view WithoutByteOrderMark(std::string_view firstLine) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (firstLine.substr(0, kMark.size()) == kMark) {
        firstLine.remove_prefix(kMark.size());
    }
    return firstLine;
}

// Reads straight from the stream buffer one byte at a time, so no whitespace is skipped. A last
// line without '\n' still returns true and the next call returns false; a '\r' before the '\n'
// stays in line for SplitWords to drop.
bool NextScriptLine(std::istream& in, std::string& line, long lineNumber, size_t maxBytes) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    using Traits = std::char_traits<char>;
    Traits::int_type c = buffer->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
        in.setstate(std::ios::eofbit);
        return false;
    }
    while (!Traits::eq_int_type(c, Traits::eof()) && Traits::to_char_type(c) != '\n') {
        // The check comes before the push, so a line of exactly maxBytes passes and only a further
        // byte throws.
        if (line.size() >= maxBytes) {
            // The rest of the line is not read: it may be endless.
            line.clear();
            throw ScriptError(lineNumber,
                              "line longer than " + std::to_string(maxBytes) + " bytes");
        }
        line.push_back(Traits::to_char_type(c));
        c = buffer->sbumpc();
    }
    return true;
}

bool NextScriptLine(std::string_view& rest, std::string_view& line, long lineNumber,
                    size_t maxBytes) {
    line = {};
    if (rest.empty()) {
        return false;
    }
    // With no '\n' left, find gives npos and the minimum turns it into the end of rest, so the
    // last line needs no newline.
    const size_t end = std::min(rest.find('\n'), rest.size());
    // The same limit as the stream reader: end counts the line's bytes without its '\n'.
    if (end > maxBytes) {
        throw ScriptError(lineNumber, "line longer than " + std::to_string(maxBytes) + " bytes");
    }
    line = rest.substr(0, end);
    // Skips the '\n' as well; for "a\n" rest becomes empty after "a", so no empty line follows,
    // just as in the stream reader.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return true;
}

}  // namespace tumbix
