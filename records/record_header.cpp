// Reading a record's header lines.
#include "records/record_header.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <string>

#include "records/record_writer.h"

namespace tumbix {

namespace {

// Accepts only a text made wholly of decimal digits with a value that is not negative: "12" gives
// 12, while "", "12a", " 12", "-3" and a number too large for int64_t give nothing.
std::optional<int64_t> Whole(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Strips trailing blanks and carriage returns but only leading blanks, so a line ending in "\r\n"
// reads like one ending in "\n".
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

// Each known key overwrites its field, so a later line wins. A number that Whole refuses leaves
// the field as an earlier line set it.
void TakeLine(RecordHeader& header, std::string_view key, std::string_view value) {
    if (key == "version") {
        header.version = std::string(value);
    } else if (key == "well") {
        // The width runs up to the first blank and the height is the trimmed rest: "10 20" gives
        // 10 and 20. With no blank, or with either part unreadable or above INT32_MAX, neither
        // size changes.
        const size_t blank = value.find(' ');
        const std::optional<int64_t> x = Whole(value.substr(0, blank));
        const std::optional<int64_t> y =
            blank == std::string_view::npos ? std::nullopt : Whole(Trimmed(value.substr(blank)));
        if (x && y && *x <= INT32_MAX && *y <= INT32_MAX) {
            header.sizeX = static_cast<int32_t>(*x);
            header.sizeY = static_cast<int32_t>(*y);
        }
    } else if (key == "score") {
        if (const std::optional<int64_t> score = Whole(value)) {
            header.score = score;
        }
    } else if (key == "longest-chain") {
        if (const std::optional<int64_t> chain = Whole(value)) {
            header.longestChain = chain;
        }
    } else if (key == "ended") {
        header.ended = std::string(value);
    } else if (key == "bindings") {
        header.bindings = std::string(value);
    } else if (key == "daily") {
        header.daily = std::string(value);
    }
}

}  // namespace

void TakeRecordLine(RecordHeader& header, std::string_view text, bool firstLine) {
    constexpr std::string_view kOldFirstLine = "# Tumbix ";
    // Only the first line can carry the older version. "# Tumbix 1.24 game record" gives "1.24",
    // the word up to the next blank.
    if (firstLine && text.starts_with(kOldFirstLine)) {
        const std::string_view rest = text.substr(kOldFirstLine.size());
        header.firstLineVersion = std::string(rest.substr(0, rest.find(' ')));
    }
    constexpr std::string_view kStarted = "# started ";
    // Only the first "# started" line counts, because once startedAt is set, later ones are passed
    // over.
    if (header.startedAt.empty() && text.starts_with(kStarted)) {
        header.startedAt = std::string(Trimmed(text.substr(kStarted.size())));
    }
    if (!text.starts_with(kHeaderMark)) {
        return;
    }
    const std::string_view body = Trimmed(text.substr(kHeaderMark.size()));
    const size_t blank = body.find(' ');
    // A "#@ " line with a key but nothing after it is skipped.
    if (blank == std::string_view::npos) {
        return;
    }
    TakeLine(header, body.substr(0, blank), Trimmed(body.substr(blank)));
}

void FinishRecordHeader(RecordHeader& header) {
    // A "#@ version" line takes precedence and the first line's version is only the fallback, so
    // this runs once, after every line has been taken.
    if (header.version.empty()) {
        header.version = header.firstLineVersion;
    }
}

namespace {

void TakeAnyLine(RecordHeader& header, std::string_view text, bool first) {
    // Removes the byte order mark from the first line only, because TakeRecordLine expects lines
    // without it.
    if (first && text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    TakeRecordLine(header, text, first);
}

}  // namespace

RecordHeader ReadRecordHeader(std::istream& in) {
    RecordHeader header;
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) {
        TakeAnyLine(header, line, first);
    }
    FinishRecordHeader(header);
    return header;
}

RecordHeader ReadRecordHeader(std::string_view text) {
    RecordHeader header;
    // Lines as std::getline reads them: a last line without its '\n' counts, the empty rest
    // after a final '\n' does not.
    for (bool first = true; !text.empty(); first = false) {
        const size_t end = std::min(text.find('\n'), text.size());
        TakeAnyLine(header, text.substr(0, end), first);
        // end + 1 steps past the '\n'. When no '\n' is left, end equals the size, and the min
        // empties text, which ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    FinishRecordHeader(header);
    return header;
}

}  // namespace tumbix
