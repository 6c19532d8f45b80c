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
        {"[Setup]\nWait=400\n", [](auto& r) { return r.Wait; }, 400},
        {"[Setup]\nSizeX=60\n", [](auto& r) { return r.SizeX; }, 60},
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
        // A comma is part of the text, and "1,2" is no integer.
        {"[Setup]\nWait=1,2\n", [](auto& r) { return r.Wait; }, 200},
        // Qt's own mark for a value of another type is plain text here, and no integer.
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

// A hand-edited Wait or well size above what the dialog offers would hold the window in a
// pause for weeks or build canvases of gigabytes: it is read as the dialog's largest value.
TEST_F(StoreTest, SizesAndPauseAboveTheDialogsLargestReadAsIt) {
    const StoredCase cases[] = {
        {"[Setup]\nWait=2147483647\n", [](auto& r) { return r.Wait; }, 500},
        {"[Setup]\nWait=501\n", [](auto& r) { return r.Wait; }, 500},
        {"[Setup]\nWait=500\n", [](auto& r) { return r.Wait; }, 500},
        {"[Setup]\nWait=499\n", [](auto& r) { return r.Wait; }, 499},
        {"[Setup]\nWait=-5\n", [](auto& r) { return r.Wait; }, -5},
        {"[Setup]\nSizeX=1000\n", [](auto& r) { return r.SizeX; }, 80},
        {"[Setup]\nSizeX=81\n", [](auto& r) { return r.SizeX; }, 80},
        {"[Setup]\nSizeX=80\n", [](auto& r) { return r.SizeX; }, 80},
        {"[Setup]\nSizeX=0\n", [](auto& r) { return r.SizeX; }, 0},
        {"[Setup]\nSizeY=1000\n", [](auto& r) { return r.SizeY; }, 50},
        {"[Setup]\nSizeY=51\n", [](auto& r) { return r.SizeY; }, 50},
        {"[Setup]\nSizeY=50\n", [](auto& r) { return r.SizeY; }, 50},
        {"[Setup]\nSizeY=3\n", [](auto& r) { return r.SizeY; }, 3},
        // Options the dialog bounds less tightly than the game are read as stored.
        {"[Game]\nLevel=100000\n", [](auto& r) { return r.Level; }, 100000},
        {"[Key]\nKey1=99\n", [](auto& r) { return r.Key[0]; }, 99},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.conf);
        FreshLocation();
        WriteConf(c.conf);
        SettingsRecord record;
        LoadOptions(SettingsStore(), record);
        EXPECT_EQ(c.field(record), c.expected);
    }
}

// What a player typed after "ERASE=" is the sound's name, character for character.
TEST_F(StoreTest, HandTypedSoundNamesReadBackExactly) {
    struct Typed {
        std::string line;  // after "ERASE="
        std::string read;
    };
    const Typed cases[] = {
        {"/snd/a,b.wav", "/snd/a,b.wav"},
        {"/snd/a;b.wav", "/snd/a;b.wav"},
        {"/tmp/land.wav ; a comment", "/tmp/land.wav ; a comment"},
        {"/snd/\"q\".wav", "/snd/\"q\".wav"},
        {"/snd/'q'.wav", "/snd/'q'.wav"},
        {"C:\\snd\\a.wav", "C:\\snd\\a.wav"},
        {"/snd/#1.wav", "/snd/#1.wav"},
        {"/snd/a=b.wav", "/snd/a=b.wav"},
        {" /snd/blanks.wav  ", " /snd/blanks.wav  "},
        {"/音/けし ばくは.wav", "/音/けし ばくは.wav"},
        {"@/snd/at.wav", "@/snd/at.wav"},
        {"", ""},
        // Whole in double quotes, with escapes: how values with commas or blanks at either end
        // were written before, read without the quotes.
        {"\"/home/a b/ばくは,1.wav\"", "/home/a b/ばくは,1.wav"},
        {R"(" lead\"q\" ")", R"( lead"q" )"},
        // Quotes that do not make a quoted text stay as typed.
        {"\"a\"b\"", "\"a\"b\""},
        {"\"unknown \\z escape\"", "\"unknown \\z escape\""},
        {"\"", "\""},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE("ERASE=" + c.line);
        FreshLocation();
        WriteConf("[Sound]\nERASE=" + c.line + "\nBOM=/b.wav\r\nGND=/g.wav");
        SettingsRecord record;
        LoadOptions(SettingsStore(), record);
        EXPECT_EQ(record.ERASE, c.read);
        // A line ended by "\r\n" or by the end of the file reads the same.
        EXPECT_EQ(record.BOM, "/b.wav");
        EXPECT_EQ(record.GND, "/g.wav");
    }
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
