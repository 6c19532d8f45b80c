// The game's sound effects and system beeps, as the window plays them.
#pragma once

#include "core/game_host.h"
#include "settings/settings_record.h"
#include "sound/sound_player.h"

namespace tumbix {

// Plays the warning or information beep at once, without waiting for it. Whether sound is on
// is the caller's decision: the missing-file warning beeps even with sound off.
void MessageBeep(SoundPlayer& player, BeepKind kind);

class SoundEffects {
  public:
    explicit SoundEffects(SoundPlayer& player) : player_(player) {}

    // Plays effect 1-3 by the selection rule; nothing while sound is off or for another number.
    void Play(const SettingsRecord& settings, int effect, bool synchronous);
    // The game's own timing: erase and blast play to their end, the landing sound runs on.
    void PlaySoundEffect(const SettingsRecord& settings, int effect);
    void Beep(BeepKind kind) { MessageBeep(player_, kind); }

  private:
    SoundPlayer& player_;
};

}  // namespace tumbix
