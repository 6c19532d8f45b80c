// Routes effects to the built-in sounds or the player's files, and beeps to the built-in beeps.
#include "sound/sound_effects.h"

#include "resources/sounds/builtin_sounds.h"
#include "sound/sound_selection.h"

namespace tumbix {

void MessageBeep(SoundPlayer& player, BeepKind kind) {
    const std::string_view name =
        kind == BeepKind::Information ? kInformationBeepSound : kWarningBeepSound;
    player.PlayMemory(BuiltinSound(name), false);
}

void SoundEffects::Play(const SettingsRecord& settings, int effect, bool synchronous) {
    const SoundChoice choice = SelectSound(settings, effect);
    switch (choice.source) {
        case SoundSource::None:
            return;
        case SoundSource::BuiltIn:
            player_.PlayMemory(BuiltinSound(choice.name), synchronous);
            return;
        case SoundSource::File:
            player_.PlayFile(choice.name, synchronous);
            return;
    }
}

void SoundEffects::PlaySoundEffect(const SettingsRecord& settings, int effect) {
    Play(settings, effect, IsSynchronousEffect(effect));
}

}  // namespace tumbix
