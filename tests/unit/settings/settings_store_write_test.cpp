// Writing options: values land as text in the file, and a write that fails is reported.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "settings/settings_store.h"
#include "store_fixture.h"

namespace tumbix {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(StoreTest, ValuesAreStoredAsTextUnderTheirSections) {
    SettingsStore store;
    store.WriteBool("Game", "Next", true);
    store.WriteBool("Game", "Bomb", false);
    store.WriteInteger("Setup", "SizeX", 80);
    store.WriteInteger("Key", "Key3", -1);
    store.WriteBool("Sound", "Enabeled", true);
    store.WriteString("Sound", "GND", "Standard");

    const std::string conf = ReadConf();
    // A new key goes after the last one of its section, in the order they were written.
    EXPECT_TRUE(Contains(conf, "[Game]\nNext=1\nBomb=0\n")) << conf;
    EXPECT_TRUE(Contains(conf, "[Setup]\nSizeX=80\n")) << conf;
    EXPECT_TRUE(Contains(conf, "[Key]\nKey3=-1\n")) << conf;
    EXPECT_TRUE(Contains(conf, "[Sound]\nEnabeled=1\nGND=Standard\n")) << conf;
    EXPECT_FALSE(Contains(conf, "@Variant")) << conf;
}

TEST_F(StoreTest, NegativePositionIsStoredAsNegativeDecimalAndReadBack) {
    {
        SettingsStore store;
        EXPECT_TRUE(SaveWindowPosition(store, -12, -3000));
    }
    EXPECT_TRUE(Contains(ReadConf(), "[Setup]\nLeft=-3000\nTop=-12\n")) << ReadConf();
    SettingsStore reopened;
    const WindowPosition position = ReadWindowPosition(reopened, 0, 0);
    EXPECT_EQ(position.Top, -12);
    EXPECT_EQ(position.Left, -3000);
}

TEST_F(StoreTest, TextsSurviveTheRoundTrip) {
    const std::string texts[] = {
        "", " lead and trail ", "/home/ユーザー/音/けし.wav", "a,b;c=d \"q\" \\e", "@at", "8",
    };
    SettingsStore store;
    for (const std::string& text : texts) {
        store.WriteString("Sound", "ERASE", text);
        EXPECT_EQ(SettingsStore().ReadString("Sound", "ERASE", "Standard"), text);
    }
}

TEST_F(StoreTest, WriteOverAHandEditedFileKeepsTheOtherValues) {
    WriteConf("[Setup]\nSizeX=12\nWait= 300 \n[Game]\nLevel=40\n");
    SettingsStore store;
    store.WriteInteger("Setup", "Top", 7);
    SettingsRecord record;
    LoadOptions(SettingsStore(), record);
    EXPECT_EQ(record.SizeX, 12);
    EXPECT_EQ(record.Wait, 300);
    EXPECT_EQ(record.Level, 40);
    EXPECT_EQ(store.ReadInteger("Setup", "Top", 0), 7);
}

// The folder that should hold the file is an ordinary file: nothing can be written there.
// Unlike file permissions, this also stops a process running as root.
class BlockedStoreTest : public StoreTest {
  protected:
    void Block() {
        QFile blocker(FolderPath());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    void Unblock() { ASSERT_TRUE(QFile::remove(FolderPath())); }
};

TEST_F(BlockedStoreTest, UnwritableLocationMakesEveryWriteThrow) {
    Block();
    SettingsStore store;
    EXPECT_THROW(store.WriteInteger("Setup", "Top", 1), RegistryError);
    EXPECT_THROW(store.WriteBool("Game", "Next", false), RegistryError);
    EXPECT_THROW(store.WriteString("Sound", "BOM", "x.wav"), RegistryError);
    EXPECT_FALSE(SaveWindowPosition(store, 1, 2));
    // The lost value is not shown by later reads as if it had been stored.
    EXPECT_TRUE(store.ReadBool("Game", "Next", true));
}

TEST_F(BlockedStoreTest, FailedWriteLeavesLaterWritesUnaffected) {
    Block();
    SettingsStore store;
    EXPECT_THROW(store.WriteInteger("Setup", "Top", 1), RegistryError);
    Unblock();
    EXPECT_NO_THROW(store.WriteInteger("Setup", "Left", 2));
    const std::string conf = ReadConf();
    EXPECT_TRUE(Contains(conf, "Left=2")) << conf;
    // The failed write is not carried along into the file by the next successful one.
    EXPECT_FALSE(Contains(conf, "Top=")) << conf;
}

TEST_F(StoreTest, ReadOnlyFileMakesAWriteThrow) {
    WriteConf("[Setup]\nTop=5\n");
    ASSERT_TRUE(QFile::setPermissions(FilePath(), QFile::ReadOwner));
    {
        QFile probe(FilePath());
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            GTEST_SKIP() << "this user can write a read-only file (root)";
        }
    }
    SettingsStore store;
    EXPECT_THROW(store.WriteInteger("Setup", "Top", 9), RegistryError);
    EXPECT_EQ(store.ReadInteger("Setup", "Top", 0), 5);
}

TEST_F(StoreTest, ConfigurationPathTakenByAFolderMakesAWriteThrow) {
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    SettingsStore store;
    EXPECT_EQ(store.ReadInteger("Setup", "SizeX", 8), 8);
    EXPECT_THROW(store.WriteInteger("Setup", "SizeX", 9), RegistryError);
}

}  // namespace
}  // namespace tumbix
