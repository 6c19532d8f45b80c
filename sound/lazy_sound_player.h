// A sound player that opens the real one only when it is first needed, or in the background
// once a sound is expected.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "sound/sound_player.h"

namespace tumbix {

class LazySoundPlayer final : public SoundPlayer {
  public:
    // Opens the real player; called once, on a worker thread after Prepare or else on the
    // thread of the first sound. Should it return null, the sounds are silent.
    using Opener = std::function<std::unique_ptr<SoundPlayer>()>;

    explicit LazySoundPlayer(Opener open);
    // Waits for an opening in progress.
    ~LazySoundPlayer() override;

    LazySoundPlayer(const LazySoundPlayer&) = delete;
    LazySoundPlayer& operator=(const LazySoundPlayer&) = delete;

    // Starts opening the real player on a worker thread, unless it is open or opening.
    void Prepare() override;
    // Kept until the real player is open, then handed on; this never opens it.
    void SetVolume(int percent) override;
    // These wait for the real player, opening it here if nobody has begun to.
    std::chrono::milliseconds PlayMemory(std::span<const uint8_t> wav) override;
    std::chrono::milliseconds PlayFile(const std::string& path) override;
    std::chrono::milliseconds PlayKept(int key, std::span<const uint8_t> wav) override;
    std::chrono::milliseconds PlayKeptFile(int key, const std::string& path) override;
    void ForgetKept(int key) override;
    bool HasDevice() const override;

  private:
    SoundPlayer& Opened() const;

    Opener open_;
    mutable std::mutex mutex_;
    mutable std::condition_variable openedSignal_;
    mutable std::unique_ptr<SoundPlayer> player_;  // set once, under mutex_
    mutable bool opening_ = false;                 // under mutex_
    int volume_ = 100;                             // under mutex_
    std::thread worker_;
};

}  // namespace tumbix
