// The selection rule of the sound effects and the replacement of missing files at load.
#include "sound/sound_selection.h"

#include <filesystem>
#include <system_error>

namespace tumbix {

SoundChoice SelectSound(const SettingsRecord& settings, int effect) {
    if (!settings.Sound || effect < 1 || effect > 3) {
        return {};
    }
    const std::string& name = settings.SoundName(effect);
    if (name == kStandardSound) {
        return {SoundSource::BuiltIn, "Tum" + std::to_string(effect)};
    }
    return {SoundSource::File, name};
}

bool IsSynchronousEffect(int effect) {
    return effect != 3;
}

bool SoundFileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;  // an unreadable path counts as missing; nothing may throw here
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

void ReplaceMissingSoundFiles(SettingsRecord& settings, const FileExistsFn& fileExists) {
    for (int effect = 1; effect <= 3; ++effect) {
        std::string& name = settings.SoundName(effect);
        // The predicate sees every name, "Standard" included, so its calls come in order.
        if (!fileExists(name)) {
            name = kStandardSound;
        }
    }
}

}  // namespace tumbix
