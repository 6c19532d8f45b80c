// The main window's menus as tables: the game and settings menus with the comfort and language
// choices, and the tray's menu. The window owns what is built and acts on what is chosen.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/input/key_bindings.h"
#include "session/menu_rule.h"

class QAction;
class QMenuBar;
class QSystemTrayIcon;
class QWidget;

namespace tumbix {

class LiveTexts;
class WindowPlacement;
struct ComfortOptions;

// The menu commands, as the session's menu rule numbers them.
using Command = MenuCommand;
// Tasks of the window's own that wait, as commands do, for a step or a dialog to end; numbered
// apart from the commands, as the session hands both back.
inline constexpr int kTaskChooseVolume = 100;
inline constexpr int kTaskRepaint = 101;
inline constexpr int kTaskBindKeys = 102;

// The commands' actions, by Command.
using MenuActions = std::array<QAction*, kMenuCommands.size()>;

// What the menus' choices do.
struct MenuChoices {
    std::function<void(Command)> command;
    std::function<void(int task)> task;  // the volume and the key-binding dialogs
    std::function<void(bool own, int delayMs, int intervalMs)> keyRepeat;
    std::function<void(bool on)> symbols;
    std::function<void(const std::string& language)> language;
};

// Builds the menus into bar; their shortcuts act on window. comfort is read when a choice is
// made (a repeat pace keeps the other one). Returns the commands' actions, by Command.
MenuActions BuildMenus(QWidget& window, QMenuBar* bar, LiveTexts& texts,
                       const ComfortOptions& comfort, WindowPlacement& placement,
                       MenuChoices choices);

// Start, Stop and Pause answer to the player's own keys (or their defaults).
void ApplyBindings(const MenuActions& actions, const KeyBindings& bindings,
                   const SettingsRecord& settings);
// A bound Start, Stop or Pause acts as its menu shortcut would.
void TriggerBound(const MenuActions& actions, BindableAction bound);

// The tray icon with its menu (centre the window), or null where the desktop has no tray.
QSystemTrayIcon* BuildTray(QWidget& window, LiveTexts& texts, std::function<void()> centre);

}  // namespace tumbix
