// Opens the real sound player once, on whichever thread needs it first.
#include "sound/lazy_sound_player.h"

#include <utility>

#include "sound/silent_sound_player.h"

namespace tumbix {

// A null from the opener becomes a silent player. Opened waits for player_ to be set, so without
// this a null would leave its waiters blocked for good.
LazySoundPlayer::LazySoundPlayer(Opener open)
    : open_([open = std::move(open)]() -> std::unique_ptr<SoundPlayer> {
          std::unique_ptr<SoundPlayer> player = open();
          if (!player) {
              return std::make_unique<SilentSoundPlayer>();  // waiting callers still get one
          }
          return player;
      }) {}

// The worker's thread uses this object, so it is joined before the members go away.
LazySoundPlayer::~LazySoundPlayer() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

// Once opening_ is set it stays true and is never cleared, so both this method and Opened start an
// opening at most once.
void LazySoundPlayer::Prepare() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (player_ || opening_) {
        return;
    }
    opening_ = true;
    worker_ = std::thread([this] {
        std::unique_ptr<SoundPlayer> player = open_();
        std::lock_guard<std::mutex> opened(mutex_);
        // The volume is applied under the lock, so a SetVolume made while the player was opening
        // still takes effect.
        player->SetVolume(volume_);
        player_ = std::move(player);
        openedSignal_.notify_all();
    });
}

// When another thread is already opening the player, this call blocks on the signal until that
// opening has finished.
SoundPlayer& LazySoundPlayer::Opened() const {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!player_ && !opening_) {
        // Nobody is opening it: open it on this thread, letting other callers wait meanwhile.
        opening_ = true;
        lock.unlock();
        std::unique_ptr<SoundPlayer> player = open_();
        lock.lock();
        player->SetVolume(volume_);
        player_ = std::move(player);
        openedSignal_.notify_all();
    }
    openedSignal_.wait(lock, [this] { return player_ != nullptr; });
    return *player_;  // never replaced once set
}

// Before the player is open, the volume is only kept; the opening code applies it to the player
// once it exists.
void LazySoundPlayer::SetVolume(int percent) {
    std::lock_guard<std::mutex> lock(mutex_);
    volume_ = percent;
    if (player_) {
        player_->SetVolume(percent);
    }
}

std::chrono::milliseconds LazySoundPlayer::PlayMemory(std::span<const uint8_t> wav) {
    return Opened().PlayMemory(wav);
}

std::chrono::milliseconds LazySoundPlayer::PlayFile(const std::string& path) {
    return Opened().PlayFile(path);
}

std::chrono::milliseconds LazySoundPlayer::PlayKept(int key, std::span<const uint8_t> wav) {
    return Opened().PlayKept(key, wav);
}

std::chrono::milliseconds LazySoundPlayer::PlayKeptFile(int key, const std::string& path) {
    return Opened().PlayKeptFile(key, path);
}

void LazySoundPlayer::ForgetKept(int key) {
    // A player not opened yet keeps nothing to forget.
    std::lock_guard<std::mutex> lock(mutex_);
    if (player_) {
        player_->ForgetKept(key);
    }
}

// Like the Play methods, this may open the player and block until it is open.
bool LazySoundPlayer::HasDevice() const {
    return Opened().HasDevice();
}

}  // namespace tumbix
