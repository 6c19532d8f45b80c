// The records' and the table's files against hostile ones: pipes, devices, links, huge sparse
// files and a full disk. Nothing waits, nothing grows without bound, nothing is written through
// a link, and a failed save keeps the old table.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "records/record_store.h"
#include "tests/support/pipe_watch.h"
#include "tests/support/small_disk.h"

namespace tumbix {
namespace {

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void Write(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

constexpr const char* kTable =
    "# Tumbix high scores\n"
    "120\t9\t30\t2\t8\t25\t1\t2026-01-02 03:04:05\t2026-01-02_03-04-05.tsim\n";

HighScore NewRow() {
    HighScore row;
    row.game.score = 500;
    row.game.sizeX = 8;
    row.game.sizeY = 25;
    row.date = "2026-02-03 04:05:06";
    row.record = "2026-02-03_04-05-06.tsim";
    return row;
}

class RecordStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(Games()));
    }
    void TearDown() override {
        if (mounted_) {
            test::UnmountSmallDisk(Native(Folder()));
        }
    }
    QString Folder() const { return dir_.path(); }
    QString Games() const { return dir_.path() + "/games"; }
    QString Table() const { return dir_.path() + "/highscores.txt"; }

    QTemporaryDir dir_;
    bool mounted_ = false;
};

// A pipe, a link to a device that never ends, a folder, or a record larger than any the
// program writes: the table and the records read as missing, at once, without opening a pipe.
TEST_F(RecordStoreTest, FilesThatAreNoRegularFilesAreNotReadOrWaitedOn) {
    ASSERT_EQ(::mkfifo(Native(Table()).c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Native(Games() + "/fifo.tsim").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", Native(Games() + "/zero.tsim").c_str()), 0);
    ASSERT_TRUE(QDir().mkpath(Games() + "/folder.tsim"));
    {
        QFile huge(Games() + "/huge.tsim");  // sparse: no disk used
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64{65} << 20));
    }
    const test::PipeWatch tableWatch(Native(Table()));
    const test::PipeWatch recordWatch(Native(Games() + "/fifo.tsim"));
    const RecordStore store(Folder());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.LoadHighScores().empty());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("not a regular file"), std::string::npos) << told;
    for (const char* name : {"fifo.tsim", "zero.tsim", "folder.tsim", "huge.tsim", "none.tsim"}) {
        std::string why;
        EXPECT_FALSE(store.ReadRecordText(name, &why)) << name;
        EXPECT_NE(why, "") << name;
    }
    EXPECT_FALSE(tableWatch.Opened());
    EXPECT_FALSE(recordWatch.Opened());
    Write(Games() + "/good.tsim", "size 8 25\n");
    EXPECT_EQ(store.ReadRecordText("good.tsim", nullptr), "size 8 25\n");
}

// The table as a link: the save replaces the link with a file of its own and leaves whatever
// the link pointed to as it was.
TEST_F(RecordStoreTest, TableIsNeverWrittenThroughALink) {
    const QString elsewhere = Folder() + "/elsewhere.txt";
    Write(elsewhere, "not the table\n");
    ASSERT_EQ(::symlink(Native(elsewhere).c_str(), Native(Table()).c_str()), 0);
    const RecordStore store(Folder());
    ASSERT_TRUE(store.SaveHighScores({NewRow()}));
    EXPECT_EQ(ReadAll(elsewhere), "not the table\n");
    struct stat info {};
    ASSERT_EQ(::lstat(Native(Table()).c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(store.LoadHighScores().size(), 1u);
}

// A new record never opens what is already there: a file or a link (even one that points
// nowhere) of the record's name makes it take the next name.
TEST_F(RecordStoreTest, NewRecordsAreMadeExclusivelyAndNotThroughLinks) {
    const QDateTime started(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString first = Games() + "/2026-03-04_05-06-07.tsim";
    const QString target = Folder() + "/target";
    ASSERT_EQ(::symlink(Native(target).c_str(), Native(first).c_str()), 0);  // dangling
    Write(Games() + "/2026-03-04_05-06-07-2.tsim", "someone's\n");
    const RecordStore store(Folder());
    QString path;
    std::string why;
    const int fd = store.CreateRecord(started, &path, &why);
    ASSERT_GE(fd, 0) << why;
    ::close(fd);
    EXPECT_EQ(path, Games() + "/2026-03-04_05-06-07-3.tsim");
    EXPECT_FALSE(QFile::exists(target)) << "created through the link";
    EXPECT_EQ(ReadAll(Games() + "/2026-03-04_05-06-07-2.tsim"), "someone's\n");
}

// A games folder that is a link is neither written into nor pruned.
TEST_F(RecordStoreTest, GamesFolderThatIsALinkIsLeftAlone) {
    QTemporaryDir other;
    for (int i = 0; i < 60; ++i) {
        Write(other.path() + QString("/2026-01-01_00-00-%1.tsim").arg(i, 2, 10, QChar('0')), "x");
    }
    ASSERT_TRUE(QDir(Games()).removeRecursively());
    ASSERT_EQ(::symlink(Native(other.path()).c_str(), Native(Games()).c_str()), 0);
    const RecordStore store(Folder());
    store.Prune({}, 50);
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files).size(), 60);
    QString path;
    std::string why;
    EXPECT_LT(store.CreateRecord(QDateTime::currentDateTime(), &path, &why), 0);
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files).size(), 60);
}

