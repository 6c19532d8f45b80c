// SoundOutput: the device opened late and the effects on it.
#include "sound/sound_output.h"

namespace tumbix {

void SoundOutput::Open(int percent) {
    if (player_ || !open_) {
        return;
    }
    player_ = open_();
    player_->SetVolume(percent);
    effects_ = std::make_unique<SoundEffects>(*player_);
}

bool SoundOutput::Prepare(bool soundOn) {
    // No sound plays before the player's first key or click, and none on that one: the
    // output can load in the background meanwhile.
    if (player_ && soundOn) {
        player_->Prepare();
        prepared_ = true;
    }
    return prepared_;
}

void SoundOutput::SetVolume(int percent) {
    if (player_) {
        player_->SetVolume(percent);
    }
}

void SoundOutput::Try(int percent, const SettingsRecord& settings) {
    if (player_) {
        player_->SetVolume(percent);
        if (effects_ && settings.Sound) {
            effects_->Play(settings, SoundEffect::Erase);
        }
    }
}

std::chrono::milliseconds SoundOutput::Play(const SettingsRecord& settings, SoundEffect effect) {
    return effects_ ? effects_->Play(settings, effect) : std::chrono::milliseconds(0);
}

void SoundOutput::Beep(BeepKind kind) {
    if (effects_) {
        effects_->Beep(kind);
    }
}

}  // namespace tumbix
