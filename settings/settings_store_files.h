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

// Removes the temporary files ("NAME.tumbix-save-" and six letters or digits) that a save of
// the file at location left when it was cut short, unless a save is running now. Nothing else
// is touched: "NAME.backup" and the like are the user's own copies.
void RemoveLeftoverTemporaries(const QString& location);

}  // namespace tumbix
