// Parsing the text drawings of the tiles, with a line number in every complaint.
#include "resources/tiles/tile_art.h"

#include <string>
#include <vector>

namespace tumbix {

namespace {

struct Line {
    int number;
    std::string_view text;
};

// The lines that carry content: comments skipped, a trailing '\r' and blank lines dropped.
std::vector<Line> ContentLines(std::string_view text) {
    std::vector<Line> lines;
    // Every physical line is counted, comments and blank lines included, so the numbers in
    // complaints match the file.
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a further '\n', the rest of the text is the last line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Only a '#' in the first column makes a comment. A line holding just "\r" is empty here
        // and dropped.
        if (!line.empty() && line.front() != '#') {
            lines.push_back({number, line});
        }
    }
    return lines;
}

// Marked noreturn so ParseBits may end after Fail without a return.
[[noreturn]] void Fail(int line, const std::string& what) {
    throw TileArtError("line " + std::to_string(line) + ": " + what);
}

int ParseBits(const Line& line) {
    // The match is exact: extra spaces or any other depth are refused.
    if (line.text == "bits 1") {
        return 1;
    }
    if (line.text == "bits 4") {
        return 4;
    }
    Fail(line.number,
         "expected \"bits 1\" or \"bits 4\", found \"" + std::string(line.text) + "\"");
}

void ParseRow(const Line& line, int y, TileArt& art) {
    if (line.text.size() != kTilePixels) {
        Fail(line.number, "a row needs 16 characters, found " + std::to_string(line.text.size()));
    }
    for (int x = 0; x < kTilePixels; ++x) {
        const char c = line.text[static_cast<size_t>(x)];
        const size_t index = kLegend.find(c);
        if (index == std::string_view::npos) {
            Fail(line.number, std::string("unknown colour character '") + c + "'");
        }
        // In a 1-bit drawing 'W' stands for index 1, not its legend position 15, and '.' for 0.
        if (art.bits == 1 && c != '.' && c != 'W') {
            Fail(line.number, std::string("a 1-bit tile has only '.' and 'W', found '") + c + "'");
        }
        const size_t value = art.bits == 1 ? (c == 'W' ? 1 : 0) : index;
        art.pixels[static_cast<size_t>(y * kTilePixels + x)] = static_cast<uint8_t>(value);
    }
}

}  // namespace

TileArt ParseTileArt(std::string_view text) {
    const std::vector<Line> lines = ContentLines(text);
    if (lines.empty()) {
        throw TileArtError("empty drawing: no \"bits\" line and no rows");
    }
    TileArt art;
    art.bits = ParseBits(lines.front());
    const int rows = static_cast<int>(lines.size()) - 1;
    // Rows are the content lines after the "bits" line. A wrong count is reported on the last
    // content line.
    if (rows != kTilePixels) {
        Fail(lines.back().number, "a drawing needs 16 rows, found " + std::to_string(rows));
    }
    for (int y = 0; y < kTilePixels; ++y) {
        // The +1 skips the "bits" line.
        ParseRow(lines[static_cast<size_t>(y) + 1], y, art);
    }
    return art;
}

}  // namespace tumbix
