// What the option table tells a settings dialog: every option on one page, ranges that hold the
// values a dialog shows and the store reads, and key rows that name the keys the mapping reads.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "core/input_mapping.h"
#include "core/settings_record.h"

namespace tumbix {
namespace {

TEST(OptionPages, EveryStoredOptionOnExactlyOnePage) {
    std::map<std::string, int> shown;
    for (const OptionPage& page : OptionPages()) {
        EXPECT_FALSE(page.title.source.empty()) << page.name;
        for (const OptionRow& row : page.rows) {
            if (row.field.empty()) {
                EXPECT_FALSE(row.fixedKey.source.empty() || row.fixedAction.source.empty())
                    << page.name;
                continue;
            }
            ASSERT_NE(FindOption(row.field), nullptr) << row.field;
            ++shown[std::string(row.field)];
        }
    }
    for (const StoredOption& o : StoredOptions()) {
        EXPECT_EQ(shown[std::string(o.field)], 1) << o.field;
        EXPECT_FALSE(o.label.source.empty()) << o.field;
    }
    EXPECT_EQ(shown.size(), StoredOptions().size());
}

// A number's range holds the value the dialog is designed with and the first start's default,
// and a capped store reads a larger value as the dialog's largest, not as something else.
TEST(StoredOptions, NumberRangesHoldWhatIsShownAndRead) {
    const SettingsRecord defaults;
    int numbers = 0;
    for (const StoredOption& o : StoredOptions()) {
        if (o.type != OptionType::Integer || !o.choices.empty()) {
            continue;
        }
        ++numbers;
        const int32_t first = *IntegerField(defaults, o);
        EXPECT_GT(o.step, 0) << o.field;
        EXPECT_LE(o.smallest, o.designed) << o.field;
        EXPECT_LE(o.designed, o.largest) << o.field;
        EXPECT_EQ((o.designed - o.smallest) % o.step, 0) << o.field;
        EXPECT_TRUE(first >= o.smallest && first <= o.largest) << o.field << " " << first;
        if (o.largestRead != INT32_MAX) {
            EXPECT_EQ(o.largestRead, o.largest) << o.field;
        }
    }
    EXPECT_EQ(numbers, 4);  // SizeX, SizeY, Wait, Level
}

// A list's item index is the value stored: the design list covers both designs, and each key's
// items are the actions its codes select, in code order.
TEST(StoredOptions, ChoicesAreTheStoredCodes) {
    const std::pair<const char*, std::size_t> lists[] = {
        {"Bmp", 2}, {"Key1", 5}, {"Key5", 5}, {"Key9", 5}};
    for (const auto& [field, count] : lists) {
        const StoredOption* o = FindOption(field);
        ASSERT_NE(o, nullptr) << field;
        EXPECT_EQ(o->choices.size(), count) << field;
        EXPECT_LT(o->designed, static_cast<int32_t>(o->choices.size())) << field;
    }
    const StoredOption& key = *FindOption("Key1");
    for (std::size_t code = 0; code < key.choices.size(); ++code) {
        EXPECT_NE(ActionFromCode(static_cast<int32_t>(code)), KeyAction::None) << code;
    }
    EXPECT_EQ(DesignOfStored(static_cast<int32_t>(FindOption("Bmp")->choices.size()) - 1),
              TileDesign::Blocks);
}

// Each key row names the key whose action the mapping takes from that option, and each fixed
// row names a key that does the action it shows, whatever the options say.
TEST(OptionPages, KeyRowsNameTheKeysTheMappingReads) {
    const SettingsRecord record;
    int keys = 0;
    int fixed = 0;
    for (const OptionPage& page : OptionPages()) {
        for (const OptionRow& row : page.rows) {
            if (row.field.empty()) {
                ++fixed;
                EXPECT_EQ(ActionOfKey(row.fixedVirtualKey, record),
                          static_cast<KeyAction>(row.fixedActionCode))
                    << row.fixedKey.source;
                continue;
            }
            const StoredOption& o = *FindOption(row.field);
            if (o.keyIndex < 0) {
                EXPECT_EQ(o.virtualKey, 0) << o.field;
                continue;
            }
            ++keys;
            // Only this key's option changes: a row naming another key keeps its action.
            for (const int32_t code : {0, 1, 2, 3, 4}) {
                SettingsRecord changed = record;
                changed.Key[static_cast<std::size_t>(o.keyIndex)] = code;
                EXPECT_EQ(ActionOfKey(o.virtualKey, changed), ActionFromCode(code))
                    << o.field << " " << code;
            }
        }
    }
    EXPECT_EQ(keys, 9);
    EXPECT_EQ(fixed, 4);
}

}  // namespace
}  // namespace tumbix
