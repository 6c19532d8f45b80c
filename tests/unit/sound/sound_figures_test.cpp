// The SDL player's audio thread never uses the heap while sounds play, start, cut each other
// and end; and the cost of starting a sound is printed as a figure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "resources/sounds/builtin_sounds.h"
#include "sound/sdl_sound_player.h"
#include "sound/sound_effects.h"
#include "tests/unit/sound/audio_analysis.h"

// Counts heap calls made on one chosen thread. glibc lets the program replace these functions;
// the originals stay reachable under their __libc_ names.
extern "C" {
// glibc's own allocator entry points. The replacements below forward to these, so they never call
// themselves.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

// Counting is off by default, so allocations made during setup and after the measured part are
// ignored. Relaxed ordering is enough because the totals are read only after counting stops.
std::atomic<bool> gCounting{false};
// Holds 0 until the audio thread is found. Linux thread ids are positive, so 0 matches no thread.
std::atomic<pid_t> gWatchedThread{0};
std::atomic<long> gWatchedAllocs{0};
std::atomic<long> gWatchedFrees{0};
// Counts calls on every thread while counting is on. It is only printed, never checked.
std::atomic<long> gAllAllocs{0};

// realloc and the aligned forms are counted here too, as allocations.
void NoteAlloc() {
    if (gCounting.load(std::memory_order_relaxed)) {
        gAllAllocs.fetch_add(1, std::memory_order_relaxed);
        if (::gettid() == gWatchedThread.load(std::memory_order_relaxed)) {
            gWatchedAllocs.fetch_add(1, std::memory_order_relaxed);
        }
    }
}

// Freeing nullptr does nothing, so it is not counted.
void NoteFree(void* p) {
    if (p != nullptr && gCounting.load(std::memory_order_relaxed) &&
        ::gettid() == gWatchedThread.load(std::memory_order_relaxed)) {
        gWatchedFrees.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace

extern "C" {
void* malloc(size_t size) noexcept {
    NoteAlloc();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    NoteAlloc();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) noexcept {
    NoteAlloc();
    return __libc_realloc(p, size);
}
void* aligned_alloc(size_t alignment, size_t size) noexcept {
    NoteAlloc();
    return __libc_memalign(alignment, size);
}
// Returns ENOMEM when the allocation fails. The alignment is passed on unchecked.
int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
    NoteAlloc();
    *out = __libc_memalign(alignment, size);
    return *out != nullptr ? 0 : ENOMEM;
}
void free(void* p) noexcept {
    NoteFree(p);
    __libc_free(p);
}
}

namespace tumbix {
namespace {

using Clock = std::chrono::steady_clock;

// SDL names its playback thread "SDLAudioP<device>".
pid_t FindAudioThread() {
    // Each entry under /proc/self/task is named by a thread id and holds that thread's name in
    // "comm". The first name starting with "SDLAudioP" wins, and 0 means none was found.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        // rfind with position 0 matches only at the start, so this is a prefix test.
        if (name.rfind("SDLAudioP", 0) == 0) {
            return static_cast<pid_t>(std::stol(task.path().filename().string()));
        }
    }
    return 0;
}

class SoundFigures : public ::testing::Test {
  protected:
    // With the disk driver, SDL writes the mixed output to the file named in SDL_DISKAUDIOFILE, so
    // the test can read back what reached the device. Both variables must be set before the player
    // is created.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tumbix_sound_figures_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (dir_ / "device.raw").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string UserFile() const {
        // 22050 / 5 = 4410 samples, which is 200 ms at 22050 Hz.
        std::vector<int16_t> tone(22050 / 5);  // 200 ms, 16-bit, a format unlike the built-ins
        for (size_t i = 0; i < tone.size(); ++i) {
            // A square wave at ±3000 whose sign flips every 20 samples: a 40-sample period, about
            // 551 Hz.
            tone[i] = (i / 20) % 2 == 0 ? 3000 : -3000;
        }
        const std::string path = (dir_ / "user.wav").string();
        test::WriteFileBytes(path, test::MakeWave16(22050, tone));
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(SoundFigures, AudioThreadNeverUsesTheHeap) {
    std::unique_ptr<SoundPlayer> player = CreateSdlSoundPlayer();
    ASSERT_TRUE(player->HasDevice());
    SoundEffects effects(*player);
    const SettingsRecord standard;
    SettingsRecord user;
    // The chained assignment points all three effect names at the same user file.
    user.ERASE = user.BOM = user.GND = UserFile();
    // First write: the output file's buffers settle.
    std::this_thread::sleep_for(effects.Play(standard, SoundEffect::Erase));

    // Looked up only after a first sound has played out.
    const pid_t audio = FindAudioThread();
    ASSERT_NE(audio, 0) << "no SDL playback thread found";
    // The thread id is stored before counting is switched on, so no count is ever compared against
    // a stale id.
    gWatchedThread = audio;
    gCounting = true;
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        // Every other round below the full level, where the callback scales each sample, and
        // one level changed while a sound plays.
        player->SetVolume(round % 2 == 0 ? 100 : 35);
        effects.Play(standard, SoundEffect::Landing);  // cut by the next
        std::this_thread::sleep_for(effects.Play(standard, SoundEffect::Erase));
        // Sleeping for only half the bomb's length lets the next play cut it in the middle.
        std::this_thread::sleep_for(effects.Play(standard, SoundEffect::Bomb) / 2);
        player->SetVolume(60);
        effects.Beep(BeepKind::Information);  // cut by the user file
        std::this_thread::sleep_for(effects.Play(user, SoundEffect::Erase));
        // A missing file's returned length is slept out too, whatever the player plays for it.
        std::this_thread::sleep_for(player->PlayFile((dir_ / "missing.wav").string()));
    }
    // Counting stops before the player is destroyed, so its teardown frees are not counted.
    gCounting = false;
    player.reset();

    const std::vector<int> out =
        test::LevelsOfSigned16(test::ReadFileBytes((dir_ / "device.raw").string()));
    // Checks that something loud reached the device, so the heap checks cannot pass merely because
    // nothing was played.
    EXPECT_TRUE(test::AudibleSpan(out, 1000).found) << "nothing reached the device";
    std::printf(
        "[figures] %d rounds of 6 plays (cuts, files, played out): audio thread %ld "
        "allocations, %ld frees; all threads %ld allocations\n",
        kRounds, gWatchedAllocs.load(), gWatchedFrees.load(), gAllAllocs.load());
    // Only the audio thread's counts must be zero. Other threads may use the heap freely.
    EXPECT_EQ(gWatchedAllocs.load(), 0);
    EXPECT_EQ(gWatchedFrees.load(), 0);
}

struct Overshoot {
    double min, median, max;
};

// Milliseconds from the call's start, less lengthMs, to its return.
template <typename Play>
Overshoot Measure(double lengthMs, int repeats, Play play) {
    // Times each call and subtracts lengthMs, then sorts. The median is element size/2, which is
    // index 25 for 50 repeats. repeats must be at least 1, because front() on an empty vector is
    // undefined.
    std::vector<double> after;
    for (int i = 0; i < repeats; ++i) {
        const Clock::time_point start = Clock::now();
        play();
        after.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() -
                        lengthMs);
    }
    std::sort(after.begin(), after.end());
    return {after.front(), after[after.size() / 2], after.back()};
}

// With lengthMs at 0, the figures are simply how long each start call takes to return. A steady
// clock never goes back, so the minimum is at least 0.
TEST_F(SoundFigures, StartCost) {
    const std::unique_ptr<SoundPlayer> player = CreateSdlSoundPlayer();
    ASSERT_TRUE(player->HasDevice());
    const std::string user = UserFile();
    for (const auto& [what, play] :
         std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"Tum3 from memory", [&] { player->PlayMemory(BuiltinSound("Tum3")); }},
             {"user file", [&] { player->PlayFile(user); }}}) {
        const Overshoot o = Measure(0, 50, play);
        EXPECT_GE(o.min, 0);
        std::printf("[figures] starting %-17s returns after %.3f / %.3f / %.3f ms\n", what, o.min,
                    o.median, o.max);
    }
}

}  // namespace
}  // namespace tumbix
