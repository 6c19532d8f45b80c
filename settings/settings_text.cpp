// Reading and writing option values as the text the store keeps them in.
#include "settings/settings_text.h"

#include "core/decimal.h"

namespace tumbix {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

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
