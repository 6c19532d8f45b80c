// Bounded, non-blocking reads of regular files.
#include "files/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tumbix {

namespace {

// Owns one file descriptor and closes it on scope exit, so each early return in ReadBoundedFile
// releases it. A negative value, from a failed open, is never closed.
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

// Writes reason into *why only when the caller passed a place for it, then returns nullopt, so a
// call site can return Fail(...) directly.
std::nullopt_t Fail(std::string* why, std::string reason) {
    if (why != nullptr) {
        *why = std::move(reason);
    }
    return std::nullopt;
}

// Why a file with this status is not read, or an empty text.
std::string Refusal(const struct stat& info, size_t maxBytes, bool refuseLarger) {
    // stat and fstat follow symbolic links, so a link to a regular file passes this test.
    if (!S_ISREG(info.st_mode)) {
        return "not a regular file";
    }
    // The size is tested only when refusing; otherwise a large file is read up to maxBytes.
    if (refuseLarger && static_cast<uint64_t>(info.st_size) > maxBytes) {
        return "larger than " + std::to_string(maxBytes) + " bytes";
    }
    return {};
}

}  // namespace

std::optional<BoundedRead> ReadBoundedFile(const std::string& path, size_t maxBytes,
                                           bool refuseLarger, std::string* why) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return Fail(why, path.empty() ? "no file" : std::strerror(errno));
    }
    if (std::string refusal = Refusal(info, maxBytes, refuseLarger); !refusal.empty()) {
        return Fail(why, std::move(refusal));
    }
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        return Fail(why, std::strerror(errno));
    }
    // The open descriptor is checked again because the path may have been replaced between stat
    // and open.
    if (std::string refusal = Refusal(info, maxBytes, refuseLarger); !refusal.empty()) {
        return Fail(why, std::move(refusal));
    }
    BoundedRead result;
    // The size it has now; a file that grows meanwhile is read no further than the bound.
    const size_t want =
        std::min(maxBytes, static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 1);
    // want is one byte more than the size fstat saw, capped at maxBytes. Example: a 10-byte file
    // with maxBytes 100 asks for 11 and normally reads 10, stopping at end of file.
    result.bytes.resize(want);
    size_t read = 0;
    while (read < want) {
        const ssize_t got = ::read(file.get(), result.bytes.data() + read, want - read);
        // A read interrupted by a signal is retried and does not count as a failure.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Fail(why, std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        read += static_cast<size_t>(got);
    }
    result.bytes.resize(read);
    // truncated needs both a full buffer and a fstat size above the bound. A file that grew past
    // the bound after fstat reads up to want bytes but is not marked truncated.
    result.truncated = read == maxBytes && static_cast<uint64_t>(info.st_size) > maxBytes;
    if (refuseLarger && result.truncated) {
        return Fail(why, "larger than " + std::to_string(maxBytes) + " bytes");
    }
    return result;
}

}  // namespace tumbix
