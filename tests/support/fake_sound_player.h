// A sound player that plays nothing: it notes what it was asked to play and says each sound
// lasts a set time, so tests decide how long the game waits for a sound.
#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sound/sound_player.h"

namespace tumbix {

class FakeSoundPlayer : public SoundPlayer {
  public:
    struct Log {
        std::vector<std::string> played;  // "memory" or the file's path
        std::chrono::milliseconds length{30};
        int prepared = 0;  // calls of Prepare
        int volume = 100;  // the last SetVolume
    };

    explicit FakeSoundPlayer(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    std::chrono::milliseconds PlayMemory(std::span<const uint8_t>) override {
        log_->played.push_back("memory");
        return log_->length;
    }
    std::chrono::milliseconds PlayFile(const std::string& path) override {
        log_->played.push_back(path);
        return log_->length;
    }
    void Prepare() override { ++log_->prepared; }
    void SetVolume(int percent) override { log_->volume = percent; }
    bool HasDevice() const override { return false; }

  private:
    std::shared_ptr<Log> log_;
};

}  // namespace tumbix
