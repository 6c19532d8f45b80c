// The high-score table as every front end shows it: its columns and each row's cells. The texts
// are in the source language, marked for the translation tools in the table window's context;
// a front end translates the headers and the cells of the columns that hold words.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "records/high_scores.h"

// The mark leaves each text as it is, as Qt's own definition does.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tumbix {

inline constexpr char kHighScoreTextContext[] = "tumbix::HighScoreWindow";

inline constexpr std::array<const char*, 9> kHighScoreHeaders = {
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "順位"),
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "得点"),
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "消し"),
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "総数"),
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "連鎖"),
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "大きさ"),
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "爆弾"),
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "日付"),
    QT_TRANSLATE_NOOP("tumbix::HighScoreWindow", "検証")};
inline constexpr size_t kHighScoreColumns = kHighScoreHeaders.size();
inline constexpr size_t kHighScoreBombsColumn = 6;
inline constexpr size_t kHighScoreDateColumn = 7;
inline constexpr size_t kHighScoreVerifiedColumn = 8;

using HighScoreCells = std::array<std::string, kHighScoreColumns>;

// Whether the column's cells are words a front end translates (爆弾 and 検証).
constexpr bool WordColumn(size_t column) {
    return column == kHighScoreBombsColumn || column == kHighScoreVerifiedColumn;
}

// The cells of the row at `rank` (from 0): the rank from 1, the counters in their digits, the
// well's size, whether bombs fell, the start's date and whether the record verified.
HighScoreCells CellsOf(size_t rank, const HighScore& row, bool verified);

// The verification cell alone, for a check that ends after the table is shown.
const char* VerifiedCell(bool verified);

}  // namespace tumbix
