// What every front end shows of the session, whatever draws it: the title of each state and
// how long the notice of a game's or a replay's end lets go of keys.
#pragma once

#include <chrono>
#include <string>

#include "core/game_state.h"
#include "resources/string_table.h"

namespace tumbix {

// The base title "Tumbix  " plus "-Play-" or "-Pause-", or "-Replay-" while a record plays
// back. The title reads the same in every language.
std::string TitleOf(GameState state, bool replaying);

// What a paused replay's title adds, in the source language (the window's context).
inline constexpr const char* kReplayPausedNote =
    QT_TRANSLATE_NOOP("tumbix::MainWindow", " (一時停止)");

// How long the notice of a game's or a replay's end lets go of every key after it appears: the
// drop key that ended the game must not close it before it is seen.
inline constexpr std::chrono::milliseconds kNoticeKeyGuard{500};

}  // namespace tumbix
