// The bindings' names and what each action has now, as far as the binding dialog needs them.
#include "app/key_bindings.h"

#include <QKeyEvent>
#include <algorithm>

namespace tumbix {

namespace {

// Adds the keypad modifier bit to the key code, so keypad 8 and the main-row 8 are different
// bindable keys.
constexpr int Keypad(Qt::Key key) {
    return key | static_cast<int>(Qt::KeypadModifier);
}

// The keys of the settings dialog's key table, Key1 to Key9.
constexpr std::array<int, 9> kTableKeys = {Qt::Key_Up,        Qt::Key_Down,      Qt::Key_Space,
                                           Qt::Key_X,         Qt::Key_Z,         Keypad(Qt::Key_8),
                                           Keypad(Qt::Key_5), Keypad(Qt::Key_0), Keypad(Qt::Key_2)};

// Inverse of ActionCodeOf for the play actions: 5 gives Left, 1 gives Drop, and any code without a
// case here (4, 7, 9, ...) gives no action, so that table key is left out of the defaults.
std::optional<BindableAction> ActionOfCode(int32_t code) {
    switch (code) {
        case 0:
            return BindableAction::DropOne;
        case 1:
            return BindableAction::Drop;
        case 2:
            return BindableAction::RotateUp;
        case 3:
            return BindableAction::RotateDown;
        case 5:
            return BindableAction::Left;
        case 6:
            return BindableAction::Right;
        default:
            return std::nullopt;
    }
}

// Every input the game has without bindings, with its action, in the order a player meets
// them: the fixed sideways keys, the key table, the menu's keys, the pad's buttons.
std::vector<std::pair<BoundInput, BindableAction>> SpecifiedInputs(const SettingsRecord& settings) {
    std::vector<std::pair<BoundInput, BindableAction>> inputs = {
        {BoundInput::Key(Qt::Key_Left), BindableAction::Left},
        {BoundInput::Key(Keypad(Qt::Key_4)), BindableAction::Left},
        {BoundInput::Key(Qt::Key_Right), BindableAction::Right},
        {BoundInput::Key(Keypad(Qt::Key_6)), BindableAction::Right},
    };
    // A table key whose code maps to no action adds nothing; with settings.Key[2] == 1, Space
    // becomes a default input of Drop.
    for (size_t i = 0; i < kTableKeys.size(); ++i) {
        if (const auto action = ActionOfCode(settings.Key[i])) {
            inputs.emplace_back(BoundInput::Key(kTableKeys[i]), *action);
        }
    }
    inputs.emplace_back(BoundInput::Key(Qt::Key_G), BindableAction::Start);
    inputs.emplace_back(BoundInput::Key(Qt::Key_S), BindableAction::Stop);
    inputs.emplace_back(BoundInput::Key(Qt::Key_P), BindableAction::Pause);
    inputs.emplace_back(BoundInput::Button(1), BindableAction::RotateUp);
    inputs.emplace_back(BoundInput::Button(2), BindableAction::RotateDown);
    return inputs;
}

// Modifiers pressed alone can never be bound; InputOfKey refuses them.
bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Every action except the three game commands Start, Stop and Pause.
bool IsPlayAction(BindableAction action) {
    return action != BindableAction::Start && action != BindableAction::Stop &&
           action != BindableAction::Pause;
}

// Start, Stop, Pause and any other action without a case here all give 9.
int32_t ActionCodeOf(BindableAction action) {
    switch (action) {
        case BindableAction::Left:
            return 5;
        case BindableAction::Right:
            return 6;
        case BindableAction::DropOne:
            return 0;
        case BindableAction::Drop:
            return 1;
        case BindableAction::RotateUp:
            return 2;
        case BindableAction::RotateDown:
            return 3;
        default:
            return 9;
    }
}

// Gives the stored form: "Button3" for pad button 3, else Qt's portable key text, which ParseInput
// reads back.
QString InputName(const BoundInput& input) {
    if (input.kind == BoundInput::Kind::PadButton) {
        return QStringLiteral("Button%1").arg(input.code);
    }
    return QKeySequence(input.code).toString(QKeySequence::PortableText);
}

// Same as InputName but for display: a localised button label and the platform's native key text.
QString InputLabel(const BoundInput& input) {
    if (input.kind == BoundInput::Kind::PadButton) {
        return QStringLiteral("ボタン %1").arg(input.code);
    }
    return QKeySequence(input.code).toString(QKeySequence::NativeText);
}

std::optional<BoundInput> ParseInput(QStringView name) {
    // "Button" is six characters, so mid(6) is the number: "Button2" gives button 2, while
    // "Button0", "Button" or a number above kMaxPadButtons give nothing.
    if (name.startsWith(QLatin1String("Button"))) {
        bool ok = false;
        const int number = name.mid(6).toInt(&ok);
        if (!ok || number < 1 || number > kMaxPadButtons) {
            return std::nullopt;
        }
        return BoundInput::Button(number);
    }
    const QKeySequence sequence =
        QKeySequence::fromString(name.toString(), QKeySequence::PortableText);
    // Only a sequence of exactly one key is an input; the key then passes the same filter as a
    // live key press.
    if (sequence.count() != 1) {
        return std::nullopt;
    }
    return InputOfKey(sequence[0].key(), sequence[0].keyboardModifiers());
}

std::optional<BoundInput> InputOfKeyEvent(const QKeyEvent& event) {
    return InputOfKey(event.key(), event.modifiers());
}

std::optional<BoundInput> InputOfKey(int key, Qt::KeyboardModifiers modifiers) {
    // Refuses no key, unknown keys, lone modifiers, Escape, F1, and any key held with Ctrl, Alt or
    // Meta; Shift is allowed but not kept, so Shift+A binds as A.
    if (key == 0 || key == Qt::Key_unknown || IsModifierKey(key) || key == Qt::Key_Escape ||
        key == Qt::Key_F1 ||
        (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return std::nullopt;
    }
    // Shift+Tab arrives as Backtab; storing it as Tab keeps it one input with Tab.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
    }
    // Of all modifiers only the keypad bit survives into the bound code.
    return BoundInput::Key(key | static_cast<int>(modifiers & Qt::KeypadModifier));
}

// An action with an empty list still counts as listed, so the bindings are not empty then.
bool KeyBindings::Empty() const {
    return std::none_of(listed.begin(), listed.end(),
                        [](const auto& inputs) { return inputs.has_value(); });
}

std::optional<BindableAction> SpecifiedActionOf(const BoundInput& input,
                                                const SettingsRecord& settings) {
    // The first matching default wins, in SpecifiedInputs' order.
    for (const auto& [specified, action] : SpecifiedInputs(settings)) {
        if (specified == input) {
            return action;
        }
    }
    return std::nullopt;
}

std::vector<BoundInput> EffectiveInputs(BindableAction action, const KeyBindings& bindings,
                                        const SettingsRecord& settings) {
    // A list, even an empty one, replaces the action's defaults entirely; an empty list leaves the
    // action with no input.
    if (const auto& listed = bindings.Listed(action)) {
        return *listed;
    }
    // A default input that the player listed under any action is dropped here: if Left's list
    // holds Up, RotateUp no longer gets Up by default.
    const auto listedAnywhere = [&bindings](const BoundInput& input) {
        return std::any_of(bindings.listed.begin(), bindings.listed.end(), [&](const auto& list) {
            return list && std::find(list->begin(), list->end(), input) != list->end();
        });
    };
    std::vector<BoundInput> inputs;
    for (const auto& [input, specified] : SpecifiedInputs(settings)) {
        if (specified == action && !listedAnywhere(input)) {
            inputs.push_back(input);
        }
    }
    return inputs;
}

std::vector<BindingConflict> ConflictsOf(const KeyBindings& bindings) {
    std::vector<BindingConflict> conflicts;
    // Each pair of listed actions is compared once, i before j; an input shared by three lists
    // gives three conflicts, and one repeated inside list i is reported once per repeat.
    for (size_t i = 0; i < bindings.listed.size(); ++i) {
        if (!bindings.listed[i]) {
            continue;
        }
        for (size_t j = i + 1; j < bindings.listed.size(); ++j) {
            if (!bindings.listed[j]) {
                continue;
            }
            for (const BoundInput& input : *bindings.listed[i]) {
                const auto& other = *bindings.listed[j];
                if (std::find(other.begin(), other.end(), input) != other.end()) {
                    // listed is indexed in step with kBindableActions, so the indices name the two
                    // actions.
                    conflicts.push_back({input, kBindableActions[i], kBindableActions[j]});
                }
            }
        }
    }
    return conflicts;
}

}  // namespace tumbix
