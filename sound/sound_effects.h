// The game's sound effects and system beeps, as the window plays them.
#pragma once

#include <chrono>
#include <map>

#include "core/game_host.h"
#include "core/settings_record.h"
#include "sound/sound_player.h"
#include "sound/sound_selection.h"

namespace tumbix {

// Plays the warning or information beep. Whether sound is on is the caller's decision: the
// missing-file warning beeps even with sound off.
void MessageBeep(SoundPlayer& player, BeepKind kind);

class SoundEffects {
  public:
    explicit SoundEffects(SoundPlayer& player) : player_(player) {}

    // Starts an effect by the selection rule and returns how long it plays. Whether sound is on
    // is the game's rule, not this one's: the game asks for no effect while it is off. Each
    // effect's sound is decoded once and kept until the options choose another for it.
    std::chrono::milliseconds Play(const SettingsRecord& settings, SoundEffect effect);
    void Beep(BeepKind kind) { MessageBeep(player_, kind); }

  private:
    SoundPlayer& player_;
    std::map<int, SoundChoice> kept_;  // what the player keeps under each effect's number
};

}  // namespace tumbix
