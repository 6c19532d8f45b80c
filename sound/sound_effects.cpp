// Routes effects to the built-in sounds or the player's files, and beeps to the built-in beeps.
#include "sound/sound_effects.h"

#include "resources/sounds/builtin_sounds.h"
#include "sound/sound_selection.h"

namespace tumbix {

void MessageBeep(SoundPlayer& player, BeepKind kind) {
    const std::string_view name =
        kind == BeepKind::Information ? kInformationBeepSound : kWarningBeepSound;
    player.PlayMemory(BuiltinSound(name));
}

std::chrono::milliseconds SoundEffects::Play(const SettingsRecord& settings, SoundEffect effect) {
    const SoundChoice choice = SelectSound(settings, effect);
    switch (choice.source) {
        case SoundSource::None:
            break;
        case SoundSource::BuiltIn:
            return player_.PlayMemory(BuiltinSound(choice.name));
        case SoundSource::File:
            return player_.PlayFile(choice.name);
    }
    return std::chrono::milliseconds{0};
}

}  // namespace tumbix
