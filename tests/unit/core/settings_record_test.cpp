// The options record, the one table of stored options, and the strict decimal reader.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/decimal.h"
#include "core/settings_record.h"

namespace tumbix {
namespace {

// A default-constructed record holds the first-start values: all three flags on, an 8 by 25 well,
// Level 100, Wait 200, design 0, Standard for each sound and the listed key codes.
TEST(SettingsRecord, FirstStartDefaults) {
    const SettingsRecord r;
    EXPECT_TRUE(r.Sound && r.Next && r.Bomb);
    EXPECT_EQ(r.SizeX, 8);
    EXPECT_EQ(r.SizeY, 25);
    EXPECT_EQ(r.Level, 100);
    EXPECT_EQ(r.Wait, 200);
    EXPECT_EQ(r.Bmp, 0);
    EXPECT_EQ(r.SoundName(SoundEffect::Erase), "Standard");
    EXPECT_EQ(r.SoundName(SoundEffect::Bomb), "Standard");
    EXPECT_EQ(r.SoundName(SoundEffect::Landing), "Standard");
    EXPECT_EQ(r.Key, (std::array<int32_t, 9>{2, 0, 1, 3, 2, 2, 2, 1, 0}));
}

// Options load section by section in this order; the Sound field is stored under the key Enabeled,
// and FindOption matches only the field name, so Enabeled finds nothing.
TEST(StoredOptions, LoadOrderNamesAndTypes) {
    std::string listed;
    for (const StoredOption& o : StoredOptions()) {
        listed += std::string(o.section) + "/" + std::string(o.key) + " ";
    }
    EXPECT_EQ(listed,
              "Setup/SizeX Setup/SizeY Setup/Wait Game/Next Game/Bomb Game/Level Game/Bmp "
              "Key/Key1 Key/Key2 Key/Key3 Key/Key4 Key/Key5 Key/Key6 Key/Key7 Key/Key8 Key/Key9 "
              "Sound/Enabeled Sound/ERASE Sound/BOM Sound/GND ");
    ASSERT_NE(FindOption("Sound"), nullptr);
    EXPECT_EQ(FindOption("Sound")->key, "Enabeled");
    EXPECT_EQ(FindOption("Enabeled"), nullptr);  // looked up by the record's field
    EXPECT_EQ(FindOption("Top"), nullptr);       // the window position is not an option
}

// Every entry reaches a field of its own type, and no two entries share a field: writing a
// distinct value through each entry changes exactly that field of the record.
TEST(StoredOptions, EachEntryReachesItsOwnField) {
    // Distinct addresses in this set show that no two entries share a field.
    SettingsRecord record;
    std::set<const void*> fields;
    // Integers get 1001, 1002 and so on in table order, so SizeX is 1001, Wait is 1003 after
    // SizeY, Bmp is 1005 after Level, and Key1 to Key9 take 1006 to 1014.
    int32_t next = 1000;
    for (const StoredOption& o : StoredOptions()) {
        // Exactly one of the three accessors must return a field for an entry, and the other two
        // must give null.
        const int types = (IntegerField(record, o) != nullptr) +
                          (BooleanField(record, o) != nullptr) + (TextField(record, o) != nullptr);
        ASSERT_EQ(types, 1) << o.field;
        if (int32_t* value = IntegerField(record, o)) {
            EXPECT_TRUE(fields.insert(value).second) << o.field;
            *value = ++next;
        } else if (bool* flag = BooleanField(record, o)) {
            EXPECT_TRUE(fields.insert(flag).second) << o.field;
            *flag = false;
        } else {
            std::string* text = TextField(record, o);
            EXPECT_TRUE(fields.insert(text).second) << o.field;
            *text = std::string(o.field) + ".wav";
        }
    }
    EXPECT_EQ(record.SizeX, 1001);
    EXPECT_EQ(record.Wait, 1003);
    EXPECT_EQ(record.Bmp, 1005);
    EXPECT_EQ(record.Key[0], 1006);
    EXPECT_EQ(record.Key[8], 1014);
    // Next, Bomb and Sound were all switched off through their entries.
    EXPECT_FALSE(record.Sound || record.Next || record.Bomb);
    EXPECT_EQ(record.GND, "GND.wav");
    // SoundName reads the ERASE and BOM fields, so the text written through those entries comes
    // back.
    EXPECT_EQ(record.SoundName(SoundEffect::Erase), "ERASE.wav");
    EXPECT_EQ(record.SoundName(SoundEffect::Bomb), "BOM.wav");
}

// ParseDecimal takes only an optional minus followed by decimal digits that fill the whole text;
// leading zeros and -0 are accepted, while a plus sign, spaces, hex, a point or a trailing letter
// are rejected, and values outside -2147483648 to 2147483647 give nullopt.
TEST(Decimal, StrictDigitsInTheSigned32BitRange) {
    const std::pair<const char*, std::optional<int32_t>> table[] = {{"0", 0},
                                                                    {"-0", 0},
                                                                    {"007", 7},
                                                                    {"-12", -12},
                                                                    {"2147483647", INT32_MAX},
                                                                    {"-2147483648", INT32_MIN},
                                                                    {"2147483648", std::nullopt},
                                                                    {"-2147483649", std::nullopt},
                                                                    {"", std::nullopt},
                                                                    {"-", std::nullopt},
                                                                    {"+5", std::nullopt},
                                                                    {" 5", std::nullopt},
                                                                    {"5 ", std::nullopt},
                                                                    {"0x10", std::nullopt},
                                                                    {"1.5", std::nullopt},
                                                                    {"--1", std::nullopt},
                                                                    {"12a", std::nullopt}};
    for (const auto& [text, value] : table) {
        EXPECT_EQ(ParseDecimal(text), value) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace tumbix
