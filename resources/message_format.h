// Messages from the string table with their %d arguments filled in.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tumbix {

// Replaces each "%d" in format, left to right, by the next argument as a signed decimal and
// "%%" by "%". A "%d" without an argument left stays as it is.
std::string FormatStr(std::string_view format, std::initializer_list<int32_t> args);

// Puts a string-table text into the UI's language. The program sets one at start, before any
// timer runs; without one the texts stay in the source language.
using StringTableTranslator = std::string (*)(std::string_view source);
void SetStringTableTranslator(StringTableTranslator translator);

// The string-table entry id in the UI's language, formatted with args.
std::string FormatStringEntry(int id, std::initializer_list<int32_t> args);

}  // namespace tumbix
