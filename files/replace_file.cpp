// Atomic replacement of a file through a temporary file of its own.
#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace tumbix {

namespace {

constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Builds "what: reason" into *why only when the caller asked for it, and always returns false so a
// failing step can simply return its result.
bool Fail(std::string* why, const std::string& what, int error) {
    if (why != nullptr) {
        *why = what + ": " + std::strerror(error);
    }
    return false;
}

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    // Keeps the trailing slash: "a/b.txt" gives "a/", "/x" gives "/", and a bare name with no
    // slash gives "." so the folder can still be opened.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Where the bytes go: a link followed to its end, else the path itself.
std::string Target(const std::string& path, bool followLink) {
    if (!followLink) {
        return path;
    }
    char resolved[PATH_MAX];
    // realpath resolves every link and relative part along the way; it fails when the file does
    // not exist yet, and then the path is used as given.
    if (::realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return path;  // not there yet (or a dangling link): the path itself is created
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered, so the loop keeps handing over the rest until
        // nothing is left.
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            // A write that takes nothing is given ENOSPC so that the caller's errno still names a
            // reason.
            if (wrote == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}

}  // namespace

bool IsSaveTemporaryOf(std::string_view name, std::string_view fileName) {
    // The length alone rules out most names: for "a.txt" only names of 5 + 13 + 6 = 24 characters
    // can match, with the six after the mark drawn from kNameCharacters.
    if (name.size() != fileName.size() + kSaveMark.size() + 6 || !name.starts_with(fileName) ||
        name.substr(fileName.size(), kSaveMark.size()) != kSaveMark) {
        return false;
    }
    for (const char c : name.substr(fileName.size() + kSaveMark.size())) {
        if (kNameCharacters.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, bool followLink,
                 std::string* why) {
    const std::string target = Target(path, followLink);
    struct stat old {};
    // Without followLink a link at path is not a regular file, so it counts as new and the file
    // replacing it gets the default permissions.
    const bool replacing = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // rename needs only the folder's permission, so this check keeps a file that is not writable
    // from being replaced anyway.
    if (replacing && ::access(target.c_str(), W_OK) != 0) {
        return Fail(why, target, errno);
    }
    std::random_device seed;
    std::mt19937 random(seed());
    std::string temporary;
    int fd = -1;
    // O_EXCL fails with EEXIST when a name is taken, and then a fresh name is drawn, up to 100
    // times; any other error ends the save at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + std::string(kSaveMark);
        for (int i = 0; i < 6; ++i) {
            temporary += kNameCharacters[random() % kNameCharacters.size()];
        }
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return Fail(why, target, errno);
        }
    }
    if (fd < 0) {
        // Reached only when all 100 names drawn were taken.
        return Fail(why, target, EEXIST);
    }
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Fail(why, target, error);
    };
    // Masking with 07777 keeps the permission bits, including setuid, setgid and sticky, and drops
    // the file-type bits.
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        return abandon(errno);
    }
    // The content is synced before the rename, so that the name never points to a file whose bytes
    // are not yet on disk.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        return abandon(errno);
    }
    // close can still report a failed write; the descriptor is gone either way, so only the
    // temporary name is removed.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Fail(why, target, error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Fail(why, target, error);
    }
    // The new name reaches the disk with the folder.
    const int folder = ::open(Folder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail the save, because the rename has
    // already taken place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace tumbix
