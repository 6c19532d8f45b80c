// Title texts of the three game states.
#include "core/game_state.h"

#include "resources/string_table.h"

namespace tumbix {

std::string TitleText(GameState state) {
    std::string title(LoadStr(kStrBaseTitle));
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

const char* StateName(GameState state) {
    switch (state) {
        case GameState::Idle:
            return "Idle";
        case GameState::Playing:
            return "Playing";
        case GameState::Paused:
            return "Paused";
    }
    return "";
}

}  // namespace tumbix
