// The titles every front end shows of the game's states, whatever draws them.
#pragma once

#include <string>

#include "core/game_state.h"
#include "resources/string_table.h"

namespace tumbix {

// The base title "Tumbix  " plus "-Play-" or "-Pause-", or "-Replay-" while a record plays
// back. The title reads the same in every language.
inline std::string TitleOf(GameState state, bool replaying) {
    std::string title(LoadStr(kStrBaseTitle));
    if (replaying) {
        return title + "-Replay-";
    }
    switch (state) {
        case GameState::Idle:
            break;
        case GameState::Playing:
            title += "-Play-";
            break;
        case GameState::Paused:
            title += "-Pause-";
            break;
    }
    return title;
}

// What a paused replay's title adds, in the source language (the window's context).
inline constexpr const char* kReplayPausedNote =
    QT_TRANSLATE_NOOP("tumbix::MainWindow", " (一時停止)");

}  // namespace tumbix
