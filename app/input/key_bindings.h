// The player's own keys and pad buttons for the game's actions, kept in the section Bindings.
//
// Each action may be listed there with the keys and buttons it has ("Pause=P,Q", "Drop=" for
// none at all); an action listed has exactly those, and an action not listed keeps the keys
// it has without any binding: the key table under the settings dialog's choices, the menu's
// G, S and P, and pad buttons 1 and 2 for the two rotations. A key or button that a listed
// action has is taken from the action it had before, so with no bindings the game plays
// exactly as it always has.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/input_mapping.h"
#include "core/settings_record.h"

class QKeyEvent;

namespace tumbix {

class SettingsStore;

enum class BindableAction { Left, Right, DropOne, Drop, RotateUp, RotateDown, Start, Stop, Pause };
inline constexpr int kBindableActionCount = 9;
inline constexpr std::array<BindableAction, kBindableActionCount> kBindableActions = {
    BindableAction::Left,  BindableAction::Right,    BindableAction::DropOne,
    BindableAction::Drop,  BindableAction::RotateUp, BindableAction::RotateDown,
    BindableAction::Start, BindableAction::Stop,     BindableAction::Pause};
// The names of the stored values, in the order of the actions.
inline constexpr std::array<std::string_view, kBindableActionCount> kBindingNames = {
    "Left", "Right", "DropOne", "Drop", "RotateUp", "RotateDown", "Start", "Stop", "Pause"};
inline constexpr std::string_view kBindingsSection = "Bindings";

// The play actions are the game's key actions; Start, Stop and Pause are the menu's commands.
bool IsPlayAction(BindableAction action);
// The game's action code of a play action (5 move left, 1 drop to the bottom, ...).
int32_t ActionCodeOf(BindableAction action);

// The buttons the game's own joystick rule reads (1 to 4); the others act only when bound.
inline constexpr int32_t kRuleButtonsMask = 0xF;

// One key of the keyboard (a Qt key, with the keypad flag for the keypad's keys) or one pad
// button.
struct BoundInput {
    enum class Kind { Key, PadButton };
    Kind kind = Kind::Key;
    int code = 0;  // Qt::Key | Qt::KeypadModifier, or the button's number (1 and up)

    static BoundInput Key(int keyWithKeypad) { return {Kind::Key, keyWithKeypad}; }
    static BoundInput Button(int number) { return {Kind::PadButton, number}; }
    friend bool operator==(const BoundInput&, const BoundInput&) = default;
};

// The stored name: Qt's portable key text ("Q", "Space", "Num+4") or "Button" and the number.
QString InputName(const BoundInput& input);
// The name a player reads: the desktop's key text, or "ボタン 3" (translated).
QString InputLabel(const BoundInput& input);
// The input a stored name stands for; nothing for a name that is no single key of the
// keyboard (a key with Ctrl, Alt or Meta, an unknown name), Escape or F1 (the boss key and
// help, which stay theirs), or a button out of range.
std::optional<BoundInput> ParseInput(QStringView name);
// The key of a key event as a binding names it; nothing for a modifier key on its own and for
// a key that cannot be bound (see ParseInput).
std::optional<BoundInput> InputOfKeyEvent(const QKeyEvent& event);
std::optional<BoundInput> InputOfKey(int key, Qt::KeyboardModifiers modifiers);

struct KeyBindings {
    // Per action, in the order of kBindableActions: nothing when not listed.
    std::array<std::optional<std::vector<BoundInput>>, kBindableActionCount> listed;

    const std::optional<std::vector<BoundInput>>& Listed(BindableAction action) const {
        return listed[static_cast<size_t>(action)];
    }
    std::optional<std::vector<BoundInput>>& Listed(BindableAction action) {
        return listed[static_cast<size_t>(action)];
    }
    bool Empty() const;
    friend bool operator==(const KeyBindings&, const KeyBindings&) = default;
};

// Reads the section. A name that is no bindable input is left out and told in *problems (one
// line each, for stderr); so is an input listed for a second action (the action first in the
// order of kBindableActions keeps it).
KeyBindings LoadKeyBindings(const SettingsStore& store, std::vector<std::string>* problems);
// Writes every action's value in one write: listed ones as their names, the others removed.
// Throws RegistryError when the file cannot be written; it is then as it was.
void SaveKeyBindings(SettingsStore& store, const KeyBindings& bindings);
// Stores only the actions whose inputs differ from before to after (the binding dialog's OK):
// an action the player left alone keeps what the file holds, another instance's change too.
void SaveKeyBindings(SettingsStore& store, const KeyBindings& before, const KeyBindings& after);
// The listed actions as one line for a record's header: "Left=A Pause=P,Q"; empty without any.
std::string BindingsText(const KeyBindings& bindings);

// What an input does now.
struct InputMeaning {
    enum class Kind {
        Unbound,      // nothing at all
        AsSpecified,  // what it does without bindings: the key table, the menu's keys, the
                      // joystick rule
        Bound,        // the action it is bound to
    };
    Kind kind = Kind::Unbound;
    BindableAction action = BindableAction::Left;  // for Bound
};
InputMeaning MeaningOf(const BoundInput& input, const KeyBindings& bindings,
                       const SettingsRecord& settings);

// The action an input has without bindings, under the settings dialog's key choices: nothing
// for an input that plays no bindable action (Escape, a key set to "not used", an unknown key).
std::optional<BindableAction> SpecifiedActionOf(const BoundInput& input,
                                                const SettingsRecord& settings);
// Every input an action has now: the listed ones, or the ones it has without bindings less
// those that a listed action took.
std::vector<BoundInput> EffectiveInputs(BindableAction action, const KeyBindings& bindings,
                                        const SettingsRecord& settings);
// The keys of the menu's Start, Stop and Pause as shortcuts.
QList<QKeySequence> MenuShortcuts(BindableAction action, const KeyBindings& bindings,
                                  const SettingsRecord& settings);
// The buttons of a pad word that still go through the game's joystick rule: buttons 1 to 4
// less those bound to an action and less buttons 1 and 2 when their rotation is listed.
int32_t RuleButtons(int32_t buttons, const KeyBindings& bindings);

// Inputs listed for more than one action, for the binding dialog to show.
struct BindingConflict {
    BoundInput input;
    BindableAction first;
    BindableAction second;
};
std::vector<BindingConflict> ConflictsOf(const KeyBindings& bindings);

}  // namespace tumbix
