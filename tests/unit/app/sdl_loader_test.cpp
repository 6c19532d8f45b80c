// The loader of the SDL module: a missing, foreign or stale module leaves the game silent (with
// every sound's length) and without a joystick; the real one gives SDL's player. Each case runs
// in a fresh process, as the loader tries its module once per process.
#include "app/sdl/sdl_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/sdl/joystick_devices.h"
#include "resources/sounds/builtin_sounds.h"
#include "sound/silent_sound_player.h"

namespace tumbix {
namespace {

// Runs in the child: returns, through the exit status, whether the loaded module gave what
// `expectSdl` says, printing what was found otherwise.
[[noreturn]] void CheckLoad(const std::string& module, bool expectSdl) {
    SetSdlModuleFile(module);
    const std::unique_ptr<SoundPlayer> player = OpenSoundThroughSdl();
    const std::span<const uint8_t> tum1 = BuiltinSound("Tum1");
    const auto length = player->PlayMemory(tum1);
    const bool lengthKept = length == SilentSoundPlayer().PlayMemory(tum1) && length.count() > 0;
    const bool joystick = OpenJoystickThroughSdl() != nullptr;  // none on a test machine
    const bool ok = SdlModuleLoaded() == expectSdl && player->HasDevice() == expectSdl &&
                    lengthKept && !joystick;
    std::fprintf(stderr, "loaded=%d device=%d length=%lld joystick=%d\n", SdlModuleLoaded(),
                 player->HasDevice(), static_cast<long long>(length.count()), joystick);
    std::_Exit(ok ? 0 : 1);
}

class SdlLoader : public ::testing::Test {
  protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = std::filesystem::temp_directory_path() /
               ("tumbix_loader_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_F(SdlLoader, MissingModuleLeavesSoundSilentButTimed) {
    EXPECT_EXIT(CheckLoad((dir_ / "libtumbix-sdl.so").string(), false),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(SdlLoader, FileThatIsNoLibraryIsRefused) {
    const std::string file = (dir_ / "libtumbix-sdl.so").string();
    std::ofstream(file) << "not a library\n";
    EXPECT_EXIT(CheckLoad(file, false), ::testing::ExitedWithCode(0), "");
}

TEST_F(SdlLoader, LibraryWithoutTheEntryIsRefused) {
    EXPECT_EXIT(CheckLoad(TUMBIX_MODULE_WITHOUT_ENTRY, false), ::testing::ExitedWithCode(0), "");
}

TEST_F(SdlLoader, ModuleOfAnotherVersionIsRefused) {
    EXPECT_EXIT(CheckLoad(TUMBIX_MODULE_OF_ANOTHER_VERSION, false), ::testing::ExitedWithCode(0),
                "");
}

TEST_F(SdlLoader, RealModuleGivesSdlsPlayer) {
    EXPECT_EXIT(CheckLoad(TUMBIX_SDL_MODULE_FILE, true), ::testing::ExitedWithCode(0), "");
}

TEST_F(SdlLoader, LooksForNoJoystickThroughSdlWhenNoneIsListed) {
    if (JoystickDeviceListed()) {
        GTEST_SKIP() << "this machine lists an input device that may be a joystick";
    }
    EXPECT_EXIT(
        {
            SetSdlModuleFile(TUMBIX_SDL_MODULE_FILE);
            const bool opened = OpenJoystickThroughSdl() != nullptr;
            std::_Exit(!opened && !SdlModuleLoaded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SdlModuleFile, IsWhereTheBuildPutsItBesideTheProgram) {
    // The build tree keeps the installed layout: the game's own build finds its module.
    EXPECT_TRUE(
        std::filesystem::equivalent(SdlModuleFileFor(TUMBIX_PROGRAM_FILE), TUMBIX_SDL_MODULE_FILE));
}

}  // namespace
}  // namespace tumbix
