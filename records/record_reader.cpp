// Reading a record's lines into replay steps.
#include "records/record_reader.h"

#include <array>

#include "core/decimal.h"
#include "core/settings_record.h"
#include "records/record_writer.h"
#include "tools/tumbix_sim/script_reader.h"

namespace tumbix {

namespace {

using Kind = ReplayStep::Kind;

// The pace comment a record puts behind an event: "# +MS".
int64_t DelayOf(std::string_view line) {
    const size_t mark = line.find("# +");
    if (mark == std::string_view::npos) {
        return 0;
    }
    std::string_view digits = line.substr(mark + 3);
    size_t n = 0;
    while (n < digits.size() && n < 9 && digits[n] >= '0' && digits[n] <= '9') {
        ++n;
    }
    return ParseDecimal(digits.substr(0, n)).value_or(0);
}

// The numbers of words[1..]; nothing when one of them is not a number.
std::optional<std::vector<int32_t>> Numbers(const std::vector<std::string_view>& words) {
    std::vector<int32_t> numbers;
    for (size_t i = 1; i < words.size(); ++i) {
        const auto n = ParseDecimal(words[i]);
        if (!n) {
            return std::nullopt;
        }
        numbers.push_back(*n);
    }
    return numbers;
}

std::optional<ReplayStep> StepOf(const std::vector<std::string_view>& words,
                                 std::string_view line) {
    ReplayStep step;
    const std::string_view name = words[0];
    if (name == "tick" && words.size() == 2) {
        const auto count = ParseDecimal(words[1]);
        if (!count || *count < 1 || *count > 1000000) {
            return std::nullopt;
        }
        step.event = GameEvent::Of(GameEvent::Kind::Tick);
        step.count = *count;
        step.delayMs = DelayOf(line);
        return step;
    }
    if (const auto event = EventOfWords(words)) {
        step.event = *event;
        step.delayMs = DelayOf(line);
        return step;
    }
    if (name == "state" && words.size() == 2) {
        step.kind = Kind::State;
        if (words[1] == "Idle" || words[1] == "Playing" || words[1] == "Paused") {
            step.state = words[1] == "Idle"      ? GameState::Idle
                         : words[1] == "Playing" ? GameState::Playing
                                                 : GameState::Paused;
            return step;
        }
        return std::nullopt;
    }
    if (name == "timer" && words.size() == 2 && (words[1] == "on" || words[1] == "off")) {
        step.kind = Kind::Timer;
        step.value = words[1] == "on" ? 1 : 0;
        return step;
    }
    if (name == "set" && words.size() == 3) {
        const StoredOption* option = FindOption(words[1]);
        const auto value = ParseDecimal(words[2]);
        if (option == nullptr || option->type == OptionType::Text || !value) {
            return std::nullopt;
        }
        step.kind = Kind::Set;
        step.name = std::string(words[1]);
        step.value = *value;
        return step;
    }
    const auto numbers = Numbers(words);
    if (!numbers) {
        return std::nullopt;
    }
    if ((name == "size" && numbers->size() == 2) || (name == "afternext" && numbers->size() == 3)) {
        step.kind = name == "size" ? Kind::Size : Kind::AfterNext;
        for (size_t i = 0; i < numbers->size(); ++i) {
            step.values[i] = (*numbers)[i];
        }
        return step;
    }
    if (name == "clock" && numbers->size() == 1) {
        step.kind = Kind::Clock;
        step.value = (*numbers)[0];
        return step;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ReplayScript> ReadRecord(std::string_view text, std::string* error) {
    ReplayScript script;
    long number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        const std::string counters = std::string(kStateMark) + "counters ";
        if (line.starts_with(counters)) {
            script.finalCounters = std::string(line.substr(counters.size()));
            if (script.finalCounters.ends_with('\r')) {
                script.finalCounters.pop_back();
            }
            continue;
        }
        const std::vector<std::string_view> words = sim::SplitWords(line);
        if (words.empty()) {
            continue;
        }
        const std::optional<ReplayStep> step = StepOf(words, line);
        if (!step) {
            if (error != nullptr) {
                *error = "line " + std::to_string(number) + ": not a line of a game record";
            }
            return std::nullopt;
        }
        script.steps.push_back(*step);
    }
    return script;
}

}  // namespace tumbix
