// The name part of a path, as the sound fields show it.
#pragma once

#include <string>

namespace tumbix {

// The text after the last path separator ('/' everywhere; also '\' and the drive colon on
// Windows); the whole text when there is none. "Standard" stays "Standard".
std::string FileNamePart(const std::string& path);

}  // namespace tumbix
