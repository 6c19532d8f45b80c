// Sound files: a regular file of bounded size, opened without blocking and read whole.
#include "sound/sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tumbix {

namespace {

bool Playable(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size <= kMaxSoundFileBytes;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

bool IsPlayableSoundFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && Playable(info);
}

std::optional<std::vector<uint8_t>> ReadSoundFile(const std::string& path) {
    if (!IsPlayableSoundFile(path)) {
        return std::nullopt;
    }
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !Playable(info)) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + read, bytes.size() - read);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;  // the file shrank meanwhile: what is there is what plays
        }
        read += static_cast<size_t>(got);
    }
    bytes.resize(read);
    return bytes;
}

}  // namespace tumbix
