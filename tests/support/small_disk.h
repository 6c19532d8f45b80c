// A small, full file system over a test's folder: a tmpfs mounted in a mount namespace of the
// test process's own (root only, as in CI), filled up to a chosen number of free bytes.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace tumbix::test {

// Mounts a tmpfs of `bytes` over folder, seen by this process only. Returns why it cannot be
// done (not root, no namespaces), for the test to skip with, or nothing once mounted.
inline std::optional<std::string> MountSmallDisk(const std::string& folder, size_t bytes) {
    if (::geteuid() != 0) {
        return "a small file system needs root (CI runs as root)";
    }
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("no mount namespace: ") + std::strerror(errno);
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return std::string("no tmpfs: ") + std::strerror(errno);
    }
    return std::nullopt;
}

// Takes the small file system off folder again, so that the folder can be removed.
inline void UnmountSmallDisk(const std::string& folder) {
    ::umount2(folder.c_str(), MNT_DETACH);
}

// Fills the file system of folder with a filler file until no more than `leave` bytes are
// free (rounded to its pages). Returns whether it got there.
inline bool FillDisk(const std::string& folder, size_t leave) {
    const std::string path = folder + "/filler";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::vector<char> page(4096, 'x');
    off_t size = 0;
    while (::write(fd, page.data(), page.size()) > 0) {
        size += static_cast<off_t>(page.size());
    }
    const bool full = errno == ENOSPC;
    const off_t kept =
        size - static_cast<off_t>((leave + page.size() - 1) / page.size() * page.size());
    const bool ok = full && kept >= 0 && ::ftruncate(fd, kept) == 0;
    ::close(fd);
    return ok;
}

}  // namespace tumbix::test
