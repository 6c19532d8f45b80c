// A player without any audio output: every sound is silent but lasts as long as it would play,
// so a game that waits for its sounds keeps its rhythm where no sound library can be loaded.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "sound/sound_player.h"

namespace tumbix {

// How long a WAV file image plays, counted from its header as the sound library's decoder
// counts it: whole sample frames of the data chunk (as much of it as the image holds) at the
// sample rate. Uncompressed PCM of 8, 16, 24 or 32 bits, 32-bit float, A-law and mu-law, also
// in the extensible format; nothing for anything else (compressed ADPCM among them) or for
// data the library would refuse.
std::optional<std::chrono::microseconds> WavPlayingTime(std::span<const uint8_t> wav);

class SilentSoundPlayer final : public SoundPlayer {
  public:
    // A sound that cannot be read lasts as long as the warning beep that would replace it.
    std::chrono::milliseconds PlayMemory(std::span<const uint8_t> wav) override;
    std::chrono::milliseconds PlayFile(const std::string& path) override;
    bool HasDevice() const override { return false; }
};

}  // namespace tumbix
