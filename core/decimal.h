// The one strict decimal reader: stored option texts and simulator scripts both use it.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tumbix {

// An optional '-' and decimal digits (leading zeros allowed) inside the signed 32-bit range,
// and nothing else: no '+', no blank, no other base.
inline std::optional<int32_t> ParseDecimal(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace tumbix
