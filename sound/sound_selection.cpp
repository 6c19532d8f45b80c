// The selection rule of the sound effects and the replacement of missing files at load.
#include "sound/sound_selection.h"

#include "sound/sound_file.h"

namespace tumbix {

SoundChoice SelectSound(const SettingsRecord& settings, SoundEffect effect) {
    const std::string& name = settings.SoundName(effect);
    if (name == kStandardSound) {
        return {SoundSource::BuiltIn, "Tum" + std::to_string(EffectNumber(effect))};
    }
    return {SoundSource::File, name};
}

bool SoundFileExists(const std::string& path) {
    return IsPlayableSoundFile(path);
}

void ReplaceMissingSoundFiles(SettingsRecord& settings, const FileExistsFn& fileExists) {
    for (SoundEffect effect : {SoundEffect::Erase, SoundEffect::Bomb, SoundEffect::Landing}) {
        std::string& name = settings.SoundName(effect);
        // The predicate sees every name, "Standard" included, so its calls come in order.
        if (!fileExists(name)) {
            name = kStandardSound;
        }
    }
}

}  // namespace tumbix
