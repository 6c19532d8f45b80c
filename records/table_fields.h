// The fields of a line of the player's tables (the high scores, the daily games): tab-separated
// counts and a record's plain file name, read as strictly as a hand-edited file needs.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tumbix {

// The largest score or count a table takes.
inline constexpr int64_t kLargestTableCount = 1'000'000'000'000;

// The line's fields between tabs (one field for a line without a tab).
inline std::vector<std::string_view> TabFields(std::string_view line) {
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

// A count or size: decimal digits only, from 0 to max.
inline std::optional<int64_t> CountField(std::string_view text, int64_t max) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > max) {
        return std::nullopt;
    }
    return value;
}

// A record's name as the games folder holds it: no path, or empty for a game kept without its
// record.
inline bool RecordFieldIsPlain(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

}  // namespace tumbix
