// The store against hostile files: a pipe or folder in place of the file or its lock file,
// temporary files left by a killed save, and how often a save replaces the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "settings/settings_store.h"
#include "store_fixture.h"
#include "tests/support/pipe_watch.h"

namespace tumbix {
namespace {

using namespace std::chrono_literals;
using test::PipeWatch;

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Takes a folder away if the code under test is still busy after a long while, so that a store
// that waits on it forever fails the test instead of hanging it.
class FolderRescue {
  public:
    explicit FolderRescue(QString path) : path_(std::move(path)), thread_([this] { Run(); }) {}
    ~FolderRescue() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    bool Rescued() const { return rescued_; }

  private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!wake_.wait_for(lock, 20s, [this] { return done_; })) {
            rescued_ = true;
            if (!path_.isEmpty()) {
                QDir(path_).removeRecursively();
            }
        }
    }

    QString path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

enum class Kind { Folder, Pipe };

void PrintTo(Kind kind, std::ostream* out) {
    *out << (kind == Kind::Folder ? "a folder" : "a pipe");
}

void MakeNode(const QString& path, Kind kind) {
    if (kind == Kind::Folder) {
        ASSERT_TRUE(QDir().mkpath(path));
    } else {
        ASSERT_EQ(::mkfifo(Native(path).c_str(), 0600), 0);
    }
}

bool IsKind(const QString& path, Kind kind) {
    struct stat info {};
    return ::lstat(Native(path).c_str(), &info) == 0 &&
           (kind == Kind::Folder ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode));
}

size_t LineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class HostileStoreTest : public StoreTest, public testing::WithParamInterface<Kind> {};

// A config path that is a folder or a pipe: defaults, one warning, nothing opened or written.
TEST_P(HostileStoreTest, ConfigThatIsNoRegularFileIsNeitherOpenedNorWritten) {
    ASSERT_TRUE(QDir().mkpath(FolderPath()));
    MakeNode(FilePath(), GetParam());
    const PipeWatch watch(Native(FilePath()));
    testing::internal::CaptureStderr();
    {
        SettingsStore store;
        SettingsRecord record;
        record.SizeX = 30;
        LoadOptions(store, record);
        EXPECT_EQ(record.SizeX, 8) << "the default";
        EXPECT_EQ(ReadWindowPosition(store, 4, 5).Left, 5);
        EXPECT_THROW(SaveOptions(store, SettingsRecord{}), RegistryError);
        EXPECT_THROW(store.WriteString("Sound", "GND", "/g.wav"), RegistryError);
        EXPECT_FALSE(SaveWindowPosition(store, 1, 2));
    }
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(watch.Opened()) << "the pipe was opened";
    EXPECT_TRUE(IsKind(FilePath(), GetParam())) << "the path was replaced";
    EXPECT_EQ(LineCount(warning), 1u) << warning;
    EXPECT_NE(warning.find(Native(FilePath())), std::string::npos) << warning;
    EXPECT_EQ(QDir(FolderPath())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"Tumbix.conf"});
}

// A lock file that is a folder or a pipe cannot be taken or cleared: writes fail at once and
// leave the file as it was; reads go on.
TEST_P(HostileStoreTest, LockThatIsNoRegularFileStopsWritesWithoutWaiting) {
    WriteConf("[Setup]\nTop=5\nLeft=6\n");
    const QString lock = FilePath() + ".lock";
    MakeNode(lock, GetParam());
    const PipeWatch watch(Native(lock));
    testing::internal::CaptureStderr();
    bool rescued = false;
    {
        const FolderRescue rescue(GetParam() == Kind::Folder ? lock : QString());
        SettingsStore store;
        EXPECT_EQ(ReadWindowPosition(store, 0, 0).Top, 5);
        EXPECT_FALSE(SaveWindowPosition(store, 9, 9));
        EXPECT_THROW(store.WriteString("Sound", "GND", "/g.wav"), RegistryError);
        rescued = rescue.Rescued();
    }
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(rescued) << "the write waited on the lock";
    EXPECT_FALSE(watch.Opened()) << "the lock pipe was opened";
    EXPECT_EQ(ReadConf(), "[Setup]\nTop=5\nLeft=6\n");
    EXPECT_EQ(LineCount(warning), 1u) << warning;
    EXPECT_NE(warning.find(Native(lock)), std::string::npos) << warning;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileStoreTest, testing::Values(Kind::Folder, Kind::Pipe),
                         [](const auto& info) {
                             return std::string(info.param == Kind::Folder ? "Folder" : "Pipe");
                         });

