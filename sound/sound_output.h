// SoundOutput: a front end's one sound device, opened late (once its window is on the screen),
// made ready ahead of the first sound, at one level for every sound, with the effects played on
// it; silent until it is opened.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "sound/sound_effects.h"
#include "sound/sound_player.h"

namespace tumbix {

class SoundOutput {
  public:
    explicit SoundOutput(std::function<std::unique_ptr<SoundPlayer>()> open)
        : open_(std::move(open)) {}

    // Opens the device at this level, once; no device without an opener.
    void Open(int percent);
    // Lets the device get ready before the first sound; a game with its sound off readies
    // nothing. True once it has been asked to.
    bool Prepare(bool soundOn);
    bool Prepared() const { return prepared_; }
    void SetVolume(int percent);
    // The level as it is tried: an erasure's sound at it, when sound is on.
    void Try(int percent, const SettingsRecord& settings);
    // Starts an effect; how long it plays (0 with no device).
    std::chrono::milliseconds Play(const SettingsRecord& settings, SoundEffect effect);
    void Beep(BeepKind kind);

  private:
    std::function<std::unique_ptr<SoundPlayer>()> open_;
    std::unique_ptr<SoundPlayer> player_;
    std::unique_ptr<SoundEffects> effects_;
    bool prepared_ = false;
};

}  // namespace tumbix
