// The high-score file's lines and the table's order.
#include "records/high_scores.h"

#include <algorithm>
#include <charconv>

namespace tumbix {

namespace {

constexpr std::string_view kHeader =
    "# Tumbix high scores: score, keshi, kazu, longest chain, width, height, bombs, date, record";
constexpr size_t kFields = 9;

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// A count or size: decimal digits only, within a sane range.
std::optional<int64_t> Count(std::string_view text, int64_t max) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > max) {
        return std::nullopt;
    }
    return value;
}

bool DateLooksRight(std::string_view date) {
    // "YYYY-MM-DD HH:MM:SS": digits where digits belong.
    constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    if (date.size() != shape.size()) {
        return false;
    }
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = date[i] >= '0' && date[i] <= '9';
        if ((shape[i] == 'd') != digit || (shape[i] != 'd' && date[i] != shape[i])) {
            return false;
        }
    }
    return true;
}

bool RecordNameIsPlain(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

std::optional<HighScore> RowOf(std::string_view line, std::string* why) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != kFields) {
        *why = "expected " + std::to_string(kFields) + " fields separated by tabs, found " +
               std::to_string(f.size());
        return std::nullopt;
    }
    constexpr int64_t kMaxCount = 1'000'000'000'000;
    const auto score = Count(f[0], kMaxCount);
    const auto keshi = Count(f[1], kMaxCount);
    const auto kazu = Count(f[2], kMaxCount);
    const auto chain = Count(f[3], kMaxCount);
    const auto width = Count(f[4], 1000);
    const auto height = Count(f[5], 1000);
    const auto bombs = Count(f[6], 1);
    if (!score || !keshi || !kazu || !chain || !width || !height || !bombs) {
        *why = "a count, size or bomb field is not a number in range";
        return std::nullopt;
    }
    if (!DateLooksRight(f[7])) {
        *why = "the date is not YYYY-MM-DD HH:MM:SS";
        return std::nullopt;
    }
    // An empty record: a game whose record could not be kept, entered without a replay.
    if (!f[8].empty() && !RecordNameIsPlain(f[8])) {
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
    return a.game.score != b.game.score ? a.game.score > b.game.score : a.date < b.date;
}

}  // namespace

HighScoreFile ParseHighScores(std::string_view text) {
    HighScoreFile file;
    size_t number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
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
    std::stable_sort(file.rows.begin(), file.rows.end(), RanksBefore);
    if (file.rows.size() > kHighScoreRows) {
        file.rows.resize(kHighScoreRows);
    }
    return file;
}

std::string FormatHighScores(const std::vector<HighScore>& rows) {
    std::string text(kHeader);
    text += '\n';
    for (const HighScore& r : rows) {
        const GameSummary& g = r.game;
        for (const int64_t n :
             {g.score, g.keshi, g.kazu, g.longestChain, static_cast<int64_t>(g.sizeX),
              static_cast<int64_t>(g.sizeY), static_cast<int64_t>(g.bombs ? 1 : 0)}) {
            text += std::to_string(n) + '\t';
        }
        text += r.date + '\t' + r.record + '\n';
    }
    return text;
}

std::optional<size_t> EnterHighScore(std::vector<HighScore>& rows, const HighScore& game) {
    const auto at = std::upper_bound(rows.begin(), rows.end(), game, RanksBefore);
    const auto rank = static_cast<size_t>(at - rows.begin());
    if (rank >= kHighScoreRows) {
        return std::nullopt;
    }
    rows.insert(at, game);
    if (rows.size() > kHighScoreRows) {
        rows.resize(kHighScoreRows);
    }
    return rank;
}

}  // namespace tumbix
