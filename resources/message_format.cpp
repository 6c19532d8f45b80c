// Messages from the string table with their %d arguments filled in.
#include "resources/message_format.h"

#include <atomic>

#include "resources/string_table.h"

namespace tumbix {

namespace {

// Read on the timer's thread as well as the window's.
std::atomic<StringTableTranslator> translator{nullptr};

}  // namespace

void SetStringTableTranslator(StringTableTranslator newTranslator) {
    translator.store(newTranslator);
}

// Walks format once, left to right. A '%' followed by anything else, or standing last, is copied
// as it is, and extra arguments are ignored. Example: "%d%%%d" with {5} gives "5%%d": the first
// "%d" takes 5, "%%" becomes "%", and the last "%d" has no argument left.
std::string FormatStr(std::string_view format, std::initializer_list<int32_t> args) {
    std::string out;
    out.reserve(format.size() + 16);
    auto arg = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        const bool directive = format[i] == '%' && i + 1 < format.size();
        if (directive && format[i + 1] == 'd' && arg != args.end()) {
            out += std::to_string(*arg++);
            ++i;
        } else if (directive && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string FormatStringEntry(int id, std::initializer_list<int32_t> args) {
    const std::string_view source = LoadStr(id);
    const StringTableTranslator translate = translator.load();
    // The translator is read once per call and is never given an empty source. An unknown id
    // therefore yields an empty result without calling it.
    return translate != nullptr && !source.empty() ? FormatStr(translate(source), args)
                                                   : FormatStr(source, args);
}

}  // namespace tumbix
