// The player that opens the real one late: once, on the worker after Prepare or else on the
// thread of the first sound, and every sound waits for it and reaches it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "resources/sounds/builtin_sounds.h"
#include "sound/lazy_sound_player.h"
#include "sound/silent_sound_player.h"

namespace tumbix {
namespace {

using namespace std::chrono_literals;

// Notes what it was asked to play, from any number of threads at once.
class RecordingPlayer final : public SoundPlayer {
  public:
    struct Log {
        std::mutex mutex;
        std::vector<std::string> played;  // "memory" or the file's path
        std::chrono::milliseconds length{30};
        std::atomic<int> volume{-1};  // the last SetVolume; -1 for none

        void Add(std::string what) {
            std::lock_guard<std::mutex> lock(mutex);
            played.push_back(std::move(what));
        }
        std::vector<std::string> Played() {
            std::lock_guard<std::mutex> lock(mutex);
            return played;
        }
    };

    explicit RecordingPlayer(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    std::chrono::milliseconds PlayMemory(std::span<const uint8_t>) override {
        log_->Add("memory");
        return log_->length;
    }
    std::chrono::milliseconds PlayFile(const std::string& path) override {
        log_->Add(path);
        return log_->length;
    }
    bool HasDevice() const override { return false; }
    void SetVolume(int percent) override { log_->volume = percent; }

  private:
    std::shared_ptr<Log> log_;
};

// An opener that counts its calls, notes its thread and can be held until released.
class Opener {
  public:
    explicit Opener(bool held = false) : held_(held) {}

    LazySoundPlayer::Opener Function() {
        return [this] {
            std::unique_lock<std::mutex> lock(mutex_);
            ++calls_;
            thread_ = std::this_thread::get_id();
            entered_.notify_all();
            released_.wait(lock, [this] { return !held_; });
            return std::make_unique<RecordingPlayer>(log);
        };
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        released_.notify_all();
    }
    void WaitUntilEntered() {
        std::unique_lock<std::mutex> lock(mutex_);
        entered_.wait(lock, [this] { return calls_ > 0; });
    }
    int Calls() {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    std::thread::id Thread() {
        std::lock_guard<std::mutex> lock(mutex_);
        return thread_;
    }

    std::shared_ptr<RecordingPlayer::Log> log = std::make_shared<RecordingPlayer::Log>();

  private:
    std::mutex mutex_;
    std::condition_variable entered_;
    std::condition_variable released_;
    bool held_;
    int calls_ = 0;
    std::thread::id thread_;
};

TEST(LazySoundPlayer, OpensNothingUntilASoundOrPrepare) {
    Opener opener;
    { LazySoundPlayer player(opener.Function()); }
    EXPECT_EQ(opener.Calls(), 0);
}

TEST(LazySoundPlayer, FirstSoundOpensOnItsOwnThreadOnce) {
    Opener opener;
    LazySoundPlayer player(opener.Function());
    opener.log->length = 123ms;
    EXPECT_EQ(player.PlayFile("a.wav"), 123ms);
    EXPECT_EQ(opener.Thread(), std::this_thread::get_id());
    EXPECT_EQ(player.PlayMemory(BuiltinSound("Tum1")), 123ms);
    EXPECT_FALSE(player.HasDevice());
    player.Prepare();  // open already: nothing more
    EXPECT_EQ(opener.Calls(), 1);
    EXPECT_EQ(opener.log->Played(), (std::vector<std::string>{"a.wav", "memory"}));
}

TEST(LazySoundPlayer, PrepareOpensOnAWorkerAndSoundsWaitForIt) {
    Opener opener(/*held=*/true);
    LazySoundPlayer player(opener.Function());
    player.Prepare();
    player.Prepare();  // opening already
    opener.WaitUntilEntered();
    EXPECT_NE(opener.Thread(), std::this_thread::get_id());

    std::atomic<bool> returned{false};
    std::thread sound([&] {
        player.PlayFile("b.wav");
        returned = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(returned) << "a sound returned before the player it plays on was open";
    opener.Release();
    sound.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(opener.Calls(), 1);
    EXPECT_EQ(opener.log->Played(), std::vector<std::string>{"b.wav"});
}

TEST(LazySoundPlayer, ManyThreadsShareOneOpening) {
    Opener opener;
    LazySoundPlayer player(opener.Function());
    std::vector<std::thread> threads;
    std::atomic<int> played{0};
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            if (i % 3 == 0) {
                player.Prepare();
            }
            player.PlayMemory(BuiltinSound("Tum2"));
            played.fetch_add(1);
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(played.load(), 8);
    EXPECT_EQ(opener.log->Played().size(), 8u);
    EXPECT_EQ(opener.Calls(), 1);
}

TEST(LazySoundPlayer, ClosesWhileStillOpening) {
    Opener opener(/*held=*/true);
    auto player = std::make_unique<LazySoundPlayer>(opener.Function());
    player->Prepare();
    opener.WaitUntilEntered();
    std::thread release([&] {
        std::this_thread::sleep_for(20ms);
        opener.Release();
    });
    player.reset();  // waits for the worker rather than leaving it a dangling player
    release.join();
    EXPECT_EQ(opener.Calls(), 1);
}

TEST(LazySoundPlayer, SoundLevelIsKeptUntilThePlayerOpensAndThenHandedOn) {
    // Opened by the first sound: a level set before does not open the player, and reaches it.
    {
        Opener opener;
        LazySoundPlayer player(opener.Function());
        player.SetVolume(40);
        EXPECT_EQ(opener.Calls(), 0);
        player.PlayFile("a.wav");
        EXPECT_EQ(opener.log->volume, 40);
        player.SetVolume(70);
        EXPECT_EQ(opener.log->volume, 70);
    }
    // Opened on the worker: a level set while it opens is the one the player gets.
    {
        Opener opener(/*held=*/true);
        LazySoundPlayer player(opener.Function());
        player.Prepare();
        opener.WaitUntilEntered();
        player.SetVolume(30);
        opener.Release();
        player.PlayFile("b.wav");
        EXPECT_EQ(opener.log->volume, 30);
    }
}

TEST(LazySoundPlayer, AnOpenerWithoutPlayerLeavesTheSoundsSilentButTimed) {
    LazySoundPlayer player([] { return std::unique_ptr<SoundPlayer>(); });
    const std::span<const uint8_t> tum3 = BuiltinSound("Tum3");
    EXPECT_EQ(player.PlayMemory(tum3), SilentSoundPlayer().PlayMemory(tum3));
    EXPECT_GT(player.PlayMemory(tum3).count(), 0);
    EXPECT_FALSE(player.HasDevice());
}

}  // namespace
}  // namespace tumbix
