// Words and numbers of simulator script lines.
#include "tools/tumbix_sim/script_reader.h"

#include <algorithm>

#include "core/decimal.h"

namespace tumbix::sim {

// The returned views point into line, so the caller's buffer must outlive them; for example "
// size 8\t25 # x\r" gives "size", "8" and "25".
std::vector<std::string_view> SplitWords(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    // The cut is made after the carriage return is removed and applies anywhere in the line, even
    // inside a word: "ab#c" gives "ab".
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
    // For a 100-byte word with a two-byte character at bytes 79 and 80, byte 80 is a continuation
    // byte, so shown moves back to 79.
    size_t shown = std::min(word.size(), kQuotedWordLength);
    // A cut inside a UTF-8 character moves back to its first byte.
    while (shown < word.size() && shown > 0 &&
           (static_cast<unsigned char>(word[shown]) & 0xC0) == 0x80) {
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
            static const char hex[] = "0123456789abcdef";
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    // The suffix gives the full length of the word, not the number of bytes shown.
    if (shown < word.size()) {
        quoted += "... (" + std::to_string(word.size()) + " bytes)";
    }
    return quoted;
}

std::string_view WithoutByteOrderMark(std::string_view firstLine) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // substr of a shorter line yields fewer bytes, which simply do not match, so a line shorter
    // than the mark is returned unchanged.
    if (firstLine.substr(0, kMark.size()) == kMark) {
        firstLine.remove_prefix(kMark.size());
    }
    return firstLine;
}

}  // namespace tumbix::sim
