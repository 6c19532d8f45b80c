// Reading and writing option values as the text the store keeps them in.
#include "settings/settings_text.h"

#include <limits>

#include "settings/settings_record.h"

namespace tumbix {

const std::string& SettingsRecord::SoundName(int effect) const {
    return effect == 1 ? ERASE : effect == 2 ? BOM : GND;
}

std::string& SettingsRecord::SoundName(int effect) {
    return effect == 1 ? ERASE : effect == 2 ? BOM : GND;
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulate the magnitude in 64 bits so that the minimum value fits.
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLimit) {
            return std::nullopt;
        }
    }
    if (!negative && magnitude == kLimit) {
        return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::optional<int32_t> ParseStoredInteger(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // A stored '+' is accepted as well; "+-5" is not a number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    return ParseDecimal(text);
}

int32_t ReadIntegerText(const std::optional<std::string>& stored, int32_t defaultValue) {
    if (!stored) {
        return defaultValue;
    }
    return ParseStoredInteger(*stored).value_or(defaultValue);
}

bool ReadBoolText(const std::optional<std::string>& stored, bool defaultValue) {
    return ReadIntegerText(stored, defaultValue ? 1 : 0) != 0;
}

std::string IntegerText(int32_t value) {
    return std::to_string(value);
}

std::string BoolText(bool value) {
    return value ? "1" : "0";
}

}  // namespace tumbix
