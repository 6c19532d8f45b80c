// Sound files: a regular file of bounded size, opened without blocking and read whole.
#include "sound/sound_file.h"

#include <sys/stat.h>

#include "files/bounded_file.h"

namespace tumbix {

namespace {

bool Playable(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size <= kMaxSoundFileBytes;
}

}  // namespace

bool IsPlayableSoundFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && Playable(info);
}

std::optional<std::vector<uint8_t>> ReadSoundFile(const std::string& path) {
    const std::optional<BoundedRead> read =
        ReadBoundedFile(path, static_cast<size_t>(kMaxSoundFileBytes), true);
    if (!read) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(read->bytes.begin(), read->bytes.end());
}

}  // namespace tumbix
