// The built-in sounds as sample data: the three effects and the two system beeps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumbix {

struct SoundDesign {
    std::string name;              // resource name, also the file name without ".wav"
    uint32_t rate;                 // samples per second
    std::vector<uint8_t> samples;  // unsigned 8-bit mono
};

// Every built-in sound, in a fixed order: "Tum1" to "Tum3", then the warning and the
// information beep.
std::vector<SoundDesign> AllSoundDesigns();

}  // namespace tumbix
