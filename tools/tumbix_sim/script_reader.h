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

}  // namespace tumbix::sim
