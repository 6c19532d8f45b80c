// Which sound an effect plays, and the load-time check of the chosen sound files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/settings_record.h"

namespace tumbix {

enum class SoundSource { None, BuiltIn, File };

struct SoundChoice {
    SoundSource source = SoundSource::None;
    std::string name;  // the built-in sound's name ("Tum1" to "Tum3") or the file path

    friend bool operator==(const SoundChoice&, const SoundChoice&) = default;
};

// The built-in sound when the effect's name is exactly "Standard" (case matters); otherwise
// the named file. Whether sound is on is the game's rule: it asks for no effect while it is off.
SoundChoice SelectSound(const SettingsRecord& settings, SoundEffect effect);

using FileExistsFn = std::function<bool(const std::string&)>;

// True when path names a sound file that can be played: a regular file of at most 16 MB
// (IsPlayableSoundFile). Anything else, an empty path included, counts as missing.
bool SoundFileExists(const std::string& path);

// At load: each sound name, in the order ERASE, BOM, GND, under which no file exists becomes
// "Standard". "Standard" itself is checked too and stays "Standard".
void ReplaceMissingSoundFiles(SettingsRecord& settings,
                              const FileExistsFn& fileExists = SoundFileExists);

}  // namespace tumbix
