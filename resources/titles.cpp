// The titles of the game states.
#include "resources/titles.h"

namespace tumbix {

// A replay returns before the switch, so its title reads "-Replay-" whatever the state; Idle keeps
// the bare base title.
std::string TitleOf(GameState state, bool replaying) {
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

}  // namespace tumbix