// A full data folder: the save fails, says why, keeps the old table byte for byte and leaves
// no temporary file.
TEST_F(RecordStoreTest, FullDiskKeepsTheOldTable) {
    if (const auto why = test::MountSmallDisk(Native(Folder()), 64 * 1024)) {
        GTEST_SKIP() << *why;
    }
    mounted_ = true;
    Write(Table(), kTable);
    ASSERT_TRUE(test::FillDisk(Native(Folder()), 0));
    const RecordStore store(Folder());
    std::vector<HighScore> rows = store.LoadHighScores();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(EnterHighScore(rows, NewRow()));
    std::string why;
    EXPECT_FALSE(store.SaveHighScores(rows, &why));
    EXPECT_NE(why.find("No space left"), std::string::npos) << why;
    EXPECT_EQ(ReadAll(Table()), kTable);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"filler", "highscores.txt"}));
}

// The daily results: a file of their own beside the table, read back as saved, never written
// through a link nor waited on when a pipe stands in their place; their records outlive pruning.
TEST_F(RecordStoreTest, DailyResultsHaveAFileOfTheirOwnAndKeepTheirRecords) {
    const QString daily = Folder() + "/daily.txt";
    ASSERT_EQ(::mkfifo(Native(daily).c_str(), 0600), 0);
    const test::PipeWatch watch(Native(daily));
    const RecordStore store(Folder());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.LoadDailyResults().Days().empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a regular file"), std::string::npos);
    EXPECT_FALSE(watch.Opened());
    ASSERT_EQ(::unlink(Native(daily).c_str()), 0);

    const QString elsewhere = Folder() + "/elsewhere.txt";
    Write(elsewhere, "not the results\n");
    ASSERT_EQ(::symlink(Native(elsewhere).c_str(), Native(daily).c_str()), 0);
    DailyResults results;
    results.Enter(20805, {120, 2, "2026-01-01_00-00-00.tsim"});
    results.Enter(20805, {300, 4, "2026-01-01_00-00-01.tsim"});
    ASSERT_TRUE(store.SaveDailyResults(results));
    EXPECT_EQ(ReadAll(elsewhere), "not the results\n");
    EXPECT_EQ(FormatDailyResults(store.LoadDailyResults()), FormatDailyResults(results));
    EXPECT_EQ(ReadAll(Table()), "");  // the table is not touched

    for (const char* name : {"2026-01-01_00-00-00.tsim", "2026-01-01_00-00-01.tsim",
                             "2026-01-01_00-00-02.tsim", "2026-01-01_00-00-03.tsim"}) {
        Write(Games() + "/" + name, "size 8 25\n");
    }
    store.Prune({}, 1, results.Records());
    EXPECT_EQ(QDir(Games()).entryList(QDir::Files, QDir::Name),
              (QStringList{"2026-01-01_00-00-00.tsim", "2026-01-01_00-00-01.tsim",
                           "2026-01-01_00-00-03.tsim"}));
}

}  // namespace
}  // namespace tumbix
