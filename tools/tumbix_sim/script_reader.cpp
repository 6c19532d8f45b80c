// Words and numbers of simulator script lines.
#include "tools/tumbix_sim/script_reader.h"

#include "core/decimal.h"

namespace tumbix::sim {

std::vector<std::string_view> SplitWords(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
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

}  // namespace tumbix::sim
