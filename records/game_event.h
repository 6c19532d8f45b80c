// One event the game receives from its surroundings, as plain data: what a record holds and
// what a replay hands back to the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace tumbix {

struct GameEvent {
    enum class Kind {
        Tick,
        Key,
        Joystick,
        SysCommand,
        BoundKey,
        Start,
        Stop,
        Pause,
        Activate,
        Deactivate,
        Daily,  // Start of the daily game of the day numbered code, from Idle only
    };
    Kind kind = Kind::Tick;
    int32_t code = 0;  // the virtual key, the joystick's buttons, the command id, the bound
                       // key's action code or the daily game's day
    uint16_t x = 0;    // joystick position
    uint16_t y = 0;

    static GameEvent Of(Kind kind) { return {kind}; }
    // The event of an input message: a key, a joystick position or a system-menu command.
    static GameEvent FromMessage(const InputMessage& message);
    friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

// Hands the event to the game, as the window's menu, hooks and timer do.
[[nodiscard]] StepStatus Apply(Game& game, const GameEvent& event);

// The event as a tumbix-sim script line ("tick", "key 37", "joy 1 0 32768", "start", ...; a
// bound key as "bound 5").
std::string ScriptLine(const GameEvent& event);

}  // namespace tumbix
