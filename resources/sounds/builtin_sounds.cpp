// Looks built-in sounds up by their exact name.
#include "resources/sounds/builtin_sounds.h"

namespace tumbix {

std::span<const uint8_t> BuiltinSound(std::string_view name) {
    for (const BuiltinSoundEntry& entry : BuiltinSoundTable()) {
        if (entry.name == name) {
            return entry.wav;
        }
    }
    return {};
}

}  // namespace tumbix
