// The high-score table's cells.
#include "records/high_score_cells.h"

#include <charconv>
#include <iterator>
#include <string_view>

namespace tumbix {

namespace {

// The value padded with zeros to width characters, its sign among them.
std::string Digits(int64_t value, size_t width) {
    // 24 characters hold any int64_t, whose longest form, with its sign, is 20.
    char digits[24];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    std::string_view number(digits, static_cast<size_t>(written.ptr - digits));
    std::string text;
    // The sign stays in front of the zeros: Digits(-7, 5) gives "-0007", and a number longer than
    // width, such as 123456 at width 5, is kept whole.
    if (number.starts_with('-')) {
        text += '-';
        number.remove_prefix(1);
    }
    if (text.size() + number.size() < width) {
        text.append(width - text.size() - number.size(), '0');
    }
    return text += number;
}

}  // namespace

const char* VerifiedCell(bool verified) {
    // The texts are returned in the source language; a front end translates them.
    return verified ? QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "済")
                    : QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "未検証");
}

HighScoreCells CellsOf(size_t rank, const HighScore& row, bool verified) {
    const GameSummary& g = row.game;
    // The rank counts from 0 and is shown from 1; the chain is padded to 2 digits and the other
    // counters to 5, and the size is written as "W×H".
    return {std::to_string(rank + 1),
            Digits(g.score, 5),
            Digits(g.keshi, 5),
            Digits(g.kazu, 5),
            Digits(g.longestChain, 2),
            std::to_string(g.sizeX) + "×" + std::to_string(g.sizeY),
            g.bombs ? QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "あり")
                    : QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "なし"),
            row.date,
            VerifiedCell(verified)};
}

}  // namespace tumbix
