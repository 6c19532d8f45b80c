// Splitting simulator script lines into words and reading their numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tumbix::sim {

// A malformed script line: stops the run with its line number and reason.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(long line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
    long line() const { return line_; }

  private:
    long line_;
};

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

}  // namespace tumbix::sim
