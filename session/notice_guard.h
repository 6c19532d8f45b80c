// How long the notice of a game's or a replay's end lets go of every key after it appears, in
// every front end: the drop key that ended the game must not close it before it is seen.
#pragma once

#include <chrono>

namespace tumbix {

inline constexpr std::chrono::milliseconds kNoticeKeyGuard{500};

}  // namespace tumbix
