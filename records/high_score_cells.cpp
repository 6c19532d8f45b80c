// The high-score table's cells.
#include "records/high_score_cells.h"

#include <cstdio>

namespace tumbix {

namespace {

std::string Digits(int64_t value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

}  // namespace

const char* VerifiedCell(bool verified) {
    return verified ? QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "済")
                    : QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "未検証");
}

HighScoreCells CellsOf(size_t rank, const HighScore& row, bool verified) {
    const GameSummary& g = row.game;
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
