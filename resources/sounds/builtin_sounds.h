// The built-in sounds embedded in the program, looked up by name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tumbix {

// Names of the two system beeps; the three effects are "Tum1" to "Tum3".
inline constexpr std::string_view kWarningBeepSound = "BeepWarning";
inline constexpr std::string_view kInformationBeepSound = "BeepInformation";

struct BuiltinSoundEntry {
    std::string_view name;
    std::span<const uint8_t> wav;  // the complete RIFF WAVE file
};

// Every embedded sound (generated at build time).
std::span<const BuiltinSoundEntry> BuiltinSoundTable();

// The WAV file image of the named sound; empty for a name that is not built in.
std::span<const uint8_t> BuiltinSound(std::string_view name);

}  // namespace tumbix
