// Reading options from hand-written configuration files: defaults, text rules, odd values.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <string>

#include "settings/settings_store.h"
#include "store_fixture.h"

namespace tumbix {
namespace {

TEST_F(StoreTest, MissingFileGivesEveryDefaultAndCreatesNothing) {
    SettingsStore store;
    SettingsRecord record;
    record.SizeX = 3;
    record.Next = false;
    record.Key[4] = 4;
    record.GND = "/old.wav";
    LoadOptions(store, record);

    const SettingsRecord defaults;
    EXPECT_EQ(record.SizeX, 8);
    EXPECT_EQ(record.SizeY, 25);
    EXPECT_EQ(record.Wait, 200);
    EXPECT_TRUE(record.Next);
    EXPECT_TRUE(record.Bomb);
    EXPECT_EQ(record.Level, 100);
    EXPECT_EQ(record.Bmp, 0);
    EXPECT_EQ(record.Key, defaults.Key);
    EXPECT_TRUE(record.Sound);
    EXPECT_EQ(record.ERASE, "Standard");
    EXPECT_EQ(record.BOM, "Standard");
    EXPECT_EQ(record.GND, "Standard");

    const WindowPosition position = ReadWindowPosition(store, 123, -45);
    EXPECT_EQ(position.Top, 123);
    EXPECT_EQ(position.Left, -45);
    EXPECT_FALSE(QFile::exists(FilePath())) << "reading must not create the file";
}

struct StoredCase {
    const char* conf;
    std::function<int(const SettingsRecord&)> field;
    int expected;
};

TEST_F(StoreTest, HandWrittenValuesFollowTheTextRules) {
    const StoredCase cases[] = {
        {"[Game]\nNext=2\n", [](auto& r) { return r.Next; }, true},
        {"[Game]\nNext=-1\n", [](auto& r) { return r.Next; }, true},
        {"[Game]\nNext=0\n", [](auto& r) { return r.Next; }, false},
        {"[Game]\nNext=yes\n", [](auto& r) { return r.Next; }, true},
        {"[Game]\nBomb=0\n", [](auto& r) { return r.Bomb; }, false},
        {"[Game]\nBomb=\n", [](auto& r) { return r.Bomb; }, true},
        {"[Setup]\nWait=1000\n", [](auto& r) { return r.Wait; }, 1000},
        {"[Setup]\nSizeX=100\n", [](auto& r) { return r.SizeX; }, 100},
        {"[Setup]\nSizeX=0\n", [](auto& r) { return r.SizeX; }, 0},
        {"[Setup]\nSizeX=abc\n", [](auto& r) { return r.SizeX; }, 8},
        {"[Setup]\nWait= 300 \n", [](auto& r) { return r.Wait; }, 300},
        {"[Setup]\nWait=\" 300 \"\n", [](auto& r) { return r.Wait; }, 300},
        {"[Setup]\nSizeY=99999999999\n", [](auto& r) { return r.SizeY; }, 25},
        {"[Game]\nLevel=+40\n", [](auto& r) { return r.Level; }, 40},
        {"[Game]\nBmp=2\n", [](auto& r) { return r.Bmp; }, 2},
        {"[Key]\nKey1=-1\n", [](auto& r) { return r.Key[0]; }, -1},
        {"[Key]\nKey9=6\n", [](auto& r) { return r.Key[8]; }, 6},
        {"[Key]\nKey5=4\n", [](auto& r) { return r.Key[4]; }, 4},
        {"[Sound]\nEnabeled=0\n", [](auto& r) { return r.Sound; }, false},
        // The correctly spelt name is not the stored one and is ignored.
        {"[Sound]\nEnabled=0\n", [](auto& r) { return r.Sound; }, true},
        // A value in the wrong section is not found.
        {"[Game]\nSizeX=30\n", [](auto& r) { return r.SizeX; }, 8},
        // A comma makes a list, not a text; lists are treated like invalid text.
        {"[Setup]\nWait=1,2\n", [](auto& r) { return r.Wait; }, 200},
        // A value stored with a number type (as the registry can hold) is no text either.
        {"[Setup]\nWait=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n", [](auto& r) { return r.Wait; },
         200},
    };
    int index = 0;
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << index++ << ": " << c.conf);
        FreshLocation();
        WriteConf(c.conf);
        SettingsStore store;
        SettingsRecord record;
        LoadOptions(store, record);
        EXPECT_EQ(c.field(record), c.expected);
    }
}

TEST_F(StoreTest, SoundNamesAreReadAsStored) {
    WriteConf("[Sound]\nERASE=\nBOM=\"/home/a b/ばくは,1.wav\"\nGND=/tmp/land.wav ; a comment\n");
    SettingsStore store;
    SettingsRecord record;
    LoadOptions(store, record);
    // An empty value is an empty text; the sound module turns it into "Standard" later.
    EXPECT_EQ(record.ERASE, "");
    EXPECT_EQ(record.BOM, "/home/a b/ばくは,1.wav");
    // Unquoted, a semicolon begins a comment in the file, as in every INI file.
    EXPECT_EQ(record.GND, "/tmp/land.wav");
}

TEST_F(StoreTest, WindowPositionIsReadAsStored) {
    WriteConf("[Setup]\nTop=-12\nLeft=x\n");
    SettingsStore store;
    const WindowPosition position = ReadWindowPosition(store, 300, 400);
    EXPECT_EQ(position.Top, -12);
    EXPECT_EQ(position.Left, 400);
}

}  // namespace
}  // namespace tumbix
