// The high-score file's lines and the table's order.
#include "records/high_scores.h"

#include <algorithm>

#include "records/table_fields.h"

namespace tumbix {

namespace {

constexpr std::string_view kHeader =
    "# Tumbix high scores: score, keshi, kazu, longest chain, width, height, bombs, date, record";
constexpr size_t kFields = 9;

bool DateLooksRight(std::string_view date) {
    // "YYYY-MM-DD HH:MM:SS": digits where digits belong.
    constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    // Only the shape is checked, not the ranges, so a date such as "9999-99-99 99:99:99" passes.
    if (date.size() != shape.size()) {
        return false;
    }
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = date[i] >= '0' && date[i] <= '9';
        // A 'd' position must hold a digit, and every other position must hold exactly the shape's
        // own character.
        if ((shape[i] == 'd') != digit || (shape[i] != 'd' && date[i] != shape[i])) {
            return false;
        }
    }
    return true;
}

// why must point to a string, since it is written without a check whenever a line is rejected.
std::optional<HighScore> RowOf(std::string_view line, std::string* why) {
    const std::vector<std::string_view> f = TabFields(line);
    if (f.size() != kFields) {
        *why = "expected " + std::to_string(kFields) + " fields separated by tabs, found " +
               std::to_string(f.size());
        return std::nullopt;
    }
    const auto score = CountField(f[0], kLargestTableCount);
    const auto keshi = CountField(f[1], kLargestTableCount);
    const auto kazu = CountField(f[2], kLargestTableCount);
    const auto chain = CountField(f[3], kLargestTableCount);
    // Width and height may go up to 1000, which keeps the casts to int32_t below exact; bombs must
    // be 0 or 1.
    const auto width = CountField(f[4], 1000);
    const auto height = CountField(f[5], 1000);
    const auto bombs = CountField(f[6], 1);
    if (!score || !keshi || !kazu || !chain || !width || !height || !bombs) {
        *why = "a count, size or bomb field is not a number in range";
        return std::nullopt;
    }
    if (!DateLooksRight(f[7])) {
        *why = "the date is not YYYY-MM-DD HH:MM:SS";
        return std::nullopt;
    }
    // An empty record: a game whose record could not be kept, entered without a replay.
    if (!RecordFieldIsPlain(f[8])) {
        *why = "the record is not a plain file name";
        return std::nullopt;
    }
    HighScore row;
    row.game = {*score,
                *keshi,
                *kazu,
                *chain,
                static_cast<int32_t>(*width),
                static_cast<int32_t>(*height),
                *bombs == 1};
    row.date = std::string(f[7]);
    row.record = std::string(f[8]);
    return row;
}

bool RanksBefore(const HighScore& a, const HighScore& b) {
    // Higher score first, and on equal scores the earlier start first; the fixed "YYYY-MM-DD
    // HH:MM:SS" form makes string order the same as time order.
    return a.game.score != b.game.score ? a.game.score > b.game.score : a.date < b.date;
}

}  // namespace

HighScoreFile ParseHighScores(std::string_view text) {
    HighScoreFile file;
    size_t number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // With no newline left, the rest of the text is the last line and is consumed whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::string why;
        if (const auto row = RowOf(line, &why)) {
            file.rows.push_back(*row);
        } else {
            file.skipped.push_back("line " + std::to_string(number) + ": " + why);
        }
    }
    // The stable sort keeps rows that tie on score and date in file order before the table is cut
    // to kHighScoreRows.
    std::stable_sort(file.rows.begin(), file.rows.end(), RanksBefore);
    if (file.rows.size() > kHighScoreRows) {
        file.rows.resize(kHighScoreRows);
    }
    return file;
}

std::string FormatHighScores(const std::vector<HighScore>& rows) {
    // The header is written even when there are no rows.
    std::string text(kHeader);
    text += '\n';
    for (const HighScore& r : rows) {
        const GameSummary& g = r.game;
        for (const int64_t n :
             {g.score, g.keshi, g.kazu, g.longestChain, static_cast<int64_t>(g.sizeX),
              static_cast<int64_t>(g.sizeY), static_cast<int64_t>(g.bombs ? 1 : 0)}) {
            // The seven numbers are each followed by a tab, bombs as 1 or 0, and the date and the
            // record end the line.
            text += std::to_string(n) + '\t';
        }
        text += r.date + '\t' + r.record + '\n';
    }
    return text;
}

std::optional<size_t> EnterHighScore(std::vector<HighScore>& rows, const HighScore& game) {
    // rows must already be in RanksBefore order. upper_bound puts the new game after every row
    // that ties with it: with scores 900, 500 and 500, a newer 500 gets rank 3.
    const auto at = std::upper_bound(rows.begin(), rows.end(), game, RanksBefore);
    const auto rank = static_cast<size_t>(at - rows.begin());
    // A rank of ten or more only happens with a full table; the game then ranks below every row,
    // and rows stay as they were.
    if (rank >= kHighScoreRows) {
        return std::nullopt;
    }
    rows.insert(at, game);
    // Inserting into a full table pushes the last row out.
    if (rows.size() > kHighScoreRows) {
        rows.resize(kHighScoreRows);
    }
    return rank;
}

}  // namespace tumbix
