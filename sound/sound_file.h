// The one test a sound file must pass before it is played, and its reading without blocking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumbix {

// The largest sound file that is played; a larger one counts as a file that cannot be played,
// so that no effect reads more than this on the window thread.
inline constexpr int64_t kMaxSoundFileBytes = int64_t{16} << 20;

// True when path names a regular file (a link to one counts) of at most kMaxSoundFileBytes.
// The file is looked at, not opened: a pipe, a device or a folder is never touched.
bool IsPlayableSoundFile(const std::string& path);

// The bytes of a file that passes IsPlayableSoundFile, or nothing. The file is opened without
// waiting (a pipe put in its place after the check would otherwise block the open), checked
// again on the open file, and read up to the size it had then.
std::optional<std::vector<uint8_t>> ReadSoundFile(const std::string& path);

}  // namespace tumbix
