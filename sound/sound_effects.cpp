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
    const int key = EffectNumber(effect);
    if (const auto kept = kept_.find(key); kept == kept_.end() || !(kept->second == choice)) {
        player_.ForgetKept(key);  // the options chose another sound for this effect
        kept_[key] = choice;
    }
    switch (choice.source) {
        case SoundSource::None:
            break;
        case SoundSource::BuiltIn:
            return player_.PlayKept(key, BuiltinSound(choice.name));
        case SoundSource::File:
            return player_.PlayKeptFile(key, choice.name);
    }
    return std::chrono::milliseconds{0};
}

}  // namespace tumbix
