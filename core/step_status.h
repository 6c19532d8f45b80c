// Where a step of the game stopped: at its end, or waiting for its host.
#pragma once

#include <cstdint>

namespace tumbix {

// A landing, a bomb and a game over do not block: where the rules pause, play a sound to its
// end or show the game-over notice, the step returns one of these, and the host calls
// Game::Resume() once the wait is over (the window from a single-shot timer or the notice's
// closing, the simulator at once).
struct StepStatus {
    enum class Wait { Nothing, Pause, Sound, Notice };

    Wait wait = Wait::Nothing;
    int32_t pauseMs = 0;  // how long, for Wait::Pause

    static StepStatus Done() { return {}; }
    static StepStatus PauseFor(int32_t ms) { return {Wait::Pause, ms}; }
    static StepStatus SoundEnd() { return {Wait::Sound, 0}; }
    static StepStatus NoticeClosed() { return {Wait::Notice, 0}; }

    bool Finished() const { return wait == Wait::Nothing; }
};

}  // namespace tumbix
