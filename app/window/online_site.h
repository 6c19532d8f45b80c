// The address of the browser edition that shared games link to: the build's, or the player's
// own from the store ([Online] Site=), say a copy of the page on a server of their own.
#pragma once

#include <string>

namespace tumbix {

class SettingsStore;

// The address this build was made for (the CMake option TUMBIX_SITE_URL).
std::string BuiltSite();

// [Online] Site= when it holds an http or https address, else BuiltSite(). Only read: the
// key is the player's to write, and an unset key follows the build's address as it changes.
std::string OnlineSite(const SettingsStore& store);

}  // namespace tumbix
