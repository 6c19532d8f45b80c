// Reading option values back from their stored texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "settings/settings_text.h"

namespace tumbix {
namespace {

// Each pair is a stored text (nullopt when none is stored) and what ReadIntegerText must give with
// the default 7. Blanks at either end, a leading plus and leading zeros are accepted. Any trailing
// character, a decimal point, a hex prefix, a lone sign, or a value outside 32-bit signed range
// falls back to 7; for example, "2147483648" is one past INT32_MAX.
TEST(SettingsText, IntegersFallBackToTheDefaultUnlessValid) {
    const std::pair<std::optional<std::string>, int32_t> table[] = {{std::nullopt, 7},
                                                                    {"", 7},
                                                                    {"8", 8},
                                                                    {"-12", -12},
                                                                    {"+5", 5},
                                                                    {" 300 ", 300},
                                                                    {"0010", 10},
                                                                    {"abc", 7},
                                                                    {"12abc", 7},
                                                                    {"1.5", 7},
                                                                    {"0x10", 7},
                                                                    {"-", 7},
                                                                    {"2147483647", 2147483647},
                                                                    {"2147483648", 7},
                                                                    {"-2147483648", INT32_MIN},
                                                                    {"-2147483649", 7},
                                                                    {"99999999999999999999", 7}};
    for (const auto& [text, value] : table) {
        // value_or labels the nullopt case in the failure message.
        EXPECT_EQ(ReadIntegerText(text, 7), value) << text.value_or("(missing)");
    }
}

// A boolean is read as an integer and is true when non-zero, so "2" and "-1" are true. A text that
// is no integer gives the default, as the two "yes" lines with opposite defaults show.
TEST(SettingsText, BooleansAreIntegersThatAreNonZero) {
    EXPECT_TRUE(ReadBoolText(std::string("2"), false));
    EXPECT_TRUE(ReadBoolText(std::string("-1"), false));
    EXPECT_FALSE(ReadBoolText(std::string("0"), true));
    EXPECT_TRUE(ReadBoolText(std::string("yes"), true));
    EXPECT_FALSE(ReadBoolText(std::string("yes"), false));
    EXPECT_TRUE(ReadBoolText(std::nullopt, true));
}

// Writing goes the other way: integers as plain decimal with a minus sign, booleans as "1" or "0".
TEST(SettingsText, WrittenTexts) {
    EXPECT_EQ(IntegerText(-12), "-12");
    EXPECT_EQ(IntegerText(8), "8");
    EXPECT_EQ(BoolText(true), "1");
    EXPECT_EQ(BoolText(false), "0");
}

}  // namespace
}  // namespace tumbix
