// SettingsMenu: what the settings menu's choices do: the settings dialog, the key bindings, the
// sound level, the game's own key repeat, the symbol layer and the language.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "app/window/comfort_options.h"
#include "app/window/window_menus.h"

class QObject;
class QWidget;

namespace tumbix {

class InputRouter;
class KeyBindingDialog;
class Session;
class SettingsStore;
class SoundOutput;
class TileSet;

// The zoom is the window placement's, as it depends on the screen. A comfort option or a key
// binding acts at once and is stored as the player changed it, so another instance's choice of
// the others stays; one that cannot be stored still holds until the program ends, and a message
// box says it will not be kept.
class SettingsMenu {
  public:
    // What the menu needs of the window besides what its choices act on.
    struct Window {
        QWidget* parent = nullptr;  // of the dialogs and message boxes
        // Runs a modal dialog; commands that arrive meanwhile wait for its end.
        std::function<void(const std::function<void()>&)> runModal;
        // Runs a task of the window's (kTaskRepaint ...) once no step waits.
        std::function<void(int task)> task;
        std::function<void()> showHelp;
        // The settings dialog was left, either way: the board is reset.
        std::function<void()> resetBoard;
    };

    // comfort is the window's, read at start from store; the key repeat it holds acts from now.
    // actions are the window's commands, filled once its menus are built.
    SettingsMenu(ComfortOptions& comfort, SettingsStore& store, Session& session,
                 SoundOutput& sound, TileSet& tiles, InputRouter& router,
                 const MenuActions& actions, Window window);

    // The menu's tasks and its key repeat, symbol and language choices act through these.
    void Offer(MenuChoices& choices);

    // 各種設定: a new dialog each time, filled from the record.
    void RunSettings();
    // The key-binding dialog; what its OK sets acts at once.
    void ChooseBindings();
    // The sound level dialog: the level is heard as it is tried, and Cancel takes it back.
    void ChooseVolume();
    // 0 to 100 %.
    void SetVolume(int percent);
    void SetKeyRepeat(bool own, int delayMs, int intervalMs);
    void SetSymbols(bool on);
    // "" follows the desktop, else "ja" or "en"; every open window shows it at once.
    void SetLanguage(const std::string& language);
    // An option the player chose could not be stored: a message box says so.
    void TellSaveFailure(const std::string& failure);
    // A window of the binding dialog while it is open: its keys are being bound, not played.
    bool Binding(const QObject* receiver) const;

  private:
    // A game under way waits paused while a dialog takes the keys: a falling piece would not
    // wait. The pause is the menu's own, so the record notes it as any other.
    void PauseForDialog();
    // Stores the options the player changed since before; a failure is told.
    void StoreComfort(const ComfortOptions& before);

    ComfortOptions& comfort_;
    SettingsStore& store_;
    Session& session_;
    SoundOutput& sound_;
    TileSet& tiles_;
    InputRouter& router_;
    const MenuActions& actions_;
    Window window_;
    QPointer<KeyBindingDialog> bindingDialog_;  // while it is open: it captures pad buttons
};

}  // namespace tumbix
