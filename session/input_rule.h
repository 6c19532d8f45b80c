// The input rule: what becomes of input and commands that arrive while a game step waits.
#pragma once

namespace tumbix {

// What started the step that waits: a tick of Timer1 (or a replayed event), or the player (a
// drop key, the stick, a command).
enum class StepOrigin { None, Tick, Player };

enum class Arrival { PlayKey, Escape, Joystick, Command };

enum class Fate {
    ActNow,        // no step waits: the input goes to the game at once
    Queue,         // kept, and handed to the game in order once the step has ended
    Drop,          // let go
    MinimiseOnly,  // let go, but the window is minimised at once
};

// While a step waits: commands (menu keys, Start, Stop, Pause, Settings, Exit, activation)
// are kept; the stick's positions are let go (the next poll brings them again); keys that
// arrive during a tick's step belong to no piece and are let go (Escape still minimises),
// while keys that arrive during a landing the player started act on the next piece.
constexpr Fate FateOf(StepOrigin step, Arrival arrival) {
    if (step == StepOrigin::None) {
        return Fate::ActNow;
    }
    switch (arrival) {
        case Arrival::Command:
            return Fate::Queue;
        case Arrival::Joystick:
            return Fate::Drop;
        case Arrival::PlayKey:
            return step == StepOrigin::Player ? Fate::Queue : Fate::Drop;
        case Arrival::Escape:
            return step == StepOrigin::Player ? Fate::Queue : Fate::MinimiseOnly;
    }
    return Fate::Drop;
}

}  // namespace tumbix
