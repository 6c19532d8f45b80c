// InputRouter: the player's keys and pad buttons on their way to the session: Qt's key events,
// the boss key, bound keys and buttons, and the game's own key repeat.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "app/input/key_bindings.h"
#include "app/input/keys_seen_down.h"
#include "core/input_mapping.h"

class QEvent;
class QWidget;

namespace tumbix {

class KeyRepeater;
class Session;

// The game's own repeat tells a held bound key by its action code above this, apart from the
// table's virtual keys.
inline constexpr int32_t kBoundRepeatBase = 0x10000;

class InputRouter : public QObject {
  public:
    // Where the routed input goes.
    struct Targets {
        std::function<void(const InputMessage&)> play;  // to the session, with the time
        // A bound Start, Stop or Pause, acted on as its menu shortcut would be.
        std::function<void(BindableAction)> command;
        // A key on the main window, with nothing over it, during a replay.
        std::function<void(int qtKey)> replayKey;
        // A window whose keys are not play (the help text, a key being bound).
        std::function<bool(const QObject* receiver)> notPlay;
    };

    // window is the main window, whose keys are the game's; session tells the state and the
    // options the keys are read by; the player's own keys are read from store (what cannot be
    // read is told on stderr).
    InputRouter(QWidget& window, const Session& session, Targets targets,
                const SettingsStore& store);

    // An event the application took from its queue: key presses and releases are routed.
    void Event(QObject* receiver, QEvent* event);
    // One poll of the pad: the buttons the joystick rule reads go to the game as a joystick
    // message; bound buttons act as their actions as they go down.
    void Pad(int32_t buttons, uint16_t x, uint16_t y);
    // While set, every poll's buttons are also handed here (a dialog binding a button).
    void CapturePad(std::function<void(int32_t buttons)> capture) { capture_ = std::move(capture); }

    const KeyBindings& Bindings() const { return bindings_; }
    // The player's own keys from now on; a key held now may mean something else once it is up.
    void SetBindings(KeyBindings bindings);
    // The game's own key repeat instead of the desktop's, at this pace.
    void SetRepeat(bool own, int delayMs, int intervalMs);
    // Every held key is let go: focus lost, the keys' releases go to another program.
    void ReleaseAll();
    // The window closed: nothing more is routed.
    void Close() { closed_ = true; }

  private:
    void Key(QObject* receiver, const QKeyEvent& key, bool press);
    // A key or pad button bound to a play action went down (or up, for the game's repeat).
    void BoundPlay(BindableAction action, bool press, bool autoRepeat, bool ownRepeat);
    // Escape, or a key whose stored action is Escape's: pause and minimise.
    bool IsBossKey(int32_t vk) const;
    // The key went to the main window itself, with no menu, popup or dialog open over it.
    bool NothingOverTheWindow(const QObject* receiver) const;
    // Whether a key's action is one the game's own repeat repeats: a move or a one-row drop.
    static bool Repeatable(KeyAction action);

    QWidget& window_;
    const Session& session_;
    Targets targets_;
    KeyBindings bindings_;
    KeyRepeater* repeater_ = nullptr;
    bool ownRepeat_ = false;
    KeysSeenDown keysSeen_;
    KeysSeenDown boundKeysSeen_;  // by the bound key's Qt code
    int32_t padButtonsDown_ = 0;
    std::function<void(int32_t)> capture_;
    bool closed_ = false;
};

}  // namespace tumbix
