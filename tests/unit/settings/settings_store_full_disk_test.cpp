// The store on a full disk and over a changed file: a save that cannot be written keeps the old
// file whole and says so, and a save writes only what it was asked to over what the file holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <string>

#include "settings/settings_file_format.h"
#include "settings/settings_store.h"
#include "store_fixture.h"
#include "tests/support/small_disk.h"

namespace tumbix {
namespace {

size_t LineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The file the player keeps by hand, with a comment that must survive everything.
constexpr const char* kHandKept = "; kept by hand\n[Setup]\nTop=5\nLeft=6\n[Game]\nNext=0\n";

class FullDiskStoreTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(FolderPath()));
        if (const auto why =
                test::MountSmallDisk(QFile::encodeName(FolderPath()).toStdString(), 64 * 1024)) {
            GTEST_SKIP() << *why;
        }
        mounted_ = true;
        WriteConf(kHandKept);
    }
    void TearDown() override {
        if (mounted_) {
            test::UnmountSmallDisk(QFile::encodeName(FolderPath()).toStdString());
        }
    }

  private:
    bool mounted_ = false;
};

// One free page (the lock file takes it) or none: every kind of save fails, the file keeps
// every byte, no temporary file is left, and each failure is one line on stderr.
TEST_F(FullDiskStoreTest, FailedSavesKeepTheFileWholeAndSaySo) {
    for (const size_t free : {size_t{4096}, size_t{0}}) {
        SCOPED_TRACE(free);
        ASSERT_TRUE(test::FillDisk(QFile::encodeName(FolderPath()).toStdString(), free));
        SettingsStore store;
        SettingsRecord changed;
        changed.SizeX = 12;
        testing::internal::CaptureStderr();
        std::string failure;
        EXPECT_FALSE(SaveWindowPosition(store, 100, 200, &failure));
        EXPECT_THROW(SaveOptions(store, changed), StoreWriteFailed);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(failure, "") << "a write was tried and failed";
        EXPECT_EQ(LineCount(told), 2u) << told;
        EXPECT_NE(told.find("kept as it was"), std::string::npos) << told;
        EXPECT_EQ(ReadConf(), kHandKept);
        EXPECT_EQ(store.ReadInteger("Setup", "Top", 0), 5) << "reads show what is on disk";
        EXPECT_EQ(QDir(FolderPath()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"filler", "Tumbix.conf"}));
        QFile::remove(FolderPath() + "/filler");
    }
    // With room again, the same store saves.
    SettingsStore store;
    EXPECT_TRUE(SaveWindowPosition(store, 100, 200));
    EXPECT_EQ(ReadConf().rfind("; kept by hand\n", 0), 0u) << ReadConf();
}

// The format's writer on a file whose buffered bytes cannot go out: it must not report
// success, or the caller would commit an empty file.
TEST(SettingsFileFormat, WriterReportsABufferThatCannotBeFlushed) {
    QFile full("/dev/full");
    if (!full.open(QIODevice::WriteOnly)) {
        GTEST_SKIP() << "no /dev/full here";
    }
    QSettings::SettingsMap map;
    map.insert("Setup/Top", "1");
    EXPECT_FALSE(WriteSettingsFile(full, map));
}

// Lines ended by a carriage return alone are lines too; the file's own ends are kept, and new
// lines take the first line's end.
TEST_F(StoreTest, CarriageReturnAloneEndsALine) {
    WriteConf("; mac\r[Setup]\rSizeX=12\rWait=300\r[Game]\r\nNext=0\n");
    SettingsStore store;
    SettingsRecord record;
    LoadOptions(store, record);
    EXPECT_EQ(record.SizeX, 12);
    EXPECT_EQ(record.Wait, 300);
    EXPECT_FALSE(record.Next);
    store.WriteInteger("Setup", "Wait", 250);
    store.WriteInteger("Setup", "Top", 7);
    EXPECT_EQ(ReadConf(), "; mac\r[Setup]\rSizeX=12\rWait=250\rTop=7\r[Game]\r\nNext=0\n");
}

// Another instance (or a hand edit) changed the file after this one read it: a save of other
// options keeps that change; options the file lacks are filled in.
TEST_F(StoreTest, SaveOfChangedOptionsKeepsWhatOthersStoredMeanwhile) {
    WriteConf("[Setup]\nWait=400\n[Game]\nLevel=9\n");
    SettingsStore store;
    SettingsRecord before;
    LoadOptions(store, before);
    ASSERT_EQ(before.Wait, 400);
    ASSERT_EQ(before.Level, 9);
    WriteConf("[Setup]\nWait=250\n[Game]\nLevel=9\n");  // the other instance's save
    SettingsRecord after = before;
    after.SizeX = 12;
    SaveChangedOptions(store, before, after);
    const std::string saved = ReadConf();
    EXPECT_EQ(saved.rfind("[Setup]\nWait=250\nSizeX=12\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("[Game]\nLevel=9\n"), std::string::npos) << saved;
    SettingsRecord read;
    LoadOptions(store, read);
    EXPECT_EQ(read.Key, SettingsRecord{}.Key) << "missing options are filled in";
    SaveChangedOptions(store, after, after);
    EXPECT_EQ(ReadConf(), saved) << "nothing changed, nothing missing";
}

}  // namespace
}  // namespace tumbix
