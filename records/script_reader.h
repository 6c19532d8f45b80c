// The one reader of the script language: lines of simulator scripts and game records become
// typed commands, which the session carries out.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/piece.h"
#include "core/settings_record.h"
#include "records/game_event.h"

namespace tumbix {

// A malformed script line: stops the run with its line number and reason.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(long line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
    long line() const { return line_; }

  private:
    long line_;
};

// One script line as the session carries it out.
struct ScriptCommand {
    enum class Kind {
        // Setup: the state changes silently.
        Set,       // option = value
        Cell,      // cell (x, y) = code
        Row,       // row y from column 0: codes
        Queue,     // the queue slot `slot` = piece
        Pos,       // the piece's position (x, y)
        Counters,  // the four counters = counters
        Interval,  // Timer1's interval = value (a refused value is reported, not malformed)
        Timer,     // Timer1 on (value 1) or off (0)
        Clock,     // the clock every reseed reads = value
        State,     // the game state, quietly = state
        // Commands: the game acts and its effects are shown.
        Size,    // the well: x by y, then a board reset
        Event,   // event, count times (count > 1 only for `tick COUNT`)
        Action,  // the action operation with code value, unchecked
        Land,    // the landing at the piece's position
        Dump,    // the state, printed
    };
    enum class Slot { Current, Next, AfterNext };

    Kind kind = Kind::Dump;
    const StoredOption* option = nullptr;
    int32_t value = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::vector<int32_t> codes;
    Slot slot = Slot::Current;
    Piece piece{};
    std::array<int32_t, 4> counters{};  // Score, Keshi, Kazu, Rensa
    GameState state = GameState::Idle;
    GameEvent event;
    int32_t count = 1;

    // Whether the command only sets state up, printing nothing.
    bool IsSetup() const { return kind <= Kind::State; }
};

// The well's size now: the cell coordinates a line may name.
struct WellExtent {
    int32_t sizeX = 0;
    int32_t sizeY = 0;
};

// The most ticks one `tick COUNT` line may stand for.
inline constexpr int32_t kMaxTickCount = 1000000;

// Reads one line. Nothing for a blank or comment-only line; a malformed line throws
// ScriptError (with line 0: the caller knows the number). The checks run in the order the
// words stand, so that the first fault of a line is the one reported.
std::optional<ScriptCommand> ReadScriptLine(std::string_view line, const WellExtent& well);

// The words of one line: a trailing carriage return is dropped, '#' starts a comment, and
// words are separated by spaces or tabs. A blank or comment-only line has no words.
std::vector<std::string_view> SplitWords(std::string_view line);

// A number is an optional '-' and decimal digits (leading zeros allowed) inside the signed
// 32-bit range; anything else is not a number.
std::optional<int32_t> ParseNumber(std::string_view word);

// A script word as an error line shows it: in single quotes, at most kQuotedWordLength bytes of
// it (never half a UTF-8 character) followed by "... (N bytes)" when it is longer, and bytes
// that would break the line or cut it short (NUL, other control bytes, backslash) escaped as
// \0, \xHH and \\.
inline constexpr size_t kQuotedWordLength = 80;
std::string QuotedWord(std::string_view word);

// The first line of a script without a UTF-8 byte-order mark that an editor put before it.
std::string_view WithoutByteOrderMark(std::string_view firstLine);

// The longest line a script may have: far above any real script's (a row of the widest well
// is a few kilobytes, a long word in an error report a few megabytes), far below what would
// strain memory.
inline constexpr size_t kMaxScriptLineBytes = 16 << 20;

// Reads the next line of a script into line (without its '\n'); false at the end. A line
// longer than maxBytes throws ScriptError with its number; so does a read that fails.
bool NextScriptLine(std::istream& in, std::string& line, long lineNumber,
                    size_t maxBytes = kMaxScriptLineBytes);
// The same over a text held whole: line views the next line of rest, which moves past it.
bool NextScriptLine(std::string_view& rest, std::string_view& line, long lineNumber,
                    size_t maxBytes = kMaxScriptLineBytes);

}  // namespace tumbix
