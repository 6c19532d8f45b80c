// The high-score table: the ten best games that ended in a game over, as the file keeps them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game_recorder.h"

namespace tumbix {

inline constexpr size_t kHighScoreRows = 10;

struct HighScore {
    GameSummary game;
    std::string date;    // when the game started: "YYYY-MM-DD HH:MM:SS", local time
    std::string record;  // the record's file name in the games folder
};

struct HighScoreFile {
    std::vector<HighScore> rows;       // best first
    std::vector<std::string> skipped;  // "line N: reason" for each line that could not be read
};

// Reads the file's text: one game a line, its fields separated by tabs. Lines that cannot be
// read are skipped and named; the rows are put in rank order and cut to ten.
HighScoreFile ParseHighScores(std::string_view text);

// The file's text for the rows.
std::string FormatHighScores(const std::vector<HighScore>& rows);

// Puts a finished game into the table if it ranks among the ten best: by Score, and of equal
// scores the earlier game first. Returns its rank (0 the best), or nothing.
std::optional<size_t> EnterHighScore(std::vector<HighScore>& rows, const HighScore& game);

}  // namespace tumbix
