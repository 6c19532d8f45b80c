// Names of the three game states.
#include "core/game_state.h"

namespace tumbix {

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
