// The store's checks of its file and lock file, and the removal of leftover temporary files.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace tumbix {

// Why the path cannot be used as a file of the store (it is a folder, a pipe, a device, or
// cannot be looked at), or nothing when it is a regular file or is not there. With
// followLinks a link counts as what it points to; without, a link is refused.
std::optional<std::string> NotARegularFile(const QString& path, bool followLinks);

// Whether the lock file can be taken within a short while. A lock that another program holds
// longer, or that cannot be created or removed, makes the write fail instead of waiting.
bool LockAvailable(const QString& lockPath);

// Removes the temporary files ("NAME." and six letters) that a save of the file at location
// left when it was cut short, unless a save is running now.
void RemoveLeftoverTemporaries(const QString& location);

}  // namespace tumbix
