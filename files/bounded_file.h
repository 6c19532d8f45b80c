// Reading a file that anybody may have put in place: regular files only, never waited on, bounded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tumbix {

// What a bounded read found.
struct BoundedRead {
    std::string bytes;       // at most the bound
    bool truncated = false;  // the file holds more than the bound
};

// The bytes of the regular file at path (a link to one counts), or nothing with the reason in
// *why (when given) when it is missing, is not a regular file (a pipe, a device, a folder) or
// cannot be read. The file is looked at before it is opened, opened without waiting (a pipe
// put in its place meanwhile gives no writer to wait for) and checked again once open, so a
// FIFO or /dev/zero costs nothing. At most maxBytes are read: with refuseLarger a file of
// more is refused without reading it, otherwise its first maxBytes are returned, marked
// truncated.
std::optional<BoundedRead> ReadBoundedFile(const std::string& path, size_t maxBytes,
                                           bool refuseLarger, std::string* why = nullptr);

}  // namespace tumbix
