// Builds complete RIFF WAVE file images of unsigned 8-bit mono PCM.
#pragma once

#include <cstdint>
#include <vector>

namespace tumbix {

// "RIFF", size, "WAVE", a 16-byte "fmt " chunk, one "data" chunk and, for an odd data length,
// the pad byte that the RIFF size counts; nothing after it.
std::vector<uint8_t> MakeWave8Mono(uint32_t rate, const std::vector<uint8_t>& samples);

}  // namespace tumbix
