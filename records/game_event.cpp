// Events between the game and its surroundings, and their script lines.
#include "records/game_event.h"

#include <array>
#include <utility>

#include "core/daily.h"

namespace tumbix {

namespace {

using Kind = GameEvent::Kind;

// The events that are one word in a script.
constexpr std::array<std::pair<Kind, std::string_view>, 6> kWords = {{
    {Kind::Tick, "tick"},
    {Kind::Start, "start"},
    {Kind::Stop, "stop"},
    {Kind::Pause, "pause"},
    {Kind::Activate, "activate"},
    {Kind::Deactivate, "deactivate"},
}};

}  // namespace

GameEvent GameEvent::FromMessage(const InputMessage& message) {
    switch (message.kind) {
        case InputMessage::Kind::KeyDown:
            // Only the key code is kept; the joystick kind also keeps its position.
            return {Kind::Key, message.code};
        case InputMessage::Kind::JoyMove:
            return {Kind::Joystick, message.code, message.x, message.y};
        case InputMessage::Kind::BoundKey:
            return {Kind::BoundKey, message.code};
        case InputMessage::Kind::SysCommand:
        // A system command and any other message both become a SysCommand event carrying the
        // message's code.
        case InputMessage::Kind::Other:
            break;
    }
    // Placed after the switch, so any kind that does not return above, including a value outside
    // the named kinds, ends here.
    return {Kind::SysCommand, message.code};
}

StepStatus Apply(Game& game, const GameEvent& event) {
    switch (event.kind) {
        case Kind::Tick:
            // Input events are rebuilt into input messages and handed on as the window would hand
            // them; the game's own status is returned.
            return game.Timer1Timer();
        case Kind::Key:
            return game.AppMessage(InputMessage::Key(event.code));
        case Kind::Joystick:
            return game.AppMessage(InputMessage::Joy(event.code, event.x, event.y));
        case Kind::SysCommand:
            return game.AppMessage(InputMessage::SysCommand(event.code));
        case Kind::BoundKey:
            return game.AppMessage(InputMessage::BoundKey(event.code));
        case Kind::Start:
            return game.GameGameClick();
        case Kind::Stop:
            // Stop, Pause, Activate and Deactivate give back no status of their own, so each
            // reports Done.
            game.GameStopClick();
            break;
        case Kind::Pause:
            game.GamePauseClick();
            break;
        case Kind::Activate:
            game.AppOnActivate();
            break;
        case Kind::Deactivate:
            game.AppOnDeactivate();
            break;
        case Kind::Daily:
            // Only a new game: Start's resuming of a paused one is not the daily game's.
            if (game.State() == GameState::Idle) {
                return game.GameGameClick();
            }
            break;
    }
    return StepStatus::Done();
}

std::string ScriptLine(const GameEvent& event) {
    switch (event.kind) {
        case Kind::Key:
            return "key " + std::to_string(event.code);
        case Kind::Joystick:
            return "joy " + std::to_string(event.code) + ' ' + std::to_string(event.x) + ' ' +
                   std::to_string(event.y);
        case Kind::SysCommand:
            return "syscmd " + std::to_string(event.code);
        case Kind::BoundKey:
            return "bound " + std::to_string(event.code);
        case Kind::Daily:
            // The code holds the day number, written as a date by DayText.
            return "daily " + DayText(event.code);
        default:
            break;
    }
    // The kinds with no arguments are single words, looked up in kWords.
    for (const auto& [kind, word] : kWords) {
        if (kind == event.kind) {
            return std::string(word);
        }
    }
    // Every named kind is handled above, so only a value outside them gets an empty line.
    return {};
}

}  // namespace tumbix
