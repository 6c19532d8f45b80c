// The menu's commands and what each does in the session's state: the one rule that the window's
// menu and keys, the page's menu and keys, and what either greys, follow.
#pragma once

#include <array>

#include "session/session.h"

namespace tumbix {

// The commands of the game menu (開始, 停止, 一時停止, ハイスコア, 終了) and of the others, in the
// order front ends number them; 今日のゲーム (the daily game) came later and is numbered last.
enum class MenuCommand { Start, Stop, Pause, HighScores, Exit, Settings, Help, About, Daily };
inline constexpr std::array kMenuCommands = {
    MenuCommand::Start,      MenuCommand::Stop,  MenuCommand::Pause,
    MenuCommand::HighScores, MenuCommand::Exit,  MenuCommand::Settings,
    MenuCommand::Help,       MenuCommand::About, MenuCommand::Daily};

// What a command does now.
enum class MenuEffect {
    None,         // nothing: the command cannot act now (a front end greys it)
    GameEvent,    // the game's Start, Stop or Pause, carried out at once
    StopReplay,   // the replay ends where it is
    PauseReplay,  // the replay holds still, or goes on
    Close,        // the program ends: the front end closes its window
    OpenDialog,   // the front end opens its own window or dialog for the command
};

// What the command does in the session's present state. During a replay only Stop, Pause and
// Exit act; the table, the settings, the help and the about box wait for a game's end.
MenuEffect EffectOf(MenuCommand command, const Session& session);

// Whether a front end offers the command now (it greys the others): those that act, but Pause
// without a game or a replay. Stop and Exit are always offered, as a press of them is never
// harmful.
bool Offered(MenuCommand command, const Session& session);

// What running a command did.
struct MenuOutcome {
    MenuEffect effect = MenuEffect::None;
    Wake wake;                // what the session waits for afterwards
    bool startsGame = false;  // Start or Daily began a new game from Idle (not a resume)
};

// Runs a command that the session handed back or the player gave while no step waits: the
// session's part is done here; the front end closes or opens its dialog as the outcome says.
// Daily starts the daily game of now's UTC day.
MenuOutcome RunMenuCommand(Session& session, MenuCommand command, Now now);

}  // namespace tumbix
