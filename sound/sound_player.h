// The outward face of audio playback: whole WAV files from memory or from disk.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace tumbix {

// The level of every sound, in per cent: 0 silent, 100 as recorded.
inline constexpr int kMinVolume = 0;
inline constexpr int kMaxVolume = 100;

// A sound started while another plays replaces it at once. Data or a file that cannot be
// played gives the default sound (the warning beep) instead; nothing here throws or waits
// for a sound to end.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    // Starts a complete WAV file image and returns how long it plays. The bytes are decoded
    // before this returns, so the caller may free them afterwards.
    virtual std::chrono::milliseconds PlayMemory(std::span<const uint8_t> wav) = 0;
    // Starts the WAV file at path, as PlayMemory.
    virtual std::chrono::milliseconds PlayFile(const std::string& path) = 0;
    // As PlayMemory and PlayFile, but the sound is decoded the first time key is played and
    // kept for the next times, until ForgetKept(key): for the game's effects, which play again
    // and again. Players that keep nothing decode every time.
    virtual std::chrono::milliseconds PlayKept(int key, std::span<const uint8_t> wav) {
        (void)key;
        return PlayMemory(wav);
    }
    virtual std::chrono::milliseconds PlayKeptFile(int key, const std::string& path) {
        (void)key;
        return PlayFile(path);
    }
    virtual void ForgetKept(int key) { (void)key; }
    // Gets ready to play soon, without waiting: a player that opens its output late starts
    // opening it now, so that the first sound need not wait for it. Others ignore it.
    virtual void Prepare() {}
    // The level of every sound from now on, 0 (silent) to 100 (as recorded) per cent; a value
    // outside is taken as the nearest end. Sounds already playing take it at once. A player
    // without output ignores it.
    virtual void SetVolume(int percent) { (void)percent; }
    // Whether an audio device is open. Without one every sound is silent, but it still has
    // its length, so a game that waits for a sound keeps its rhythm.
    virtual bool HasDevice() const = 0;
};

}  // namespace tumbix
