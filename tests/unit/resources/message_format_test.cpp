// Filling %d arguments into string-table texts.
#include <gtest/gtest.h>

#include "resources/message_format.h"

namespace tumbix {
namespace {

TEST(FormatStr, FillsDirectivesInOrder) {
    struct Case {
        const char* format;
        std::initializer_list<int32_t> args;
        const char* expected;
    };
    const Case cases[] = {
        {"（%d ～ %d）", {1, 1000000}, "（1 ～ 1000000）"},
        {"%d", {-2147483647 - 1}, "-2147483648"},
        {"%d and %d", {7}, "7 and %d"},  // a missing argument leaves the directive
        {"100%% %d", {5}, "100% 5"},
        {"no directive", {3}, "no directive"},
        {"trailing %", {}, "trailing %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatStr(c.format, c.args), c.expected) << c.format;
    }
}

TEST(FormatStr, LoadsFromTheStringTable) {
    EXPECT_EQ(FormatStringEntry(4, {250}), "Resolutionの値がIntervalの値を超えています　（250）");
    EXPECT_EQ(FormatStringEntry(99999, {1}), "");
}

// The string table's texts in the UI's language: the translation is formatted, not the source.
TEST(FormatStr, FormatsTheTranslationOnceATranslatorIsSet) {
    SetStringTableTranslator([](std::string_view source) -> std::string {
        return source.find("Resolution") == 0 ? "too fine (%d)" : std::string(source);
    });
    EXPECT_EQ(FormatStringEntry(4, {250}), "too fine (250)");
    EXPECT_EQ(FormatStringEntry(99999, {1}), "");  // nothing to translate
    SetStringTableTranslator(nullptr);
    EXPECT_EQ(FormatStringEntry(4, {250}), "Resolutionの値がIntervalの値を超えています　（250）");
}

}  // namespace
}  // namespace tumbix