// A save killed halfway leaves its temporary file and a lock naming a process that is gone.
void KillASaveHalfway(const QString& location) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(location + ".lock");
        QFile part(location + ".tumbix-save-AbCd3f");
        const bool ok = lock.tryLock(0) && part.open(QIODevice::WriteOnly) &&
                        part.write("[Setup]\nTo") > 0 && part.flush();
        ::_exit(ok ? 0 : 1);  // no destructors: the lock file stays behind
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Only the program's own temporary names go; a user's copies beside the file, however they
// are named, stay.
TEST_F(StoreTest, TemporariesOfAKilledSaveAreRemovedAtStart) {
    struct Leftover {
        const char* name;
        bool removed;
    };
    const Leftover cases[] = {
        {"Tumbix.conf.tumbix-save-AbCd3f", true},
        {"Tumbix.conf.tumbix-save-qwerty", true},
        {"Tumbix.conf.AbCdEf", false},
        {"Tumbix.conf.backup", false},
        {"Tumbix.conf.before", false},
        {"Tumbix.conf.manual", false},
        {"Tumbix.conf.qwerty", false},
        {"Tumbix.conf.tumbix-save-AbCdE", false},
        {"Tumbix.conf.tumbix-save-AbCdEfG", false},
        {"Tumbix.conf.tumbix-save-Ab-dEf", false},
        {"Other.conf.tumbix-save-AbCdEf", false},
        {"Tumbix.conf.bak", false},
    };
    WriteConf("[Setup]\nTop=5\n");
    KillASaveHalfway(FilePath());
    for (const Leftover& c : cases) {
        QFile file(FolderPath() + "/" + c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Setup]\nTo");
    }
    SettingsStore store;
    for (const Leftover& c : cases) {
        EXPECT_EQ(QFile::exists(FolderPath() + "/" + c.name), !c.removed) << c.name;
    }
    EXPECT_EQ(ReadConf(), "[Setup]\nTop=5\n");
    WriteWindowPosition(store, 1, 2);  // the lock the killed save left is no obstacle
    EXPECT_EQ(store.ReadInteger("Setup", "Left", 0), 2);
}

TEST_F(StoreTest, TemporaryOfASaveThatIsRunningStays) {
    WriteConf("[Setup]\nTop=5\n");
    QLockFile running(FilePath() + ".lock");
    ASSERT_TRUE(running.tryLock(0));
    QFile part(FilePath() + ".tumbix-save-AbCdEf");
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    SettingsStore store;
    EXPECT_TRUE(QFile::exists(part.fileName()));
}

// Counts the times the file is replaced: a save moves its new version over the old one.
class ReplacementCounter {
  public:
    explicit ReplacementCounter(const QString& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(fd_, Native(folder).c_str(), IN_MOVED_TO);
    }
    ~ReplacementCounter() { ::close(fd_); }
    int Count() {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) {
                return count_;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string(event->name) == "Tumbix.conf") {
                    ++count_;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

  private:
    int fd_;
    int count_ = 0;
};

TEST_F(StoreTest, OneSaveReplacesTheFileOnceAndANeedlessOneNotAtAll) {
    struct SaveCase {
        const char* label;
        std::function<void(SettingsStore&)> save;
        int replacements;
    };
    SettingsRecord changed;
    changed.SizeX = 12;
    changed.Wait = 0;
    changed.Key = {4, 4, 4, 4, 4, 4, 4, 4, 4};
    changed.GND = "/snd/g.wav";
    const SaveCase cases[] = {
        {"every option", [&](SettingsStore& s) { SaveOptions(s, changed); }, 1},
        {"options as stored", [&](SettingsStore& s) { SaveOptions(s, SettingsRecord{}); }, 0},
        {"a new position", [](SettingsStore& s) { WriteWindowPosition(s, 1, 2); }, 1},
        {"the same position", [](SettingsStore& s) { WriteWindowPosition(s, 10, 20); }, 0},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.label);
        FreshLocation();
        {
            SettingsStore store;
            SaveOptions(store, SettingsRecord{});
            WriteWindowPosition(store, 10, 20);
        }
        SettingsStore store;
        ReplacementCounter counter(FolderPath());
        c.save(store);
        EXPECT_EQ(counter.Count(), c.replacements);
    }
    SettingsRecord read;
    LoadOptions(SettingsStore(), read);
    EXPECT_EQ(read.Key, SettingsRecord{}.Key) << "the last case stored the defaults";
}

}  // namespace
}  // namespace tumbix

namespace tumbix {
namespace {

// Without a home folder (a service, a cron job, `env -u HOME`), Qt's fallback would put the
// file in /.config: the options live in memory instead, for the session, and nothing is
// written anywhere.
TEST(StoreWithoutAHome, KeepsOptionsInMemoryAndWritesNoFile) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const bool rootHadOne = QFile::exists(QStringLiteral("/.config/Kelpor/Tumbix.conf"));
    for (const char* unusable : {"", "relative/home"}) {
        SCOPED_TRACE(unusable);
        qunsetenv("XDG_CONFIG_HOME");
        if (*unusable == '\0') {
            qunsetenv("HOME");
        } else {
            qputenv("HOME", unusable);
        }
        {
            SettingsStore store;
            EXPECT_TRUE(store.InMemory());
            EXPECT_EQ(store.ReadInteger("Setup", "Wait", 150), 150);
            EXPECT_NO_THROW(store.WriteInteger("Setup", "Wait", 300));
            EXPECT_EQ(store.ReadInteger("Setup", "Wait", 150), 300);
            const StoredText removal{"Setup", "Wait", {}, true};
            store.WriteAll({&removal, 1});
            EXPECT_FALSE(store.ReadText("Setup", "Wait").has_value());
        }
        EXPECT_EQ(QFile::exists(QStringLiteral("/.config/Kelpor/Tumbix.conf")), rootHadOne);
        EXPECT_FALSE(QFile::exists(QStringLiteral("relative/home/.config/Kelpor/Tumbix.conf")));
    }
    qputenv("HOME", home);
    if (config.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", config);
    }
}

}  // namespace
}  // namespace tumbix
