// The outward face of audio playback: whole WAV files from memory or from disk.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tumbix {

// A sound started while another plays replaces it at once. Data or a file that cannot be
// played gives the default sound (the warning beep) instead; nothing here throws.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    // Plays a complete WAV file image. A synchronous play returns when the sound has ended
    // (or has been replaced by another); an asynchronous one returns at once. The bytes are
    // decoded before this returns, so the caller may free them afterwards.
    virtual void PlayMemory(std::span<const uint8_t> wav, bool synchronous) = 0;
    // Plays the WAV file at path, with the same timing as PlayMemory.
    virtual void PlayFile(const std::string& path, bool synchronous) = 0;
    // Whether an audio device is open. Without one every sound is silent, but a synchronous
    // play still takes the sound's duration, so the game keeps its rhythm.
    virtual bool HasDevice() const = 0;
};

}  // namespace tumbix
