// The disk-driver fixture: one temporary folder and one output file per test.
#include "tests/unit/sound/disk_device.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/unit/sound/audio_analysis.h"

namespace tumbix::test {

void DiskDeviceTest::SetUp() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    // A slash would otherwise make the folder name a nested path.
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised names hold a slash
    dir_ = (std::filesystem::temp_directory_path() /
            ("tumbix_sound_" + name + "_" + std::to_string(::getpid())))
               .string();
    std::filesystem::create_directories(dir_);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", TempPath("device.raw").c_str(), 1);
    // The environment is set first because the player's device opening reads the driver and output
    // file from it.
    player_ = CreateSdlSoundPlayer();
    ASSERT_TRUE(player_->HasDevice()) << "SDL's disk audio driver did not open";
}

void DiskDeviceTest::TearDown() {
    // The player is destroyed before the folder is removed, so the device is no longer writing
    // device.raw.
    player_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string DiskDeviceTest::TempPath(const std::string& name) const {
    return dir_ + "/" + name;
}

std::vector<int> DiskDeviceTest::WrittenSoFar() const {
    // The disk driver writes raw signed 16-bit samples; while playing, only the blocks flushed so
    // far are in the file.
    return LevelsOfSigned16(ReadFileBytes(TempPath("device.raw")));
}

std::vector<int> DiskDeviceTest::CloseAndRead() {
    // Destroying the player closes the device, which writes out its remaining samples.
    player_.reset();
    return WrittenSoFar();
}

size_t DeviceSamples(double ms) {
    // Truncates toward zero, so a duration maps to whole samples.
    return static_cast<size_t>(ms * kPlayerRate / 1000.0);
}

double DeviceMs(size_t samples) {
    return 1000.0 * static_cast<double>(samples) / kPlayerRate;
}

}  // namespace tumbix::test
