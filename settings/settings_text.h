// How stored option texts are read back: integers and Booleans kept as decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbix {

// Parses a decimal integer: optional surrounding blanks, an optional sign, digits,
// and a value inside the signed 32-bit range. Anything else (empty text included) is
// not a valid integer.
std::optional<int32_t> ParseStoredInteger(std::string_view text);

// ReadInteger's rule: the stored text as an integer, or the default when there is no
// stored value or its text is not a valid integer.
int32_t ReadIntegerText(const std::optional<std::string>& stored, int32_t defaultValue);

// ReadBool's rule: ReadInteger with the default as 0 or 1, then true when non-zero.
bool ReadBoolText(const std::optional<std::string>& stored, bool defaultValue);

// The texts the store writes: signed decimal, and "0"/"1" for Booleans.
std::string IntegerText(int32_t value);
std::string BoolText(bool value);

}  // namespace tumbix
