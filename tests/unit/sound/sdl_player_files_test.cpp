// The player against sound files that are no small regular file: a pipe, a folder, a file of
// gigabytes. Each gives the warning beep at once, and nothing big is read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tests/support/pipe_watch.h"
#include "tests/unit/sound/audio_analysis.h"
#include "tests/unit/sound/disk_device.h"

namespace tumbix {
namespace {

using std::chrono::milliseconds;

constexpr int64_t kWarningBeepMs = 200;
constexpr off_t kLimit = off_t{16} << 20;

// Bytes this process has read from files and pipes so far.
uint64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return 0;
}

// A WAV file of the given total size: a valid header and silence, sparse on the disk.
void SparseWave(const std::string& path, off_t size) {
    std::vector<uint8_t> header = test::MakeWave16(22050, {});
    const auto data = static_cast<uint32_t>(size - static_cast<off_t>(header.size()));
    const auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            header[at + i] = static_cast<uint8_t>(v >> (8 * i));
        }
    };
    put(4, 36 + data);
    put(40, data);
    test::WriteFileBytes(path, header);
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

void Pipe(const std::string& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

struct Hostile {
    const char* label;
    std::function<void(const std::string& path, const std::string& dir)> make;
    const char* pipe;  // the pipe watched for being opened, if there is one
};

void PrintTo(const Hostile& file, std::ostream* out) {
    *out << file.label;
}

class SoundFile : public test::DiskDeviceTest {};

class HostileSoundFile : public SoundFile, public testing::WithParamInterface<Hostile> {};

TEST_P(HostileSoundFile, GivesTheWarningBeepWithoutWaitingOrReading) {
    const std::string path = TempPath("effect.wav");
    GetParam().make(path, TempPath(""));
    std::unique_ptr<test::PipeWatch> watch;
    if (GetParam().pipe != nullptr) {
        watch = std::make_unique<test::PipeWatch>(TempPath(GetParam().pipe));
    }
    const uint64_t before = BytesRead();
    const milliseconds length = player_->PlayFile(path);
    const uint64_t read = BytesRead() - before;
    EXPECT_EQ(length.count(), kWarningBeepMs);
    EXPECT_LT(read, 64u * 1024) << "bytes read for one effect";
    if (watch) {
        EXPECT_FALSE(watch->Opened()) << "the pipe was opened";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSoundFile,
    testing::Values(
        Hostile{"Pipe", [](const std::string& p, const std::string&) { Pipe(p); }, "effect.wav"},
        Hostile{"LinkToAPipe",
                [](const std::string& p, const std::string& dir) {
                    Pipe(dir + "pipe");
                    std::filesystem::create_symlink(dir + "pipe", p);
                },
                "pipe"},
        Hostile{
            "Folder",
            [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); },
            nullptr},
        Hostile{"Device",
                [](const std::string& p, const std::string&) {
                    std::filesystem::create_symlink("/dev/zero", p);
                },
                nullptr},
        Hostile{"OneByteOver16MB",
                [](const std::string& p, const std::string&) { SparseWave(p, kLimit + 1); },
                nullptr},
        Hostile{"Sparse2GB",
                [](const std::string& p, const std::string&) { SparseWave(p, off_t{2} << 30); },
                nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// A file that passed the check at start and was then replaced by a pipe: the next effect
// neither opens the pipe nor waits on it.
TEST_F(SoundFile, FileReplacedByAPipeGivesTheBeepWithoutOpeningIt) {
    const std::string path = TempPath("land.wav");
    test::WriteFileBytes(path, test::MakeWave16(22050, std::vector<int16_t>(2205, 1000)));
    EXPECT_EQ(player_->PlayFile(path).count(), 100);
    std::filesystem::remove(path);
    Pipe(path);
    const test::PipeWatch watch(path);
    EXPECT_EQ(player_->PlayFile(path).count(), kWarningBeepMs);
    EXPECT_FALSE(watch.Opened()) << "the pipe was opened";
}

// The limit itself still plays: a file of exactly 16 MB, read once.
TEST_F(SoundFile, FileOf16MBPlaysForItsLength) {
    const std::string path = TempPath("long.wav");
    SparseWave(path, kLimit);
    const uint64_t before = BytesRead();
    const milliseconds length = player_->PlayFile(path);
    const uint64_t read = BytesRead() - before;
    const int64_t frames = (kLimit - 44) / 2;
    EXPECT_EQ(length.count(), (frames * 1000 + 22049) / 22050);
    EXPECT_GE(read, static_cast<uint64_t>(kLimit));
    EXPECT_LT(read, static_cast<uint64_t>(kLimit) + 64 * 1024);
}

}  // namespace
}  // namespace tumbix
