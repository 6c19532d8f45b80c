// The menu's commands and what each does in the session's state.
#include "session/menu_rule.h"

#include <algorithm>

namespace tumbix {

MenuEffect EffectOf(MenuCommand command, const Session& session) {
    if (session.Replaying()) {
        // A replay takes no input but its own: Stop ends it, Pause holds it; the window still
        // closes.
        switch (command) {
            case MenuCommand::Stop:
                return MenuEffect::StopReplay;
            case MenuCommand::Pause:
                return MenuEffect::PauseReplay;
            case MenuCommand::Exit:
                return MenuEffect::Close;
            default:
                return MenuEffect::None;
        }
    }
    const bool idle = session.game().State() == GameState::Idle;
    switch (command) {
        case MenuCommand::Start:
        case MenuCommand::Stop:
            return MenuEffect::GameEvent;
        case MenuCommand::Daily:
            // Only a new game: a paused one is resumed by Start, never turned into the day's.
            return idle ? MenuEffect::GameEvent : MenuEffect::None;
        case MenuCommand::Pause:
            // Without a game Pause changes nothing in the rules, but a Pause held through the
            // step that ended the game still reaches them, as every command does (the step's
            // end is told as for any other); it is not offered.
            return MenuEffect::GameEvent;
        case MenuCommand::Exit:
            return MenuEffect::Close;
        case MenuCommand::HighScores:
        case MenuCommand::Settings:
        case MenuCommand::Help:
        case MenuCommand::About:
            return idle ? MenuEffect::OpenDialog : MenuEffect::None;
    }
    return MenuEffect::None;
}

bool Offered(MenuCommand command, const Session& session) {
    if (command == MenuCommand::Pause && !session.Replaying() &&
        session.game().State() == GameState::Idle) {
        return false;  // it would change nothing
    }
    return EffectOf(command, session) != MenuEffect::None;
}

MenuOutcome RunMenuCommand(Session& session, MenuCommand command, Now now) {
    MenuOutcome outcome;
    outcome.effect = EffectOf(command, session);
    switch (outcome.effect) {
        case MenuEffect::GameEvent: {
            outcome.startsGame = (command == MenuCommand::Start || command == MenuCommand::Daily) &&
                                 session.game().State() == GameState::Idle;
            if (command == MenuCommand::Daily) {
                // A clock set outside the days a record can name plays the nearest one.
                const DayNumber day = std::clamp(now.utcDay, kFirstDay, kLastDay);
                outcome.wake =
                    session.Apply({GameEvent::Kind::Daily, static_cast<int32_t>(day)}, now);
                break;
            }
            const GameEvent::Kind kind = command == MenuCommand::Start  ? GameEvent::Kind::Start
                                         : command == MenuCommand::Stop ? GameEvent::Kind::Stop
                                                                        : GameEvent::Kind::Pause;
            outcome.wake = session.Apply(GameEvent::Of(kind), now);
            break;
        }
        case MenuEffect::StopReplay:
            outcome.wake = session.StopReplay(now);
            break;
        case MenuEffect::PauseReplay:
            outcome.wake = session.PauseReplay(!session.ReplayPaused(), now);
            break;
        case MenuEffect::None:
        case MenuEffect::Close:
        case MenuEffect::OpenDialog:
            outcome.wake = session.Pending(now);
            break;
    }
    return outcome;
}

}  // namespace tumbix
