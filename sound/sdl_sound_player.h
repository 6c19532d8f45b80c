// The SDL2 implementation of SoundPlayer, reached only through its factory.
#pragma once

#include <memory>

#include "sound/sound_player.h"

namespace tumbix {

// The format the device is opened with; every sound is converted to it before it plays.
inline constexpr int kPlayerRate = 44100;
inline constexpr int kPlayerChannels = 1;  // samples are signed 16-bit, native byte order
inline constexpr int kPlayerBufferFrames = 512;

// Opens SDL's audio subsystem and its default output device. When either fails the player
// runs silent; it never throws. Any thread may play; destroy the player only when no play call
// is in progress.
std::unique_ptr<SoundPlayer> CreateSdlSoundPlayer();

}  // namespace tumbix
