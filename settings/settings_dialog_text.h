// The texts the settings dialog shows: the name part of a path, and the option table's texts in
// the player's language.
#pragma once

#include <QString>
#include <string>

#include "core/option_text.h"

namespace tumbix {

// The text after the last path separator ('/' everywhere; also '\' and the drive colon on
// Windows); the whole text when there is none. "Standard" stays "Standard".
std::string FileNamePart(const std::string& path);

// The text as the installed translation has it; a text without a context as it is.
QString DialogText(const OptionText& text);

}  // namespace tumbix
